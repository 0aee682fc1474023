// GlobalSceanView: thin forwards to the platform's speech, review, share and mail.

#include "animation/GlobalSceanView.h"
#include "app/PlatformDelegate.h"
#include "state/Global.h"

namespace animation {

// speakStepTip reaches the platform's say through this forward.
void GlobalSceanView::speak(const std::string& text) { app::platform().say(text); }

void GlobalSceanView::speakStepTip(const engine::ValueVector& tips, int step) {
    // Steps are 1-based: step 1 reads tips[0], and a step of 0 or one past the last tip speaks
    // nothing.
    if (step < 1 || step > static_cast<int>(tips.size())) return;
    const std::string text = tips[step - 1].asString();
    // Nothing is spoken unless speechOff is 0, and a tip that is exactly "0" is skipped.
    if (state::Global::getInstance().speechOff == 0 && text != "0") speak(text);
}

void GlobalSceanView::stopSpeaking() { app::platform().shutUp(); }

void GlobalSceanView::showReview() { app::platform().showReview(); }

void GlobalSceanView::shareApp(const std::string& text) { app::platform().shareApp(text); }

void GlobalSceanView::sendMail(int chapter, int lesson) { app::platform().sendMail(chapter, lesson); }

}  // namespace animation
