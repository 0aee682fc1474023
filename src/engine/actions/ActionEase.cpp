/*
 * ActionEase wraps an inner timed action of the same duration. The wrapper keeps the time itself,
 * and its update hands the curved percent to the inner action, whose own step is never called.
 * Each factory puts its rate into a curve. A null inner action gives a null ease and no object.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/Easing.h"

namespace engine {

namespace {
ActionEase* makeEase(ActionInterval* action, std::function<float(float)> curve) {
    return action ? makeAutoreleased<ActionEase>(action, std::move(curve)) : nullptr;
}
}  // namespace

// The duration is copied from the inner action once, at construction, so the inner action must not
// be null here.
ActionEase::ActionEase(ActionInterval* inner, std::function<float(float)> curve)
    : ActionInterval(inner->getDuration()), _inner(inner), _curve(std::move(curve)) {}

// The inner action is started as well, so its target is set before it receives any update.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// At the end, exactly 1 is passed whatever the curve gives at 1, so the inner action always ends
// in its final state.
void ActionEase::update(float percent) { _inner->update(percent >= 1.0f ? 1.0f : _curve(percent)); }

ActionEase* EaseIn::create(ActionInterval* a, float rate) {
    return makeEase(a, [rate](float t) { return easing::in(t, rate); });
}
ActionEase* EaseOut::create(ActionInterval* a, float rate) {
    return makeEase(a, [rate](float t) { return easing::out(t, rate); });
}
ActionEase* EaseInOut::create(ActionInterval* a, float rate) {
    return makeEase(a, [rate](float t) { return easing::inOut(t, rate); });
}
ActionEase* EaseSineIn::create(ActionInterval* a) { return makeEase(a, easing::sineIn); }
ActionEase* EaseSineOut::create(ActionInterval* a) { return makeEase(a, easing::sineOut); }

}  // namespace engine
