/*
 * SimpleAudioEngine is a process-wide singleton that logs sound and music requests to the event
 * log, resolves file names through FileUtils, and forwards everything to an optional AudioBackend.
 * Without a backend, requests are logged and nothing plays. The effects volume is clamped to 0…1
 * and passed with each effect. The current music file is remembered so that stop can log its name.
 * Voice playback takes raw 16-bit samples, and every voice call, like setBackend, holds
 * `_backendMutex`, so a voice call never sees the backend while it is being swapped.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"

namespace engine {

namespace {
/// The resolved path, or "" (what a backend takes for a missing file) with a warning that
/// names the file, once: a missing sound is asked for again and again.
std::string pathOf(const std::string& file, const char* what) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // warningOnce keeps a sound that is requested every frame from flooding the log.
    if (path.empty()) log::warningOnce(std::string(what) + " \"" + file + "\" not found among the resources; not played");
    return path;
}
}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    static SimpleAudioEngine instance;
    return &instance;
}

void SimpleAudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    std::unique_ptr<AudioBackend> replaced;
    {
        std::lock_guard lock(_backendMutex);
        replaced = std::exchange(_backend, std::move(backend));
    }
    // The old backend closes its device outside the lock, so no voice call waits for that.
}

// Values outside the range are clamped, so 1.5 becomes 1.
void SimpleAudioEngine::setEffectsVolume(float volume) { _effectsVolume = std::clamp(volume, 0.0f, 1.0f); }

void SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // The logged volume is rounded to three decimals: 0.33333 is logged as 0.333.
    EventLog::instance().record("sound", {{"file", file}, {"volume", std::round(_effectsVolume * 1000.0) / 1000.0}});
    // The path is resolved even without a backend, so missing files are still warned about in
    // headless runs.
    const std::string path = pathOf(file, "sound");
    if (_backend) _backend->playEffect(path, loop, pitch, pan, gain, _effectsVolume);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    _music = file;
    EventLog::instance().record("music", {{"file", file}, {"loop", loop}});
    const std::string path = pathOf(file, "music");
    if (_backend) _backend->playMusic(path, loop);
}

void SimpleAudioEngine::stopBackgroundMusic() {
    EventLog::instance().record("music", {{"file", _music}, {"stop", true}});
    _music.clear();
    if (_backend) _backend->stopMusic();
}

void SimpleAudioEngine::playVoice(std::vector<int16_t> samples, int sampleRate, float volume) {
    // Empty sample buffers or a non-positive rate are dropped before taking the lock.
    if (samples.empty() || sampleRate <= 0) return;
    std::lock_guard lock(_backendMutex);
    if (_backend) _backend->playVoice(std::move(samples), sampleRate, std::clamp(volume, 0.0f, 1.0f));
}

void SimpleAudioEngine::stopVoice(double afterSeconds) {
    std::lock_guard lock(_backendMutex);
    // A negative delay is treated as an immediate stop.
    if (_backend) _backend->stopVoice(std::max(0.0, afterSeconds));
}

// Reports 0 when no backend is set.
double SimpleAudioEngine::voicePlaybackSeconds() const {
    std::lock_guard lock(_backendMutex);
    return _backend ? _backend->voicePlaybackSeconds() : 0.0;
}

bool SimpleAudioEngine::isVoicePlaying() const {
    std::lock_guard lock(_backendMutex);
    return _backend && _backend->isVoicePlaying();
}

}  // namespace engine
