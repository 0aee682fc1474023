/*
 * Base stepping for timed and instant actions. Timed actions add up elapsed time and pass update a
 * fraction clamped to 0 … 1, which becomes exactly 1 at the end. Instant actions finish on their
 * first step.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() { _target = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    // A zero duration, or an elapsed sum just short of the duration within the tolerance, ends
    // with exactly update(1).
    if (_duration <= 0 || _elapsed + kTimeEpsilon >= _duration) {
        update(1.0f);
        return;
    }
    update(static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0)));
}

bool ActionInterval::isDone() const { return _elapsed + kTimeEpsilon >= _duration; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

// The first step marks the action done and applies the full state at once, whatever dt is.
void ActionInstant::step(float /*dt*/) {
    _done = true;
    update(1.0f);
}

}  // namespace engine
