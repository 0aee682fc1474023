#include "app/PlatformDelegate.h"

#include <nlohmann/json.hpp>

#include "app/SpeechText.h"
#include "engine/base/EventLog.h"
#include "state/Global.h"

namespace app {

namespace {

std::unique_ptr<PlatformDelegate>& installed() {
    static std::unique_ptr<PlatformDelegate> delegate = std::make_unique<PlatformDelegate>();
    return delegate;
}

// The voices and rates the desktop speech service uses, logged with each utterance.
constexpr const char* kEnglishVoice = "en-GB";
constexpr const char* kChineseVoice = "zh-TW";
constexpr float kEnglishRate = 0.5f;
constexpr float kChineseRate = 0.51f;

}  // namespace

void PlatformDelegate::say(const std::string& text) {
    const bool english = state::Global::getInstance().isEnglish;
    auto& log = engine::EventLog::instance();
    log.record("speech-stop");  // a new utterance cuts the one before
    log.record("speech", {{"text", spokenText(text, english)},
                          {"voice", english ? kEnglishVoice : kChineseVoice},
                          {"rate", english ? kEnglishRate : kChineseRate}});
}

void PlatformDelegate::shutUp() { engine::EventLog::instance().record("speech-stop"); }

void PlatformDelegate::showReview() { engine::EventLog::instance().record("review"); }

void PlatformDelegate::shareApp(const std::string& text) {
    engine::EventLog::instance().record("share", {{"text", text}});
}

void PlatformDelegate::sendMail(int chapter, int lesson) {
    engine::EventLog::instance().record("mail", {{"chapter", chapter}, {"lesson", lesson}});
}

PlatformDelegate& platform() { return *installed(); }

void installPlatform(std::unique_ptr<PlatformDelegate> delegate) {
    installed() = delegate ? std::move(delegate) : std::make_unique<PlatformDelegate>();
}

}  // namespace app
