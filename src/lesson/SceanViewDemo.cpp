// SceanView: viewing mode, in which a drawn cursor performs every step by itself and drawn keys
// press themselves while the learner watches.

#include <algorithm>
#include <cmath>

#include "animation/AnimationMap.h"
#include "animation/GlobalSceanView.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/nodes/Layer.h"
#include "engine/sprites/Sprite.h"
#include "lesson/PlayerNodes.h"
#include "lesson/SceanView.h"
#include "state/Global.h"

namespace lesson {

namespace {

state::Global& global() { return state::Global::getInstance(); }

// The cursor glides at 200 design units a second, scaled by sx, and each glide is clamped to this
// range: at sx = 1, 100 units take 0.5 s, 50 units take 0.3 s instead of 0.25 s, and 600 units
// take 2 s instead of 3 s.
constexpr float kShortestGlide = 0.3f;
constexpr float kLongestGlide = 2.0f;
constexpr float kKeyDemoSink = 10;  // screen units: the demonstration presses harder than a finger

// Plays the effect once (the loop argument is false), with the fixed values passed here.
void playEffectAsIs(const char* file) {
    auto* audio = engine::SimpleAudioEngine::getInstance();
    audio->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

// For an ordinary step the script's design point is scaled, so (100, 200) with sx = 1.5 and sy =
// 1.2 becomes (150, 240). A step flagged "isTip" ignores the point. It aims at the bubble's button
// instead, adding the button's position inside the bubble to the bubble's own position, then
// shifting o right and 2o up, with o = 60 on screens at least 2048 wide and 30 otherwise.
engine::Vec2 SceanView::cursorTarget(engine::Vec2 designPoint) const {
    if (!animation::mapBool(_script.animationOf(step), "isTip")) return {designPoint.x * sx, designPoint.y * sy};
    // A subtitle step is continued with the bubble's own button.
    const engine::Node* bubble = content(tag::kSubtitleBubble);
    const engine::Node* button = bubble->getChildByTag(tag::kBubbleButtonLabel);
    const float o = _layout.screen.width >= 2048 ? 60 : 30;
    return {bubble->getPositionX() + button->getPositionX() + o, bubble->getPositionY() + button->getPositionY() + 2 * o};
}

// Builds one action sequence on the cursor. For each point, up to kStarCount, it waits, glides,
// then taps or clicks, hiding that point's star. The sequence ends in cursorDemoDone, which moves
// to the next step.
void SceanView::playCursorDemo() {
    const engine::ValueVector list = _script.locationOf(step);
    const std::string s0 = list.empty() ? std::string() : list.front().asString();
    const engine::ValueMap anim = _script.animationOf(step);
    engine::ValueVector points = list;
    // For these gestures the first entry is the gesture's name, not a point, so only the second
    // entry is used: ["double", "{300,400}"] gives one point.
    if ((s0 == "double" || s0 == "long") && list.size() > 1) points = {list[1]};
    // The subtitle stays up for its whole reading time, spoken or not: the reading time already
    // suits either language (an English text runs to about three times the bytes of a Chinese one).
    const float reading = global().readingTime(global().tipDisplayText(tips[static_cast<std::size_t>(step - 1)].asString()));
    // At least one second passes before the first glide, even for a very short text.
    const float firstWait = std::max(reading, 1.0f);

    engine::Node* cursor = content(tag::kCursor);
    const engine::Vec2 start = cursor->getPosition();
    std::vector<engine::Action*> demo;
    for (std::size_t i = 0; i < points.size() && i < static_cast<std::size_t>(tag::kStarCount); ++i) {
        const int index = static_cast<int>(i);
        const engine::Vec2 target = cursorTarget(engine::pointFromString(points[i].asString()));
        demo.push_back(engine::DelayTime::create(i > 0 ? 0.1f : firstWait));
        // Each glide is measured from where the cursor stood when the demo began, not from the
        // previous point.
        const float glide = std::hypot(target.x - start.x, target.y - start.y) / (200 * sx);
        demo.push_back(engine::MoveTo::create(std::clamp(glide, kShortestGlide, kLongestGlide), target));
        // When the step's audio value is 3, every point is tapped (tap3.mp3) instead of clicked.
        if (_script.audioOf(step) == 3) {
            demo.push_back(engine::CallFunc::create([this, index] { cursorTap(index); }));
        } else if (points.size() == 1 && s0 == "double") {
            demo.push_back(engine::CallFunc::create([this, index] { cursorClick(index); }));
            demo.push_back(engine::DelayTime::create(0.1f));
            demo.push_back(engine::CallFunc::create([this, index] { cursorClick(index); }));
        } else {
            demo.push_back(engine::CallFunc::create([this, index] { cursorClick(index); }));
        }
        // After the first point of a path whose animation has a count of at least 1, a per-frame
        // tick starts. It makes the drag image follow the cursor while the cursor glides on.
        if (points.size() >= 2 && i == 0 && animation::mapInt(anim, "count") >= 1)
            demo.push_back(engine::CallFunc::create([this] { startCursorDrag(); }));
    }
    demo.push_back(engine::CallFunc::create([this] { cursorDemoDone(); }));
    // Clearing the cursor's timers and actions first means a restarted demo never runs alongside
    // an older one.
    cursor->unscheduleAllCallbacks();
    cursor->unscheduleUpdate();
    cursor->stopAllActions();
    cursor->runAction(engine::Sequence::create(demo));
}

void SceanView::cursorTap(int i) {
    playEffectAsIs("tap3.mp3");
    if (engine::Node* star = content(tag::kFirstStar + i)) star->setVisible(false);
}

void SceanView::cursorClick(int i) {
    playEffectAsIs("click.mp3");
    if (engine::Node* star = content(tag::kFirstStar + i)) star->setVisible(false);
}

// The timer is registered under a name so that cursorDemoDone can stop exactly this one.
void SceanView::startCursorDrag() {
    schedule([this](float) { cursorDragTick(); }, "cursorDragTick");
}

void SceanView::cursorDragTick() {
    auto* r = animation::GlobalSceanView::getInstance();
    r->dragFollowCursor(_script.animationOf(step), this, contentLayer, dragSprite, maskSprite,
                        static_cast<int>(_script.locationOf(step).size()));
    r->lastDragFrame = 0;
}

// The step is counted up before advanceStep runs, so advanceStep sets up the following step; the
// drag tick is stopped first so it cannot act on the new step.
void SceanView::cursorDemoDone() {
    ++step;
    unschedule("cursorDragTick");
    advanceStep();
}

// The one-second pause after the keys goes through runStepWait, so opening the panel during it
// holds it instead of losing it.
void SceanView::startKeyDemo(float firstWait) {
    runAction(engine::Sequence::create({engine::DelayTime::create(firstWait), engine::CallFunc::create([this] {
                                            autoPressKeys();
                                            // The keys are pressed: what is left is the wait after a step.
                                            runStepWait(1, [this] { advanceStep(); });
                                        })}));
}

// Caps already hidden are skipped, so a modifier held from the step before is not sunk twice. Like
// cursorDemoDone, this counts the step up itself; advanceStep then comes from startKeyDemo's wait.
void SceanView::autoPressKeys() {
    const int n = std::min(static_cast<int>(_script.locationOf(step).size()), tag::kKeyCount);
    for (int i = 0; i < n; ++i) {
        engine::Node* cap = content(tag::kFirstKeyCap + i);
        // A modifier held on from the step before is down already, its label sunk.
        if (!cap || !cap->isVisible()) continue;
        cap->setVisible(false);
        if (engine::Node* down = content(tag::kFirstPressedKeyCap + i)) down->setVisible(true);
        if (engine::Node* label = content(tag::kFirstKeyLabel + i)) label->setPositionY(label->getPositionY() - kKeyDemoSink);
    }
    dragSprite->setVisible(false);
    dragFrameSprite->setVisible(false);
    unscheduleAllCallbacks();
    ++step;
    state::Global::playEffect("button.mp3");
}

}  // namespace lesson
