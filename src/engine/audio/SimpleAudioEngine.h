#pragma once
// Sound effects, one background music track and one voice of synthesized speech. Every effect
// and music call is logged as a "sound" or "music" event; a playback backend (the audio
// device) plays them when one is attached. The voice is not logged here: the speech service
// that hands it over logs what it says.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// What actually makes the sound; absent in headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain,
                            float volume) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;

    // The voice channel: one utterance at a time, beside the effects and the music. A backend
    // that has one serialises these calls, which come from the speech thread while the main
    // thread plays effects; one that has none plays nothing.

    /// Plays mono 16-bit `samples` recorded at `sampleRate` (Hz) at `volume` (0 … 1), cutting
    /// off the utterance that the voice was playing.
    virtual void playVoice(std::vector<int16_t> /*samples*/, int /*sampleRate*/, float /*volume*/) {}
    /// Ends the utterance `afterSeconds` from now; 0 ends it at once.
    virtual void stopVoice(double /*afterSeconds*/) {}
    /// Seconds of the current (or last) utterance played so far.
    virtual double voicePlaybackSeconds() const { return 0; }
    virtual bool isVoicePlaying() const { return false; }
};

class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();

    /// NOTE: called on the main thread only; it waits for a voice call in progress.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    /// 0 … 1; applies to effects played afterwards.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }
    void playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    const std::string& currentMusic() const { return _music; }

    // ---- voice: synthesized speech. Unlike the rest, these may be called from any thread. ----
    /// Plays mono 16-bit `samples` at `sampleRate` (Hz) and `volume` (0 … 1, clamped), cutting
    /// off the utterance before; nothing plays without a backend or without samples.
    void playVoice(std::vector<int16_t> samples, int sampleRate, float volume);
    /// Ends the utterance `afterSeconds` from now (negative counts as 0: at once).
    void stopVoice(double afterSeconds = 0);
    /// Seconds of the current utterance played so far (0 without a backend).
    double voicePlaybackSeconds() const;
    bool isVoicePlaying() const;

private:
    SimpleAudioEngine() = default;

    // Only the main thread replaces the backend, so the effect and music calls (main thread
    // too) read it without the lock; the voice calls and the replacement take it.
    mutable std::mutex _backendMutex;
    std::unique_ptr<AudioBackend> _backend;
    float _effectsVolume = 1.0f;
    std::string _music;
};

}  // namespace engine
