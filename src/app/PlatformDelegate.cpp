/*
 * Serves the desktop platform requests. Each is logged to the event log, then done by a member
 * component or by the desktop: speech goes through an optional synthesizer, the news page and
 * previews through owned views, and mail, review and store pages through the browser, with alerts
 * and share sheets where a choice is asked. One delegate lives in a function-local static that
 * platform() returns. installPlatform replaces it, destroying the old delegate with its views and
 * synthesizer. The language is read from the global state at each call, so the texts follow the
 * current setting.
 */
#include "app/PlatformDelegate.h"

#include <nlohmann/json.hpp>

#include "app/AlertView.h"
#include "app/QuestionMail.h"
#include "app/Settings.h"
#include "app/ShareSheet.h"
#include "app/SpeechSynthesizer.h"
#include "app/SpeechText.h"
#include "engine/app/Desktop.h"
#include "engine/base/EventLog.h"
#include "state/Global.h"

namespace app {

namespace {

// Created on first call, so platform() works before any installPlatform.
std::unique_ptr<PlatformDelegate>& installed() {
    static std::unique_ptr<PlatformDelegate> delegate = std::make_unique<PlatformDelegate>();
    return delegate;
}

bool english() { return state::Global::getInstance().isEnglish; }

// The voices and rates of the speech service, logged with each utterance.
constexpr const char* kEnglishVoice = "en-GB";
// The voice and rate are logged with each utterance even when no synthesizer is set.
constexpr const char* kChineseVoice = "zh-TW";
constexpr float kEnglishRate = 0.5f;
constexpr float kChineseRate = 0.51f;
constexpr float kVolume = 0.8f;

struct Bilingual {
    const char* chinese;
    const char* english;
    // Returns the English text when isEnglish is true. Both are string literals, so the pointers
    // stay valid for the program's life.
    const char* in(bool isEnglish) const { return isEnglish ? english : chinese; }
};

// The alert that asks for a rating when the whole course is done.
constexpr Bilingual kReviewTitle{"辛苦了，手指君！！!", "Congratulations!"};
constexpr Bilingual kReviewMessage{"恭喜您点完所有的课程！\r\n再加把劲给我评个分吧：）",
                                   "You have completed all the courses! Please rate the app to make it better."};
constexpr Bilingual kRateButton{"去评分！", "Rate the App"};
constexpr Bilingual kLaterButton{"改天吧！", "No"};

// The prompt after chapter 3: where a phone shows its own rating prompt, the desktop asks first
// rather than opening a browser unasked.
constexpr Bilingual kChapter3Title{"第三章学完啦！", "Chapter 3 done!"};
constexpr Bilingual kChapter3Message{"如果这些课程对你有帮助，给 Velocade 评个分吧。",
                                     "If the lessons help you, would you rate Velocade?"};
constexpr Bilingual kChapter3Rate{"去评分", "Rate"};
constexpr Bilingual kChapter3NotNow{"以后再说", "Not now"};

}  // namespace

PlatformDelegate::PlatformDelegate() = default;
PlatformDelegate::~PlatformDelegate() = default;

void PlatformDelegate::say(const std::string& text) {
    const bool isEnglish = english();
    const std::string spoken = spokenText(text, isEnglish);
    const char* voice = isEnglish ? kEnglishVoice : kChineseVoice;
    const float rate = isEnglish ? kEnglishRate : kChineseRate;
    auto& log = engine::EventLog::instance();
    // In every call the stop entry comes before the new speech entry, with or without a
    // synthesizer.
    log.record("speech-stop");  // a new utterance cuts the one before
    log.record("speech", {{"text", spoken}, {"voice", voice}, {"rate", rate}});
    // Without a synthesizer only the two log entries remain.
    if (_speech) _speech->speak(spoken, voice, rate, kVolume);
}

void PlatformDelegate::shutUp() {
    engine::EventLog::instance().record("speech-stop");
    if (_speech) _speech->stop();
}

// Any earlier synthesizer is destroyed here; passing null leaves speech logged only.
void PlatformDelegate::useSpeechSynthesizer(std::unique_ptr<SpeechSynthesizer> synthesizer) {
    _speech = std::move(synthesizer);
}

void PlatformDelegate::buildWebView(engine::Node* host) { _newsPage.buildWebView(host); }

void PlatformDelegate::goBackPage() { _newsPage.goBackPage(); }

void PlatformDelegate::removeWebView() { _newsPage.removeWebView(); }

void PlatformDelegate::showRemoteImage(const std::string& address) {
    engine::EventLog::instance().record("preview", {{"kind", "picture"}, {"address", address}});
    // Logged before the overlay starts its download, so the address is recorded even if the
    // download fails.
    _imageOverlay.show(address);
}

void PlatformDelegate::showRemoteVideo(const std::string& address) {
    engine::EventLog::instance().record("preview", {{"kind", "video"}, {"address", address}});
    _videoOverlay.show(address);
}

void PlatformDelegate::sendMail(int chapter, int lesson) {
    // No mail composer exists on the desktop: the mail goes to the user's mail program as a link.
    const bool isEnglish = english();
    // The logged subject and body come from questionMail. The opened link is built separately by
    // questionMailLink, from the same language, chapter and lesson plus the recipient from the
    // settings.
    const QuestionMail mail = questionMail(isEnglish, chapter, lesson);
    engine::EventLog::instance().record("mail", {{"subject", mail.subject}, {"body", mail.body}});
    // openURL's result is not checked.
    engine::Desktop::instance().openURL(questionMailLink(Settings::get().mailRecipient, isEnglish, chapter, lesson));
}

void PlatformDelegate::askForReview() {
    const bool isEnglish = english();
    AlertView::show(kReviewTitle.in(isEnglish), kReviewMessage.in(isEnglish),
                    {kRateButton.in(isEnglish), kLaterButton.in(isEnglish)},
                    [this](int index) { alertViewClickedButtonAtIndex(index); });
}

void PlatformDelegate::askForReviewWhenEndC3() {
    const bool isEnglish = english();
    AlertView::show(kChapter3Title.in(isEnglish), kChapter3Message.in(isEnglish),
                    {kChapter3Rate.in(isEnglish), kChapter3NotNow.in(isEnglish)}, [this](int index) {
                        // Only the first button acts. It goes through showReview, which also logs
                        // "review"; the course-end alert opens the page without that entry.
                        if (index == 0) showReview();
                    });
}

void PlatformDelegate::showReview() {
    // No in-app review exists on the desktop: the review page is opened instead.
    engine::EventLog::instance().record("review");
    engine::Desktop::instance().openURL(Settings::get().reviewPage);
}

void PlatformDelegate::alertViewClickedButtonAtIndex(int index) {
    // Index 0 is the first button, the rate button; any other index does nothing.
    if (index == 0) engine::Desktop::instance().openURL(Settings::get().reviewPage);
}

// The store page is picked by the current language.
void PlatformDelegate::shareApp(const std::string& text) { ShareSheet::show(text, Settings::get().storePageFor(english())); }

PlatformDelegate& platform() { return *installed(); }

void installPlatform(std::unique_ptr<PlatformDelegate> delegate) {
    // A null argument gives a new default delegate, so platform() always has one to return after
    // this call.
    installed() = delegate ? std::move(delegate) : std::make_unique<PlatformDelegate>();
}

}  // namespace app
