// SceanView: the physical keyboard. A key that a drawn key cap shows presses that cap exactly
// as a touch does, and releasing a key ends the press like a lifted finger; Esc, Space and the
// arrows work the control panel through the same functions as its touches.

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Layer.h"
#include "lesson/KeyCaps.h"
#include "lesson/PlayerNodes.h"
#include "lesson/SceanView.h"
#include "state/Global.h"

namespace lesson {

namespace {

state::Global& global() { return state::Global::getInstance(); }

}  // namespace

void SceanView::registerKeys() {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [this](const std::string& key, engine::Event* e) { keyPressed(key, e); };
    listener->onKeyReleased = [this](const std::string& key, engine::Event* e) { keyReleased(key, e); };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

std::vector<std::string> SceanView::keyCapsOfStep() const {
    std::vector<std::string> caps;
    for (const engine::Value& key : _script.locationOf(step)) caps.push_back(key.asString());
    if (caps.size() > static_cast<std::size_t>(tag::kKeyCount)) caps.resize(tag::kKeyCount);
    return caps;
}

bool SceanView::keyStepActive() const { return !busy && stepGesturesActive() && currentKind() == state::kGestureKeys; }

bool SceanView::pressesKeyCap(const std::string& key) const {
    return keyStepActive() && !capsPressedBy(keyCapsOfStep(), key).empty();
}

void SceanView::keyPressed(const std::string& key, engine::Event*) {
    _heldKeys.insert(key);
    // A key the step's caps show is the learner's answer, even Space or Enter.
    if (pressesKeyCap(key)) {
        _keysOfThisStep.insert(key);
        pressHeldKeyCaps();
        // A lone modifier is held on into the next step, which wants it as part of its chord.
        if (holdsModifier(step)) completeKeysIfAllPressed();
        return;
    }
    if (key == "escape") escapeKey();
    else if (key == "space") spaceKey();
    else if (key == "leftarrow") moveSliderBy(-1);
    else if (key == "rightarrow") moveSliderBy(1);
}

void SceanView::keyReleased(const std::string& key, engine::Event*) {
    const bool wasHeld = _heldKeys.erase(key) > 0;
    if (!keyStepActive() || doubleTapLock) return;
    if (_keysOfThisStep.erase(key) > 0) {
        completeKeysIfAllPressed();
        return;
    }
    if (wasHeld) liftKeysHeldFromStepBefore(key);
}

void SceanView::liftKeysHeldFromStepBefore(const std::string& key) {
    // The real modifier let go before the chord: its drawn key comes up, to be pressed again.
    for (int i : capsPressedBy(keyCapsOfStep(), key)) {
        if (!keyHeldFromStepBefore(i)) continue;
        engine::Node* cap = content(tag::kFirstKeyCap + i);
        cap->setVisible(true);
        content(tag::kFirstPressedKeyCap + i)->setVisible(false);
        if (engine::Node* label = content(tag::kFirstKeyLabel + i)) label->setPosition(cap->getPosition());
    }
}

void SceanView::pressHeldKeyCaps() {
    const std::vector<std::string> caps = keyCapsOfStep();
    for (const std::string& held : _heldKeys)
        for (int i : capsPressedBy(caps, held))
            if (const engine::Node* cap = content(tag::kFirstKeyCap + i); cap && cap->isVisible()) pressKeyCap(i);
}

bool SceanView::keyHeldFromStepBefore(int i) const {
    // A lone modifier stays down into the next step, whose chord starts with it: shown pressed,
    // it counts as pressed, and the learner does not have to press it again.
    if (!holdsModifier(step - 1)) return false;
    const engine::ValueVector before = _script.locationOf(step - 1);
    const engine::ValueVector now = _script.locationOf(step);
    const auto at = static_cast<std::size_t>(i);
    if (at >= before.size() || at >= now.size() || before[at].asString() != now[at].asString()) return false;
    const engine::Node* down = content(tag::kFirstPressedKeyCap + i);
    return down && down->isVisible();
}

void SceanView::completeKeysIfAllPressed() {
    const int before = step;
    endKeys();
    // Keys still down belong to the finished step; their release must not end the next one.
    if (step != before) _keysOfThisStep.clear();
}

void SceanView::escapeKey() {
    if (busy || doubleTapLock) return;
    // The exit button is the player's way back; an open panel is closed first, except on the
    // closing screen, where a tap beside the panel does not close it.
    if (global().panelOpen == 1 && step < stepCount)
        tapOutsidePanel();
    else
        exitLesson();
}

void SceanView::spaceKey() {
    if (busy || doubleTapLock) return;
    if (global().panelOpen == 1) {
        tapOutsidePanel();
        return;
    }
    if (step >= stepCount) return;
    if (const engine::Node* button = getChildByTag(tag::kPanelButton); button && button->isVisible()) togglePanel();
}

void SceanView::moveSliderBy(int steps) {
    if (busy || global().panelOpen != 1 || stepCount < 2) return;
    const int target = std::clamp(step + steps, 1, stepCount - 1);
    if (target == step) return;
    jumpToStep(target);
    updateProgress();  // the knob follows the step, as it follows the finger when dragged
}

engine::ValueVector SceanView::tipsWithChord() const {
    engine::ValueVector shown = tips;
    if (step >= 1 && step <= static_cast<int>(shown.size())) {
        auto& tip = shown[static_cast<std::size_t>(step - 1)];
        tip = engine::Value(withChordShown(tip.asString(), chordInWords(keyCapsOfStep())));
    }
    return shown;
}

}  // namespace lesson
