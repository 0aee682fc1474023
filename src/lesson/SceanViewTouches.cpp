// SceanView: showing a ready step's target and matching the learner's touches against it.

#include <algorithm>
#include <cmath>

#include "animation/AnimationMap.h"
#include "animation/GlobalSceanView.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Visibility.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"
#include "engine/sprites/Sprite.h"
#include "lesson/PlayerNodes.h"
#include "lesson/SceanView.h"
#include "lesson/SubtitleRequest.h"
#include "state/Global.h"

namespace lesson {

using animation::mapBool;
using animation::mapPoint;
using animation::mapString;

namespace {

state::Global& global() { return state::Global::getInstance(); }

// Seconds a finger must stay down on a "long" step before longPressFired completes it;
// touchesEnded cancels the timer if the finger lifts sooner.
constexpr float kLongPress = 0.5f;
// Two releases count as a double tap only when at most this many milliseconds apart, for example
// taps at 1000 and 1500 ms (500 ≤ 600).
constexpr int64_t kDoubleTapWindowMs = 600;
// Seconds touchesEnded ignores every release after a double tap completes, so a stray third tap
// cannot act on the next step.
constexpr float kDoubleTapLock = 0.6f;
// Design points a key label drops when its cap is pressed, scaled by sy.
constexpr float kKeySink = 5;
constexpr int kWideTarget = 21;  // tap targets this wide or wider are drawn as a bar

engine::ActionInterval* pulse(std::initializer_list<engine::Action*> steps) { return engine::Sequence::create(steps); }

// Any aniType containing "drag" (so "dragFree" too) or either drag flag makes touchesEnded treat
// the step as a drag, a check it makes before keys and paths.
bool isDragStep(const engine::ValueMap& anim) {
    return mapString(anim, "aniType").find("drag") != std::string::npos || mapBool(anim, "hasDragFree") ||
           mapBool(anim, "hasDragFrame");
}

}  // namespace

// ---- targets ------------------------------------------------------------------------------------

void SceanView::showTargetHints() {
    // The hand hint is stopped first; only the path branch below starts it again.
    stopAndHide(content(tag::kHandHint));
    const engine::ValueVector list = _script.locationOf(step);
    const std::string first = list.empty() ? std::string() : list.front().asString();
    // For "double" and "long" the first entry is a keyword and the star's point is the second
    // entry; if there is none, an empty string is parsed.
    if (first == "double" || first == "long") {
        engine::Node* star = content(tag::kFirstStar);
        star->setRotation(0);
        star->setOpacity(255);
        star->setScale(1);
        star->stopAllActions();
        star->setVisible(true);
        star->setPosition(state::Global::scalePoint(engine::pointFromString(list.size() > 1 ? list[1].asString() : "")));
        using engine::DelayTime;
        using engine::ScaleTo;
        // Double: two quick shrink-and-grow beats, then a 1.5 s rest. Long: hold 2 s, shrink to
        // 0.6, hold 2 s, grow back.
        engine::ActionInterval* beat = first == "double"
            ? pulse({ScaleTo::create(0.1f, 0.5f), DelayTime::create(0.1f), ScaleTo::create(0.1f, 1), DelayTime::create(0.1f),
                     ScaleTo::create(0.1f, 0.5f), DelayTime::create(0.1f), ScaleTo::create(0.1f, 1), DelayTime::create(1.5f)})
            : pulse({DelayTime::create(2), ScaleTo::create(0.1f, 0.6f), DelayTime::create(2), ScaleTo::create(0.1f, 1)});
        star->runAction(engine::RepeatForever::create(beat));
        return;
    }
    // Target width in design points; at 21 or more the step is marked by the bar instead of stars.
    const int width = _script.widthOf(step);
    const bool subtitleStep = mapBool(_script.animationOf(step), "isTip");
    // Points beyond the available stars are not drawn.
    const int n = std::min(static_cast<int>(list.size()), tag::kStarCount);
    for (int i = 0; i < n; ++i) {
        if (width >= kWideTarget) {
            engine::Node* bar = content(tag::kBar);
            bar->stopAllActions();
            bar->setVisible(true);
            const engine::Size picture = bar->getContentSize();
            // The bar picture is stretched to the target width: width 200, picture 100 wide and sx
            // 1.5 give a scale of 3.0; a zero-width picture falls back to sx.
            bar->setScaleX(picture.width > 0 ? sx * static_cast<float>(width) / picture.width : sx);
            // A bar as tall as its element's row marks that row and no neighbour.
            const float rowHeight = targetBarHeight(_script.animationOf(step));
            // Without a targetHeight or with an empty picture the bar keeps its own height.
            bar->setScaleY(rowHeight > 0 && picture.height > 0 ? sy * rowHeight / picture.height : 1);
            bar->setPosition(state::Global::scalePoint(engine::pointFromString(first)));
            bar->runAction(engine::RepeatForever::create(pulse({engine::FadeTo::create(0.5f, 180), engine::FadeTo::create(0.5f, 30)})));
        } else if (!subtitleStep) {
            engine::Node* star = content(tag::kFirstStar + i);
            star->setPosition(state::Global::scalePoint(engine::pointFromString(list[static_cast<std::size_t>(i)].asString())));
            star->setScale(1);
            star->stopAllActions();
            star->setVisible(true);
            star->runAction(engine::RepeatForever::create(pulse({engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f)})));
        }
    }
    // The moving hand is shown only for multi-point steps outside the viewing mode.
    if (list.size() >= 2 && !global().viewingMode) showPathHint();
}

// Moves the hand from point to point at 100 design points per second: two points 300 apart with sx
// 1.5 take 300 / 150 = 2 s. It then hides, waits 1 s and calls itself again.
void SceanView::showPathHint() {
    const engine::ValueVector list = _script.locationOf(step);
    if (list.size() < 2) return;
    // The hand waits half a second before appearing at the first point.
    std::vector<engine::Action*> moves{engine::DelayTime::create(0.5f), engine::Show::create()};
    for (std::size_t k = 0; k + 1 < list.size(); ++k) {
        const engine::Vec2 from = engine::pointFromString(list[k].asString());
        const engine::Vec2 to = engine::pointFromString(list[k + 1].asString());
        const float distance = std::hypot(to.x - from.x, to.y - from.y);
        moves.push_back(engine::MoveTo::create(distance / (100 * sx), state::Global::scalePoint(to)));
    }
    moves.push_back(engine::DelayTime::create(0.5f));
    moves.push_back(engine::Hide::create());
    moves.push_back(engine::DelayTime::create(1));
    // Each round re-reads the step's list, so once the list has fewer than two points the loop
    // ends at the early return.
    moves.push_back(engine::CallFunc::create([this] { showPathHint(); }));
    engine::Node* hand = content(tag::kHandHint);
    hand->setVisible(true);
    hand->setPosition(state::Global::scalePoint(engine::pointFromString(list.front().asString())));
    hand->runAction(engine::Sequence::create(moves));
}

// ---- matching -----------------------------------------------------------------------------------

bool SceanView::stepGesturesActive() const {
    // Before a step is ready its target is not shown: a finger still lifting from the previous
    // step (the second of two on drawn keys, the end of a path) must not complete it.
    return _stepIsReady && global().panelOpen == 0 && global().viewingMode == 0 && step < stepCount;
}

// A null node never counts as hit; the rectangle comes from the node's place in the content layer.
bool SceanView::hits(const engine::Node* node, engine::Vec2 at) const {
    return node && global().hitRect(contentLayer, node).containsPoint(at);
}

// A star that does not exist counts as hidden; a count of 0 gives true.
bool SceanView::allStarsHidden(int count) const {
    for (int i = 0; i < std::min(count, tag::kStarCount); ++i)
        if (const engine::Node* star = content(tag::kFirstStar + i); star && star->isVisible()) return false;
    return true;
}

void SceanView::showStars(int count) {
    for (int i = 0; i < std::min(count, tag::kStarCount); ++i)
        if (engine::Node* star = content(tag::kFirstStar + i)) star->setVisible(true);
}

// The slider knob can be grabbed while gestures are inactive. Only touches that began here while
// the step was ready are recorded, and touchesEnded completes the step only for those.
void SceanView::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (busy || touches.empty()) return;
    const engine::Vec2 at = touches.front()->getLocation();
    if (global().panelOpen == 1 && panelHits(tag::kKnob, at)) sliderDragging = true;
    if (!stepGesturesActive()) return;
    for (const engine::Touch* t : touches) _touchesOfThisStep.insert(t->getId());
    // Key caps are pressed as the finger comes down; a long press starts its timer.
    if (currentKind() == state::kGestureKeys) {
        pressKeysAt(touches);
    } else if (firstLocation(step) == "long") {
        scheduleOnce([this](float) { longPressFired(); }, kLongPress, "longPress");
    }
}

void SceanView::pressKeysAt(const std::vector<engine::Touch*>& touches) {
    // Caps already hidden (pressed) are skipped, so each cap is pressed once per step.
    for (int i = 0; i < tag::kKeyCount; ++i) {
        engine::Node* cap = content(tag::kFirstKeyCap + i);
        if (!cap || !cap->isVisible()) continue;
        const bool pressed = std::any_of(touches.begin(), touches.end(),
                                         [&](engine::Touch* t) { return hits(cap, t->getLocation()); });
        if (pressed) pressKeyCap(i);
    }
}

// Swaps the cap for its pressed picture; endKeys completes the step once no cap is visible.
void SceanView::pressKeyCap(int i) {
    content(tag::kFirstKeyCap + i)->setVisible(false);
    if (engine::Node* down = content(tag::kFirstPressedKeyCap + i)) down->setVisible(true);
    if (engine::Node* label = content(tag::kFirstKeyLabel + i)) label->setPositionY(label->getPositionY() - kKeySink * sy);
    state::Global::playEffect("button.mp3");
}

// Runs only if the finger is still down after kLongPress. swallowTouchEnd makes the coming release
// do nothing, so it cannot act on the step that was just entered.
void SceanView::longPressFired() {
    unscheduleAllCallbacks();
    playLongPressSound();
    content(tag::kFirstStar)->setVisible(false);
    ++step;
    advanceStep();
    swallowTouchEnd = true;
}

void SceanView::touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (busy || touches.empty()) return;
    engine::Touch* touch = touches.front();
    // While the panel's knob is held, moves go to the slider, not to the step.
    if (global().panelOpen == 1 && sliderDragging) {
        dragSlider(touch);
        return;
    }
    if (!stepGesturesActive()) return;
    const int n = static_cast<int>(_script.locationOf(step).size());
    // Only paths and drags of two or more points react to moves.
    if (n < 2) return;
    takePathStars(touch->getLocation());
    // The drag feedback measures the finger against the stars in the content layer, which is
    // offset across on wide phones and up on tablets.
    const engine::Vec2 inLayer = contentLayer->convertToNodeSpace(touch->getLocation());
    animation::GlobalSceanView::getInstance()->dragFollowTouch(_script.animationOf(step), this, contentLayer, dragSprite,
                                                               maskSprite, touch, n, inLayer);
}

// A path star is taken only when the star before it is already hidden. Stars are checked in
// ascending order, so one call can take several consecutive stars the finger covers.
void SceanView::takePathStars(engine::Vec2 at) {
    for (int i = 0; i < tag::kStarCount; ++i) {
        engine::Node* star = content(tag::kFirstStar + i);
        if (!star || !star->isVisible() || !hits(star, at)) continue;
        const engine::Node* before = i > 0 ? content(tag::kFirstStar + i - 1) : nullptr;
        if (before && before->isVisible()) continue;  // the stars of a path are taken in order
        star->setVisible(false);
        global().playClick();
    }
}

void SceanView::touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // Each of these early returns consumes the release before any step matching happens.
    if (sliderDragging) {
        sliderDragging = false;
        return;
    }
    if (swallowTouchEnd) {
        swallowTouchEnd = false;
        return;
    }
    if (busy || doubleTapLock || touches.empty()) return;
    // The drag frame is hidden on every release that reaches this point.
    dragFrameSprite->setVisible(false);
    const engine::Vec2 at = touches.front()->getLocation();
    if (global().panelOpen == 1) {
        panelTouchEnded(at);
        return;
    }
    if (step >= stepCount) return;
    // A hit on the panel button toggles the panel, and the release still goes on to step matching.
    if (engine::Node* button = getChildByTag(tag::kPanelButton);
        button && button->isVisible() && global().hitRect(controlPanel, button).containsPoint(at))
        togglePanel();
    sliderDragging = false;
    // A finger that came down before this step was ready (the second of two lifted from drawn
    // keys, say) belongs to the step before and must not complete this one.
    if (!stepGesturesActive() || _touchesOfThisStep.erase(touches.front()->getId()) == 0) return;

    const int n = static_cast<int>(_script.locationOf(step).size());
    const int kind = currentKind();
    // The order decides overlaps: a single-point tap is checked first, so a one-point step is
    // ended as a tap before the drag test is reached.
    if (n == 1 && kind == state::kGestureTap) {
        endTap(at);
    } else if (kind == state::kGestureLongPress) {
        // The star is still visible only when longPressFired has not run: the timer is cancelled
        // and the step stays.
        if (content(tag::kFirstStar)->isVisible()) unscheduleAllCallbacks();  // released too early
    } else if (kind == state::kGestureDoubleTap) {
        endDoubleTap(at);
    } else if (isDragStep(_script.animationOf(step))) {
        endDrag();
    } else if (kind == state::kGestureKeys) {
        endKeys();
    } else if (n >= 2) {
        endPath();
    }
}

// On a subtitle step the target is the bubble's button label and any touch inside the content
// layer's size counts; otherwise the bar or first star must be hit. The target is moved far off so
// later hit tests miss it.
void SceanView::endTap(engine::Vec2 at) {
    engine::Node* target = nullptr;
    bool inside = false;
    if (mapBool(_script.animationOf(step), "isTip")) {
        target = content(tag::kSubtitleBubble)->getChildByTag(tag::kBubbleButtonLabel);
        const engine::Size area = contentLayer->getContentSize();
        inside = engine::Rect{0, 0, area.width, area.height}.containsPoint(at);
    } else {
        target = content(_script.widthOf(step) >= kWideTarget ? tag::kBar : tag::kFirstStar);
        inside = hits(target, at);
    }
    if (!target || !target->isVisible() || !inside) return;  // a miss does nothing
    playTapSound();
    target->setVisible(false);
    target->setPosition(10000, 10000);
    ++step;
    advanceStep();
}

void SceanView::endDoubleTap(engine::Vec2 at) {
    const int64_t now = state::Global::currentTimeMillis();
    // lastTapTime 0 means no earlier release. Every release resets the time, including a second
    // one that misses the star.
    const bool second = lastTapTime != 0 && now - lastTapTime <= kDoubleTapWindowMs;
    lastTapTime = now;
    if (!second || !hits(content(tag::kFirstStar), at)) return;
    doubleTapLock = true;
    // Audio code 3 plays the tap sound; every other code plays the double-tap click.
    if (_script.audioOf(step) == 3)
        global().playTap();
    else
        global().playDoubleTapClick();
    content(tag::kFirstStar)->setVisible(false);
    ++step;
    advanceStep();
    scheduleOnce([this](float) { unlockDoubleTap(); }, kDoubleTapLock, "unlockDoubleTap");
}

void SceanView::unlockDoubleTap() { doubleTapLock = false; }

// Completes the step when it has no points or all its stars are hidden (at least one star is
// checked). Otherwise it puts the drag sprite back and shows the stars again, so the drag starts
// over. lastDragFrame is reset in both cases.
void SceanView::endDrag() {
    const int n = static_cast<int>(_script.locationOf(step).size());
    const int stars = std::max(n, 1);
    if (n == 0 || allStarsHidden(stars)) {
        dragSprite->setVisible(false);
        dragFrameSprite->setVisible(false);
        ++step;
        advanceStep();
        state::Global::playEffect("click.mp3");
    } else {
        const engine::ValueMap anim = _script.animationOf(step);
        // A free drag shows its image as dragImageVisible says; other drags only hide it when the
        // flag is false.
        if (mapString(anim, "aniType") == "dragFree")
            dragSprite->setVisible(mapBool(anim, "dragImageVisible"));
        else if (!mapBool(anim, "dragImageVisible"))
            dragSprite->setVisible(false);
        placeDragSprite(anim);
        showStars(stars);
    }
    animation::GlobalSceanView::getInstance()->lastDragFrame = 0;
}

// Completes only when none of the first n caps (capped at kKeyCount) is visible; with no points it
// completes at once.
void SceanView::endKeys() {
    const int n = static_cast<int>(_script.locationOf(step).size());
    for (int i = 0; i < std::min(n, tag::kKeyCount); ++i)
        if (const engine::Node* cap = content(tag::kFirstKeyCap + i); cap && cap->isVisible()) return;
    ++step;
    advanceStep();
}

// A path completes only when every one of its stars has been taken on the way.
void SceanView::endPath() {
    const int n = static_cast<int>(_script.locationOf(step).size());
    if (!allStarsHidden(n)) {
        showStars(n);  // the path starts over
        return;
    }
    dragSprite->setVisible(false);
    dragFrameSprite->setVisible(false);
    ++step;
    advanceStep();
    state::Global::playEffect("click.mp3");
}

void SceanView::playTapSound() {
    // Audio code 3 plays a tap, 4 an alert, and any other code the step click.
    switch (_script.audioOf(step)) {
        case 3: global().playTap(); break;
        case 4: global().playAlert(); break;
        default: global().playStepClick(); break;
    }
}

void SceanView::playLongPressSound() {
    if (_script.audioOf(step) == 3)
        global().playTap();
    else
        global().playStepClick();
}

}  // namespace lesson
