#pragma once
// Sound through SDL2_mixer: effects (wav, mp3) on mixer channels, one music track and the
// voice of synthesized speech on a channel reserved for it. The audio device opens on the
// first sound, so a program that plays nothing never opens it. Every call takes one lock, so
// the speech thread's voice calls and the main thread's effects may meet.

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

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

    /// Converts the samples to the device's format and plays them on the voice channel.
    void playVoice(std::vector<int16_t> samples, int sampleRate, float volume) override;
    void stopVoice(double afterSeconds) override;
    /// Counted from what the mixer has taken of the utterance, so it runs a mixing pass
    /// (about 46 ms) ahead of what is heard.
    double voicePlaybackSeconds() const override;
    bool isVoicePlaying() const override;

    /// Whether any audio device of SDL_mixer is open in this process.
    static bool isDeviceOpen();
    /// Effects sounding now (the voice is not one).
    int effectsPlaying() const;
    bool isMusicPlaying() const;

    /// An effect file's bytes decoded for the open device; nullptr, and why in `why`, for bytes
    /// that are no WAV or MP3, that would play longer than an effect may, or that SDL_mixer
    /// cannot decode. The caller frees the chunk (Mix_FreeChunk).
    static Mix_Chunk* decodeEffect(const std::string& bytes, std::string* why);

private:
    enum class Device { NotOpened, Open, Failed };

    /// Opens the device on first use; false when there is none to play on.
    bool ensureDevice();
    /// The decoded effect, loaded once; nullptr (reported once) when it cannot be loaded.
    Mix_Chunk* effect(const std::string& path);
    /// Reads and decodes an effect file; nullptr, and why in the log, when it cannot be.
    static Mix_Chunk* loadEffect(const std::string& path);
    void freeMusic();
    /// Halts the voice channel and frees the utterance it played.
    void freeVoice();

    mutable std::mutex _mutex;
    Device _device = Device::NotOpened;
    int _deviceBytesPerSecond = 0;
    std::map<std::string, Mix_Chunk*> _effects;
    _Mix_Music* _music = nullptr;
    std::vector<uint8_t> _voiceSound;  // the utterance in the device's format; _voice points into it
    Mix_Chunk* _voice = nullptr;
    // Added up by a mixer effect on the voice channel, in the audio thread.
    std::atomic<uint64_t> _voiceBytesPlayed = 0;
};

}  // namespace engine
