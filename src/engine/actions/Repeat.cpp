/*
 * Repeat runs one inner action `_times` times over `_times` times its duration, restarting it
 * after each complete loop.
 */
#include "engine/actions/Repeat.h"

#include <cmath>

namespace engine {

Repeat* Repeat::create(Action* action, unsigned times) {
    // A null action gives null, because the constructor reads its duration.
    return action ? makeAutoreleased<Repeat>(action, times) : nullptr;
}

Repeat::Repeat(Action* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), _inner(action), _times(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // With zero repeats the inner action never starts, and stop skips it because 0 is not below 0.
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_completed < _times) _inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float percent) {
    RefPtr<Action> self(this);
    // With _times 3, percent 0.5 gives loops 1.5: the first loop finishes, the second starts and
    // is updated at 0.5.
    const double loops = percent >= 1.0f ? _times : static_cast<double>(percent) * _times;
    // The epsilon counts a loop as done when float rounding leaves it just short.
    while (_completed < _times && _target && loops + kTimeEpsilon >= _completed + 1) {
        _inner->update(1.0f);
        _inner->stop();
        ++_completed;
        if (_completed < _times && _target) _inner->startWithTarget(_target);
    }
    if (_completed < _times && _target) _inner->update(static_cast<float>(loops - _completed));
}

}  // namespace engine
