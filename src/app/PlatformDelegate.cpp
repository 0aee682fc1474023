#include "app/PlatformDelegate.h"

#include <nlohmann/json.hpp>

#include "app/Settings.h"
#include "app/SpeechText.h"
#include "engine/app/Desktop.h"
#include "engine/base/EventLog.h"
#include "state/Global.h"

namespace app {

namespace {

std::unique_ptr<PlatformDelegate>& installed() {
    static std::unique_ptr<PlatformDelegate> delegate = std::make_unique<PlatformDelegate>();
    return delegate;
}

bool english() { return state::Global::getInstance().isEnglish; }

// The voices and rates of the speech service, logged with each utterance.
constexpr const char* kEnglishVoice = "en-GB";
constexpr const char* kChineseVoice = "zh-TW";
constexpr float kEnglishRate = 0.5f;
constexpr float kChineseRate = 0.51f;

struct Bilingual {
    const char* chinese;
    const char* english;
    const char* in(bool isEnglish) const { return isEnglish ? english : chinese; }
};

// The alert that asks for a rating when the whole course is done.
constexpr Bilingual kReviewTitle{"辛苦了，手指君！！!", "Congratulations!"};
constexpr Bilingual kReviewMessage{"恭喜您点完所有的课程！\r\n再加把劲给我评个分吧：）",
                                   "You have completed all the courses! Please rate the app to make it better."};
constexpr Bilingual kRateButton{"去评分！", "Rate the App"};
constexpr Bilingual kLaterButton{"改天吧！", "No"};

}  // namespace

PlatformDelegate::PlatformDelegate() = default;
PlatformDelegate::~PlatformDelegate() = default;

void PlatformDelegate::say(const std::string& text) {
    const bool isEnglish = english();
    auto& log = engine::EventLog::instance();
    log.record("speech-stop");  // a new utterance cuts the one before
    log.record("speech", {{"text", spokenText(text, isEnglish)},
                          {"voice", isEnglish ? kEnglishVoice : kChineseVoice},
                          {"rate", isEnglish ? kEnglishRate : kChineseRate}});
}

void PlatformDelegate::shutUp() { engine::EventLog::instance().record("speech-stop"); }

void PlatformDelegate::buildWebView(engine::Node* host) { _newsPage.buildWebView(host); }

void PlatformDelegate::goBackPage() { _newsPage.goBackPage(); }

void PlatformDelegate::removeWebView() { _newsPage.removeWebView(); }

void PlatformDelegate::showRemoteImage(const std::string& address) {
    engine::EventLog::instance().record("preview", {{"kind", "picture"}, {"address", address}});
}

void PlatformDelegate::showRemoteVideo(const std::string& address) {
    engine::EventLog::instance().record("preview", {{"kind", "video"}, {"address", address}});
}

void PlatformDelegate::sendMail(int chapter, int lesson) {
    engine::EventLog::instance().record("mail", {{"chapter", chapter}, {"lesson", lesson}});
}

void PlatformDelegate::askForReview() {
    const bool isEnglish = english();
    engine::EventLog::instance().record(
        "alert", {{"title", kReviewTitle.in(isEnglish)},
                  {"message", kReviewMessage.in(isEnglish)},
                  {"buttons", {kRateButton.in(isEnglish), kLaterButton.in(isEnglish)}}});
}

void PlatformDelegate::askForReviewWhenEndC3() { showReview(); }

void PlatformDelegate::showReview() {
    // No in-app review exists on the desktop: the review page is opened instead.
    engine::EventLog::instance().record("review");
    engine::Desktop::instance().openURL(Settings::get().reviewPage);
}

void PlatformDelegate::alertViewClickedButtonAtIndex(int index) {
    if (index == 0) engine::Desktop::instance().openURL(Settings::get().reviewPage);
}

void PlatformDelegate::shareApp(const std::string& text) {
    engine::EventLog::instance().record("share", {{"text", text}, {"address", Settings::get().storePageFor(english())}});
}

PlatformDelegate& platform() { return *installed(); }

void installPlatform(std::unique_ptr<PlatformDelegate> delegate) {
    installed() = delegate ? std::move(delegate) : std::make_unique<PlatformDelegate>();
}

}  // namespace app
