#pragma once
// What scenes ask of the platform beyond drawing: speech, the news page, the lesson previews,
// the question mail, the rating request and sharing. Scenes reach it through `platform()`.
// On the desktop each request is done by a component of our own (speech synthesis, the
// browser, downloads and video, engine-drawn overlays, sheets and alerts) and written to the
// events log; headless runs open no link and play no sound, and the log is what they leave.

#include <memory>
#include <string>

#include "app/ImageOverlay.h"
#include "app/NewsPageView.h"
#include "app/VideoOverlay.h"

namespace engine {
class Node;
}

namespace app {

class SpeechSynthesizer;

class PlatformDelegate {
public:
    PlatformDelegate();
    virtual ~PlatformDelegate();

    /// Speaks `text` (a tip; "||" starts the author's pronunciation pairs), cutting off what
    /// is being spoken.
    virtual void say(const std::string& text);
    virtual void shutUp();

    /// The news page over the news page scene `host`.
    virtual void buildWebView(engine::Node* host);
    virtual void goBackPage();
    virtual void removeWebView();

    /// A lesson's preview picture or video over the running scene.
    virtual void showRemoteImage(const std::string& address);
    virtual void showRemoteVideo(const std::string& address);

    /// The question mail about lesson `lesson` of chapter `chapter`.
    virtual void sendMail(int chapter, int lesson);

    /// The alert that asks for a rating once the whole course is done.
    virtual void askForReview();
    virtual void askForReviewWhenEndC3();
    virtual void showReview();
    /// The review alert's answer: button 0 opens the review page.
    virtual void alertViewClickedButtonAtIndex(int index);

    virtual void shareApp(const std::string& text);

    /// Speech is heard only through a synthesizer (the desktop's); without one it is logged.
    void useSpeechSynthesizer(std::unique_ptr<SpeechSynthesizer> synthesizer);

private:
    NewsPageView _newsPage;
    ImageOverlay _imageOverlay;
    VideoOverlay _videoOverlay;
    std::unique_ptr<SpeechSynthesizer> _speech;
};

/// The delegate in use.
PlatformDelegate& platform();
/// Replaces the delegate; null gives a fresh one (whose views and speech are then gone).
void installPlatform(std::unique_ptr<PlatformDelegate> delegate);

}  // namespace app
