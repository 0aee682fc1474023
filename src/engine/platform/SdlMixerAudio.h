#pragma once
// Sound through SDL2_mixer: effects (wav, mp3) on mixer channels, one music track. The audio
// device opens on the first sound, so a program that plays nothing never opens it.

#include <map>
#include <string>

#include "engine/audio/SimpleAudioEngine.h"

// SDL_mixer's sound and music objects, kept opaque so that this header needs no SDL headers.
struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlMixerAudio : public AudioBackend {
public:
    SdlMixerAudio() = default;
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    /// `pan` -1 (left) … 1 (right); the loudness is `volume` x `gain`. NOTE: SDL_mixer cannot
    /// change the pitch; effects always play at their own.
    void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain, float volume) override;
    /// Replaces the track that is playing.
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;

    /// Whether any audio device of SDL_mixer is open in this process.
    static bool isDeviceOpen();
    /// Effects sounding now.
    int effectsPlaying() const;
    bool isMusicPlaying() const;

private:
    enum class Device { NotOpened, Open, Failed };

    /// Opens the device on first use; false when there is none to play on.
    bool ensureDevice();
    /// The decoded effect, loaded once; nullptr (reported once) when it cannot be loaded.
    Mix_Chunk* effect(const std::string& path);
    void freeMusic();

    Device _device = Device::NotOpened;
    std::map<std::string, Mix_Chunk*> _effects;
    _Mix_Music* _music = nullptr;
};

}  // namespace engine
