// Global: sound effects and background music.

#include "engine/audio/SimpleAudioEngine.h"
#include "state/Global.h"

namespace state {

namespace {

constexpr float kEffectsVolume = 0.8f;
// The end-of-lesson chime sits well below the other effects.
constexpr float kEndSoundVolume = 0.2f;

constexpr const char* kClickSound = "click.mp3";
constexpr const char* kTapSound = "tap3.mp3";
constexpr const char* kAlertSound = "alert.mp3";
constexpr const char* kEndSound = "end.wav";

void playOnceAt(float volume, const std::string& file) {
    auto* audio = engine::SimpleAudioEngine::getInstance();
    audio->setEffectsVolume(volume);
    audio->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

void Global::playEffect(const std::string& file) { playOnceAt(kEffectsVolume, file); }

void Global::playBackgroundMusic(const std::string& file) {
    engine::SimpleAudioEngine::getInstance()->playBackgroundMusic(file, true);
}

void Global::playStepClick() { playEffect(kClickSound); }

void Global::playTap() { playEffect(kTapSound); }

void Global::playClick() { playEffect(kClickSound); }

void Global::playDoubleTapClick() { playEffect(kClickSound); }

void Global::playAlert() { playEffect(kAlertSound); }

void Global::playEndSound() {
    // The quiet chime must not leave the effects quiet: the sounds played at the current volume
    // (the clicks of the viewing mode's cursor) keep theirs.
    auto* audio = engine::SimpleAudioEngine::getInstance();
    const float volume = audio->getEffectsVolume();
    playOnceAt(kEndSoundVolume, kEndSound);
    audio->setEffectsVolume(volume);
}

}  // namespace state
