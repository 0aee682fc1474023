// SceanView: the control panel that slides down from the top (progress slider, subtitle and
// mode switches, share, question mail, exit) and its message balloon.

#include <algorithm>
#include <cmath>

#include "animation/AnimationMap.h"
#include "animation/GlobalSceanView.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/data/UserDefault.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "animation/KindNodes.h"
#include "lesson/PlayerNodes.h"
#include "lesson/SceanView.h"
#include "navigation/SceanSwitch.h"
#include "state/Global.h"

namespace lesson {

namespace {

state::Global& global() { return state::Global::getInstance(); }
animation::GlobalSceanView* runner() { return animation::GlobalSceanView::getInstance(); }

// kSlide is how long the panel takes to slide in. kDim is how long the dim layer takes to fade,
// either to kDimmed (90 of 255) or back to 0.
constexpr float kSlide = 0.2f;
constexpr float kDim = 0.6f;
constexpr uint8_t kDimmed = 90;
// The next bar only answers a tap once its opacity has reached 125 of 255.
constexpr uint8_t kNextBarTappable = 125;
constexpr float kCursorAfterPanel = 0.6f;
// A key step's text read again after the panel closes: short ones for 2 s, else 9 bytes a second.
constexpr std::size_t kShortKeyTip = 18;
// Example: a 40-byte tip waits 40 / 9 = 4 s with integer division, and a 17-byte tip waits 2 s.
constexpr float kShortKeyWait = 2;
constexpr std::size_t kKeyTipBytesPerSecond = 9;

// Each button reads its position from the layout through a member pointer. Pairs share one
// position (share, subtitle and mode), and refreshPanelButtons shows one member of each pair.
struct PanelButton {
    int tag;
    const char* frame;
    engine::Vec2 LessonLayout::*at;
};
constexpr PanelButton kPanelButtons[] = {
    {tag::kExit, "exitView.png", &LessonLayout::exitAt},
    {tag::kShareSpeaking, "panelHide.png", &LessonLayout::shareAt},
    {tag::kShareSilent, "panelHide.png", &LessonLayout::shareAt},
    {tag::kSubtitleOn, "tipOn.png", &LessonLayout::subtitleSwitchAt},
    {tag::kSubtitleOff, "tipOff.png", &LessonLayout::subtitleSwitchAt},
    {tag::kModeHand, "modeHand.png", &LessonLayout::modeSwitchAt},
    {tag::kModeEye, "modeEye.png", &LessonLayout::modeSwitchAt},
    {tag::kQuestion, "viewQuestion.png", &LessonLayout::questionAt},
};

// The English text is only shown. The Chinese text is shown and also spoken, replaced in speech by
// spokenChinese when one is given.
struct Message {
    const char* english;
    const char* chinese;
    const char* spokenChinese;  // null: the Chinese message itself
};
constexpr Message kShowSubtitle{"Show the subtitle", "显示说明文字", nullptr};
constexpr Message kCannotHideSubtitle{"Unable to hide subtitle.", "无法隐藏处于代码页的说明文字", nullptr};
constexpr Message kHideSubtitle{"Hide the subtitle", "隐藏说明文字", nullptr};
constexpr Message kToInteractive{"Switch to interactive mode", "切换至互动模式", "已切换至互动模式，请使用手指操作。"};
constexpr Message kToViewing{"Switch to viewing mode", "切换至观赏模式", "已切换至观赏模式，请等待光标的移动。"};

// The store is flushed at once, so the setting survives even if the program ends soon after.
void storeSetting(const char* key, int value) {
    auto* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(key, value);
    store->flush();
}

}  // namespace

// Everything is built hidden or transparent, and all the pairs start visible until
// refreshPanelButtons picks one of each. The toggle button sits at 1150 × sx plus the layout's
// horizontal offset, at 710/750 of the screen height. The white background is anchored at its
// top-left corner, at the screen's top, and drawn at opacity 204 of 255.
void SceanView::createPanel() {
    const float W = _layout.screen.width, H = _layout.screen.height;
    engine::Sprite* button = frameSprite("show.png");
    button->setPosition(1150 * sx + _layout.ox, 710 * H / 750);
    animation::useNearestSampling(button);
    addChild(button, z::kPanel, tag::kPanelButton);

    controlPanel = engine::Layer::create();
    controlPanel->setAnchorPoint({0, 0});
    controlPanel->setVisible(false);
    addChild(controlPanel, z::kPanel, tag::kControlPanel);

    engine::Sprite* background = colourRect({255, 255, 255}, {_layout.panelWidth, static_cast<float>(_layout.panelHeight)});
    background->setAnchorPoint({0, 1});
    background->setPosition(_layout.panelX, H);
    background->setOpacity(204);
    controlPanel->addChild(background, 0, tag::kPanelBackground);
    for (const PanelButton& b : kPanelButtons) {
        engine::Sprite* sprite = frameSprite(b.frame);
        sprite->setPosition(_layout.*b.at);
        animation::useNearestSampling(sprite);
        controlPanel->addChild(sprite, 0, b.tag);
    }

    const engine::Size track{static_cast<float>(_layout.trackLength), static_cast<float>(_layout.trackThickness)};
    // Two bars of the same size lie in the same place: a grey track with tag 0, and a blue fill
    // above it that updateProgress and dragSlider scale along x.
    for (auto [colour, t] : {std::pair{engine::Color3B{182, 186, 188}, 0}, std::pair{engine::Color3B{76, 118, 240}, tag::kProgressFill}}) {
        engine::Sprite* bar = colourRect(colour, track);
        bar->setAnchorPoint({0, 0});
        bar->setPosition(_layout.trackAt);
        bar->setOpacity(204);
        controlPanel->addChild(bar, 0, t);
    }
    engine::Sprite* knob = frameSprite("drag.png");
    knob->setPosition(_layout.knobAt);
    controlPanel->addChild(knob, 0, tag::kKnob);

    // The message balloon and its label share a top-right anchor, messageInset from the right edge
    // and just below the panel's height. They start transparent until showPanelMessage fades them
    // in.
    const engine::Size message{_layout.messageWidth, static_cast<float>(_layout.messageHeight)};
    const engine::Vec2 messageAt{W - _layout.messageInset, H - static_cast<float>(_layout.panelHeight)};
    engine::Sprite* balloon = colourRect({255, 255, 255}, message);
    balloon->setAnchorPoint({1, 1});
    balloon->setPosition(messageAt);
    balloon->setOpacity(0);
    controlPanel->addChild(balloon, 0, tag::kMessageBalloon);
    auto* label = engine::Label::create("", "fonts/arial.ttf", _layout.messageFontSize, message,
                                        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    label->setTextColor({0, 0, 0, 255});
    label->setAnchorPoint({1, 1});
    label->setPosition(messageAt);
    label->setOpacity(0);
    controlPanel->addChild(label, 0, tag::kMessageLabel);
}

// The fill is scaled to step / stepCount, and the knob sits at the fill's right end, rounded up.
// Example: step 3 of 12 gives a scale of 0.25 and knob x = ceil(trackX + 0.25 × trackLength). A
// missing node or a stepCount of 0 or less returns early, which avoids dividing by zero.
void SceanView::updateProgress() {
    engine::Node* fill = panelNode(tag::kProgressFill);
    engine::Node* knob = panelNode(tag::kKnob);
    if (!fill || !knob || stepCount <= 0) return;
    fill->setScaleX(static_cast<float>(step) / static_cast<float>(stepCount));
    knob->setPositionX(std::ceil(fill->getPositionX() + fill->getContentSize().width * fill->getScaleX()));
}

// what = 0 refreshes all pairs; 1 the share pair, 2 the subtitle pair and 3 the mode pair. The
// subtitle pair also hides or shows the current subtitle, except on the closing screen.
void SceanView::refreshPanelButtons(int what) {
    const state::Global& g = global();
    auto showOne = [this](int shown, int hidden) {
        if (engine::Node* n = panelNode(shown)) n->setVisible(true);
        if (engine::Node* n = panelNode(hidden)) n->setVisible(false);
    };
    if (what == 0 || what == 1)
        g.speechOff ? showOne(tag::kShareSilent, tag::kShareSpeaking) : showOne(tag::kShareSpeaking, tag::kShareSilent);
    if (what == 0 || what == 2) {
        if (g.subtitleHidden) {
            showOne(tag::kSubtitleOff, tag::kSubtitleOn);
            if (step < stepCount) runner()->hideTip(contentLayer);
        } else {
            showOne(tag::kSubtitleOn, tag::kSubtitleOff);
            if (step < stepCount) showSubtitle();
        }
    }
    if (what == 0 || what == 3)
        g.viewingMode == 1 ? showOne(tag::kModeEye, tag::kModeHand) : showOne(tag::kModeHand, tag::kModeEye);
}

// Both nodes fade to 204 over 0.5 s, hold for 2 s, then fade out over 0.5 s. Stopping their
// actions first lets a new message restart that cycle instead of ending early.
void SceanView::showPanelMessage(const std::string& text) {
    auto fadeInAndOut = [] {
        return engine::Sequence::create({engine::FadeTo::create(0.5f, 204), engine::DelayTime::create(2), engine::FadeOut::create(0.5f)});
    };
    engine::Node* balloon = panelNode(tag::kMessageBalloon);
    balloon->stopAllActions();
    balloon->runAction(fadeInAndOut());
    auto* label = static_cast<engine::Label*>(panelNode(tag::kMessageLabel));
    label->setString(text);
    label->stopAllActions();
    label->runAction(fadeInAndOut());
}

// A press while the panel is still sliding is ignored; busy is cleared regardless. On opening,
// speech and the cursor stop, visible markers pause, the step machine's waits are held and the
// scene's actions stop. On closing, the panel vanishes without sliding.
void SceanView::togglePanel() {
    busy = false;
    if (controlPanel->getNumberOfRunningActions() > 0) return;  // still sliding
    state::Global& g = global();
    engine::Node* dim = getChildByTag(tag::kDimLayer);
    engine::Node* button = getChildByTag(tag::kPanelButton);
    auto markers = [this] {
        // Hidden stars are left out, so they are neither paused nor resumed.
        std::vector<engine::Node*> nodes{content(tag::kHandHint)};
        for (int i = 0; i < tag::kStarCount; ++i)
            if (engine::Node* star = content(tag::kFirstStar + i); star && star->isVisible()) nodes.push_back(star);
        return nodes;
    };
    bool betweenSteps = false;
    if (g.panelOpen == 0) {
        if (!g.speechOff) runner()->stopSpeaking();
        const float h = static_cast<float>(_layout.panelHeight);
        controlPanel->setVisible(true);
        controlPanel->setPosition(0, h);
        controlPanel->runAction(engine::EaseOut::create(engine::MoveBy::create(kSlide, {0, -h}), 3));
        button->setVisible(false);
        content(tag::kCursor)->stopAllActions();
        for (engine::Node* n : markers()) n->pause();
        // Held before stopAllActions: a wait whose target is gone counts as over, so stopping
        // first would drop every running wait.
        holdStepWaits();
        // Opening never restarts the step; this value only keeps the drag sprite in place when a
        // wait was held.
        betweenSteps = !_heldStepWaits.empty();
        stopAllActions();
        dim->runAction(engine::FadeTo::create(kDim, kDimmed));
        g.panelOpen = 1;
    } else {
        if (tipsBarShown) hideTipsBar();
        hideNextBar();
        controlPanel->setVisible(false);
        button->setVisible(true);
        g.panelOpen = 0;
        dim->runAction(engine::FadeTo::create(kDim, 0));
        for (engine::Node* n : markers()) n->resume();
        // Between two steps the lesson goes on where it was held; the next step starts its
        // demonstration and speaks when it is ready.
        betweenSteps = resumeStepWaits();
        // Closing on the closing screen with nothing held leaves for the lesson list with a 0.5 s
        // fade.
        if (!betweenSteps && step >= stepCount) {
            // The closing screen is done with: back to the list of lessons.
            unscheduleAllCallbacks();
            leaveFor(navigation::SceanSwitch::create(navigation::SceanSwitch::kToLessonList), 0.5f);
            return;
        }
        if (!betweenSteps) restartStepAfterPanel();
    }
    // Between two steps the drag sprite carries the slide show; the next step places it.
    const engine::ValueMap anim = _script.animationOf(step);
    // The drag sprite goes back to its scaled start on both opening and closing. This happens only
    // when no wait was held, before the closing screen, on steps whose animation has
    // "dragImageVisible".
    if (!betweenSteps && step < stepCount && anim.count("dragImageVisible"))
        dragSprite->setPosition(state::Global::scalePoint(animation::mapPoint(anim, "dragStartLocation")));
    g.playClick();
}

// A key step (its first location is a key name) only restarts its key demo, in viewing mode. Any
// other step shows the cursor and replays the demo after 0.6 s in viewing mode, or hides the
// cursor in interactive mode. The subtitle is spoken again unless speech is off.
void SceanView::restartStepAfterPanel() {
    const state::Global& g = global();
    if (g.isKeyName(firstLocation(step))) {
        if (g.viewingMode) {
            // The keys wait for the whole text again, spoken or only read.
            const std::size_t whole = tips[static_cast<std::size_t>(step - 1)].asString().size();
            startKeyDemo(whole < kShortKeyTip ? kShortKeyWait : static_cast<float>(whole / kKeyTipBytesPerSecond));
        }
    } else if (g.viewingMode) {
        content(tag::kCursor)->setVisible(true);
        runAfter(kCursorAfterPanel, [this] { playCursorDemo(); });
    } else {
        content(tag::kCursor)->setVisible(false);
    }
    if (!g.speechOff) speakSubtitle();
}

// Entries whose action has lost its target are dropped first, so the list keeps only running
// waits. `then` is copied into the action before being moved into the list, so both hold it.
void SceanView::runStepWait(float seconds, std::function<void()> then) {
    auto* wait = engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(then)});
    std::erase_if(_stepWaits, [](const StepWait& w) { return w.wait->getTarget() == nullptr; });
    _stepWaits.push_back({wait, std::move(then)});
    runAction(wait);
}

// Held time is the duration minus the elapsed time, never below 0: a 1 s wait that is 0.3 s in is
// held with 0.7 s left.
void SceanView::holdStepWaits() {
    for (StepWait& w : _stepWaits) {
        if (w.wait->getTarget() == nullptr) continue;  // over
        const double left = std::max(0.0, static_cast<double>(w.wait->getDuration()) - w.wait->getElapsed());
        _heldStepWaits.push_back({static_cast<float>(left), std::move(w.then)});
    }
    _stepWaits.clear();
}

// The held list is emptied before the waits run again, so a later hold starts from nothing.
bool SceanView::resumeStepWaits() {
    if (_heldStepWaits.empty()) return false;
    std::vector<HeldStepWait> held;
    held.swap(_heldStepWaits);
    for (HeldStepWait& h : held) runStepWait(h.left, std::move(h.then));
    return true;
}

bool SceanView::panelHits(int t, engine::Vec2 at) const {
    const engine::Node* node = panelNode(t);
    if (!node) return false;
    // The knob is hit like the step targets; the buttons by their centred rectangle.
    const engine::Rect r = t == tag::kKnob ? global().hitRect(controlPanel, node) : global().centredHitRect(controlPanel, node);
    return r.containsPoint(at);
}

// The next bar is tested before the buttons. Only one member of each button pair is tested, since
// both members share one position. A touch that hits nothing counts as a tap beside the panel and
// returns false.
bool SceanView::panelTouchEnded(engine::Vec2 at) {
    engine::Node* nextBar = getChildByTag(tag::kNextBar);
    if (nextBar->isVisible() && nextBar->getOpacity() >= kNextBarTappable &&
        global().hitRect(this, nextBar).containsPoint(at)) {
        runner()->stopSpeaking();
        global().playClick();
        openNextTutorial();
        return true;
    }
    if (panelHits(tag::kShareSpeaking, at)) {
        shareLesson();
    } else if (panelHits(tag::kSubtitleOn, at)) {
        switchSubtitle();
    } else if (panelHits(tag::kQuestion, at)) {
        runner()->sendMail(global().currentChapter, global().currentLesson);
    } else if (panelHits(tag::kModeHand, at)) {
        switchMode();
    } else if (panelHits(tag::kExit, at)) {
        exitLesson();
    } else {
        tapOutsidePanel();
        return false;
    }
    return true;
}

// On the closing screen the panel stays open and the tap only clicks.
void SceanView::tapOutsidePanel() {
    global().playClick();
    if (step < stepCount) togglePanel();
}

void SceanView::shareLesson() {
    const state::Global& g = global();
    const std::string title = g.lessonTitle(g.currentChapter, g.currentLesson);
    runner()->shareApp(g.isEnglish ? "I'm learning " + title + ", please join me!" : "我正在学习《" + title + "》，你也来加入吧！");
    global().playClick();
}

namespace {

void announce(SceanView& view, const Message& message) {
    const bool english = state::Global::getInstance().isEnglish;
    view.showPanelMessage(english ? message.english : message.chinese);
    if (!english) runner()->speak(message.spokenChinese ? message.spokenChinese : message.chinese);
}

}  // namespace

// A step flagged "isTip" keeps its subtitle: only the message is shown. The setting is stored in
// every case, and refreshPanelButtons(2) applies it to the subtitle on screen.
void SceanView::switchSubtitle() {
    state::Global& g = global();
    if (g.subtitleHidden) {
        announce(*this, kShowSubtitle);
        g.subtitleHidden = 0;
    } else if (animation::mapBool(_script.animationOf(step), "isTip")) {
        announce(*this, kCannotHideSubtitle);
    } else {
        announce(*this, kHideSubtitle);
        g.subtitleHidden = 1;
    }
    storeSetting(state::Global::kStatusTipKey, g.subtitleHidden);
    g.playClick();
    refreshPanelButtons(2);
}

// The running step is not restarted here. The new mode is read when the panel closes and
// restartStepAfterPanel runs.
void SceanView::switchMode() {
    state::Global& g = global();
    if (g.viewingMode) {
        announce(*this, kToInteractive);
        g.viewingMode = 0;
    } else {
        announce(*this, kToViewing);
        g.viewingMode = 1;
    }
    storeSetting(state::Global::kStatusPlayKey, g.viewingMode);
    g.playClick();
    refreshPanelButtons(3);
}

void SceanView::exitLesson() {
    global().playClick();
    runner()->clearAnimations(contentLayer);
    runner()->stopSpeaking();
    unscheduleAllCallbacks();
    leaveFor(navigation::SceanSwitch::create(navigation::SceanSwitch::kToLessonList), 0.3f);
}

// The knob moves by the touch's delta, clamped to the track, and the fill is scaled to match. With
// c = ceil(scale × stepCount), the step is 1 when c < 2, stepCount − 1 when c ≥ stepCount, and c −
// 1 otherwise. Example: 10 steps at scale 0.45 give c = 5 and step 4, so the closing screen is
// never reached.
void SceanView::dragSlider(engine::Touch* touch) {
    engine::Node* knob = panelNode(tag::kKnob);
    engine::Node* fill = panelNode(tag::kProgressFill);
    const float length = static_cast<float>(_layout.trackLength);
    const float lo = std::floor(_layout.trackAt.x), hi = lo + length;
    const float x = std::clamp(knob->getPositionX() + touch->getDelta().x, lo, hi);
    knob->setPositionX(std::ceil(x));
    fill->setScaleX(std::max(x - lo, 0.0f) / length);
    const int c = static_cast<int>(std::ceil(fill->getScaleX() * static_cast<float>(stepCount)));
    const int candidate = c < 2 ? 1 : c >= stepCount ? stepCount - 1 : c - 1;
    if (candidate == step || candidate < 1) return;
    jumpToStep(candidate);
}

void SceanView::jumpToStep(int target) {
    // The lesson leaves the step it was waiting to start: that wait is dropped.
    _heldStepWaits.clear();
    step = target;
    showStep();
}

}  // namespace lesson
