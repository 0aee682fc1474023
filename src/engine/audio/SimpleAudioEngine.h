#pragma once
// Sound effects and one background music track. Every call is logged as a "sound" or
// "music" event; a playback backend (the audio device) plays them when one is attached.

#include <memory>
#include <string>

namespace engine {

/// What actually makes the sound; absent in headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain,
                            float volume) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
};

class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();

    void setBackend(std::unique_ptr<AudioBackend> backend) { _backend = std::move(backend); }

    /// 0 … 1; applies to effects played afterwards.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }
    void playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    const std::string& currentMusic() const { return _music; }

private:
    SimpleAudioEngine() = default;

    std::unique_ptr<AudioBackend> _backend;
    float _effectsVolume = 1.0f;
    std::string _music;
};

}  // namespace engine
