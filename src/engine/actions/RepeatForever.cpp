/*
 * RepeatForever steps its inner timed action and restarts it each time it finishes, carrying any
 * overshoot into the next run.
 */
#include "engine/actions/RepeatForever.h"

#include <limits>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? makeAutoreleased<RepeatForever>(action) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    // Uses the Action base because this wrapper is not timed itself.
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    RefPtr<Action> self(this);
    _inner->step(dt);
    // A zero-length action restarts at most once a frame, so it cannot spin.
    if (_target && _inner->isDone()) {
        // An inner duration of 1 with 1.2 elapsed carries 0.2 into the new run, so the loop keeps
        // its pace.
        const double overshoot = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(_target);
        if (_inner->getDuration() > 0) _inner->step(static_cast<float>(overshoot > 0 ? overshoot : 0));
    }
}

void RepeatForever::update(float percent) { _inner->update(percent); }

// Its duration is unbounded, matching isDone staying false.
float RepeatForever::getDuration() const { return std::numeric_limits<float>::infinity(); }

}  // namespace engine
