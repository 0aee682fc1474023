/*
 * Sequence lays its non-null actions end to end on one timeline. Each start time is the sum of the
 * earlier durations. Update converts the percent into seconds and walks forward from `_current`:
 * it starts the current action when its time comes, finishes and stops every action whose end has
 * passed, and gives the partial fraction to the one still running. Stop ends only an action that
 * has started and not finished.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

// Null entries are skipped here and in the constructor, so the total matches the start times.
float Sequence::totalDuration(const std::vector<Action*>& actions) {
    float total = 0;
    for (Action* a : actions)
        if (a) total += a->getDuration();
    return total;
}

Sequence::Sequence(const std::vector<Action*>& actions) : ActionInterval(totalDuration(actions)) {
    float start = 0;
    for (Action* a : actions) {
        if (!a) continue;
        _actions.emplace_back(a);
        // Durations 1, 0 and 2 give start times 0, 1 and 1 and a total of 3.
        _startTimes.push_back(start);
        start += a->getDuration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float percent) {
    const double now = static_cast<double>(percent) * _duration;
    const bool atEnd = percent >= 1.0f;
    // Keep `this` alive: a callback inside may stop the action that runs us.
    RefPtr<Action> self(this);
    while (_current < _actions.size() && _target) {
        Action* action = _actions[_current].get();
        const double start = _startTimes[_current];
        const double end = start + action->getDuration();
        // The current action has not reached its start time yet, so nothing runs this frame.
        if (!atEnd && now + kTimeEpsilon < start) return;
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
        }
        // With durations 1, 0, 2 at now 1.0, the first action and the zero-length one both finish
        // in this pass, then the third starts at fraction 0.
        if (atEnd || now + kTimeEpsilon >= end) {
            action->update(1.0f);
            action->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        action->update(static_cast<float>((now - start) / action->getDuration()));
        return;
    }
}

}  // namespace engine
