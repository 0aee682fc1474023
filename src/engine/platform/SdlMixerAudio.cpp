#include "engine/platform/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 16;     // effects that can sound at once
constexpr int kChunkSize = 2048;  // samples a mixing pass; small enough for a prompt click

int mixerVolume(float volume, float gain) {
    return static_cast<int>(std::lround(std::clamp(volume * gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// Left and right loudness (0 … 255) for a pan from -1 (left) to 1 (right).
void panChannel(int channel, float pan) {
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    // Both at 255 also removes an earlier effect's panning from a reused channel.
    Mix_SetPanning(channel, left, right);
}

// The engine hands over an empty path for a file that is not among the resources; its name
// is in the event log.
void warnNotFound(const std::string& what) { log::warning(what + " file not found among the resources"); }

}  // namespace

SdlMixerAudio::~SdlMixerAudio() {
    if (_device != Device::Open) return;
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, chunk] : _effects)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain,
                               float volume) {
    Mix_Chunk* chunk = ensureDevice() ? effect(path) : nullptr;
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        log::warning("cannot play " + path + ": " + Mix_GetError());
        return;
    }
    Mix_Volume(channel, mixerVolume(volume, gain));
    panChannel(channel, pan);
}

void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    if (!ensureDevice()) return;
    freeMusic();
    if (path.empty()) {
        warnNotFound("music");
        return;
    }
    _music = Mix_LoadMUS(path.c_str());
    if (!_music) {
        log::warning("cannot load music " + path + ": " + Mix_GetError());
        return;
    }
    if (Mix_PlayMusic(_music, loop ? -1 : 1) != 0) log::warning("cannot play music " + path + ": " + Mix_GetError());
}

void SdlMixerAudio::stopMusic() {
    if (_device == Device::Open) freeMusic();
}

bool SdlMixerAudio::isDeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

int SdlMixerAudio::effectsPlaying() const { return _device == Device::Open ? Mix_Playing(-1) : 0; }

bool SdlMixerAudio::isMusicPlaying() const { return _device == Device::Open && _music && Mix_PlayingMusic(); }

bool SdlMixerAudio::ensureDevice() {
    if (_device != Device::NotOpened) return _device == Device::Open;
    _device = Device::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("no audio: ") + SDL_GetError());
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log::warning(std::string("no mp3 decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        log::warning(std::string("cannot open the audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    _device = Device::Open;
    return true;
}

Mix_Chunk* SdlMixerAudio::effect(const std::string& path) {
    if (path.empty()) {
        warnNotFound("sound");
        return nullptr;
    }
    if (auto loaded = _effects.find(path); loaded != _effects.end()) return loaded->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) log::warning("cannot load sound " + path + ": " + Mix_GetError());
    _effects.emplace(path, chunk);
    return chunk;
}

void SdlMixerAudio::freeMusic() {
    if (!_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(_music);
    _music = nullptr;
}

}  // namespace engine
