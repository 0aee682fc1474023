#include "engine/platform/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/audio/SoundHeader.h"
#include "engine/base/Log.h"
#include "engine/data/ContentLimits.h"
#include "engine/data/FileUtils.h"

namespace engine {

namespace {

constexpr int kEffectChannels = 16;  // effects that can sound at once
constexpr int kVoiceChannel = 0;     // reserved: effects never take it
constexpr int kChunkSize = 2048;     // samples a mixing pass; small enough for a prompt click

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

/// The mixer effect on the voice channel: it sees every piece of the utterance as it is mixed.
void countVoiceBytes(int /*channel*/, void* /*stream*/, int length, void* counter) {
    static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(static_cast<uint64_t>(length), std::memory_order_relaxed);
}

/// Mono 16-bit samples at `sampleRate` in the format, rate and channel count of the open device;
/// empty when SDL cannot convert them. NOTE: SDL_AudioStream (SDL 2.26) drops the last 23 ms of
/// a resampled sound on flush, the last syllable of an utterance; SDL_AudioCVT keeps them.
std::vector<uint8_t> toDeviceFormat(const std::vector<int16_t>& samples, int sampleRate) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, sampleRate, format, static_cast<Uint8>(channels),
                          frequency) < 0) {
        log::warning(std::string("cannot convert speech for the audio device: ") + SDL_GetError());
        return {};
    }
    const std::size_t bytes = samples.size() * sizeof(int16_t);
    // SDL converts in place, in a buffer big enough for every intermediate step.
    std::vector<uint8_t> sound(bytes * static_cast<std::size_t>(std::max(conversion.len_mult, 1)));
    std::memcpy(sound.data(), samples.data(), bytes);
    conversion.buf = sound.data();
    conversion.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&conversion) != 0) {
        log::warning(std::string("cannot convert speech for the audio device: ") + SDL_GetError());
        return {};
    }
    sound.resize(static_cast<std::size_t>(conversion.len_cvt));
    return sound;
}

// The engine hands over an empty path for a file that is not among the resources; its name
// is in the event log.
void warnNotFound(const std::string& what) { log::warning(what + " file not found among the resources"); }

}  // namespace

SdlMixerAudio::~SdlMixerAudio() {
    if (_device != Device::Open) return;
    Mix_HaltChannel(-1);
    freeVoice();
    freeMusic();
    for (auto& [path, chunk] : _effects)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain,
                               float volume) {
    std::lock_guard lock(_mutex);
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
    std::lock_guard lock(_mutex);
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
    std::lock_guard lock(_mutex);
    if (_device == Device::Open) freeMusic();
}

void SdlMixerAudio::playVoice(std::vector<int16_t> samples, int sampleRate, float volume) {
    std::lock_guard lock(_mutex);
    if (!ensureDevice()) return;
    freeVoice();
    _voiceSound = toDeviceFormat(samples, sampleRate);
    if (_voiceSound.empty()) return;
    // The chunk only points into _voiceSound, which lives until the next utterance.
    _voice = Mix_QuickLoad_RAW(_voiceSound.data(), static_cast<Uint32>(_voiceSound.size()));
    if (!_voice) {
        log::warning(std::string("cannot play speech: ") + Mix_GetError());
        return;
    }
    _voiceBytesPlayed = 0;
    Mix_UnregisterAllEffects(kVoiceChannel);
    Mix_RegisterEffect(kVoiceChannel, countVoiceBytes, nullptr, &_voiceBytesPlayed);
    if (Mix_PlayChannel(kVoiceChannel, _voice, 0) < 0) {
        log::warning(std::string("cannot play speech: ") + Mix_GetError());
        return;
    }
    Mix_Volume(kVoiceChannel, mixerVolume(volume, 1.0f));
}

void SdlMixerAudio::stopVoice(double afterSeconds) {
    std::lock_guard lock(_mutex);
    if (_device != Device::Open) return;
    const auto milliseconds = static_cast<int>(std::lround(afterSeconds * 1000.0));
    if (milliseconds > 0)
        Mix_ExpireChannel(kVoiceChannel, milliseconds);
    else
        Mix_HaltChannel(kVoiceChannel);
}

double SdlMixerAudio::voicePlaybackSeconds() const {
    std::lock_guard lock(_mutex);
    if (_device != Device::Open || _deviceBytesPerSecond <= 0) return 0.0;
    return static_cast<double>(_voiceBytesPlayed.load(std::memory_order_relaxed)) / _deviceBytesPerSecond;
}

bool SdlMixerAudio::isVoicePlaying() const {
    std::lock_guard lock(_mutex);
    return _device == Device::Open && Mix_Playing(kVoiceChannel) != 0;
}

bool SdlMixerAudio::isDeviceOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

int SdlMixerAudio::effectsPlaying() const {
    std::lock_guard lock(_mutex);
    return _device == Device::Open ? Mix_Playing(-1) - Mix_Playing(kVoiceChannel) : 0;
}

bool SdlMixerAudio::isMusicPlaying() const {
    std::lock_guard lock(_mutex);
    return _device == Device::Open && _music && Mix_PlayingMusic();
}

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
    Mix_AllocateChannels(kEffectChannels + 1);
    Mix_ReserveChannels(1);  // channel 0, the voice
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    _deviceBytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    _device = Device::Open;
    return true;
}

Mix_Chunk* SdlMixerAudio::effect(const std::string& path) {
    if (path.empty()) {
        warnNotFound("sound");
        return nullptr;
    }
    if (auto loaded = _effects.find(path); loaded != _effects.end()) return loaded->second;
    Mix_Chunk* chunk = loadEffect(path);
    // A refused file is remembered too, so that it is neither read nor reported again.
    _effects.emplace(path, chunk);
    return chunk;
}

Mix_Chunk* SdlMixerAudio::loadEffect(const std::string& path) {
    std::string why;
    const std::optional<std::string> bytes =
        FileUtils::getInstance()->getDataFromFile(path, &why, limits::kEffectFileBytes);
    Mix_Chunk* chunk = bytes ? decodeEffect(*bytes, &why) : nullptr;
    if (!chunk) log::warning("sound " + path + " not played: " + (bytes ? why : "the file " + why));
    return chunk;
}

Mix_Chunk* SdlMixerAudio::decodeEffect(const std::string& bytes, std::string* why) {
    // An effect is decoded whole into memory: its length is checked from its headers first.
    if (std::string problem = effectProblem(bytes, limits::kEffectSeconds); !problem.empty()) {
        if (why) *why = std::move(problem);
        return nullptr;
    }
    // The stream is closed here: SDL_mixer does not free a stream it was given when the bytes
    // turn out not to be a sound.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!chunk && why) *why = std::string("cannot be decoded: ") + Mix_GetError();
    return chunk;
}

void SdlMixerAudio::freeVoice() {
    // Halting also drops the channel's effects, the byte counter among them.
    Mix_HaltChannel(kVoiceChannel);
    if (_voice) Mix_FreeChunk(_voice);
    _voice = nullptr;
    _voiceSound.clear();
}

void SdlMixerAudio::freeMusic() {
    if (!_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(_music);
    _music = nullptr;
}

}  // namespace engine
