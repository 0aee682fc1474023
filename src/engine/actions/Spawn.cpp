/*
 * Spawn starts all non-null actions on the same target together and lasts as long as the longest
 * one. Each update converts the percent into seconds. A child whose duration has passed gets a
 * final update and a stop, and `_finished` marks it so it is skipped afterwards; the others get
 * their own fraction. Stop ends only the children not marked finished.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

namespace {
// Null entries are ignored; an empty list gives 0.
float longest(const std::vector<Action*>& actions) {
    float d = 0;
    for (Action* a : actions)
        if (a) d = std::max(d, a->getDuration());
    return d;
}
}  // namespace

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    return makeAutoreleased<Spawn>(std::vector<Action*>(actions));
}

Spawn::Spawn(const std::vector<Action*>& actions) : ActionInterval(longest(actions)) {
    for (Action* a : actions)
        if (a) _actions.emplace_back(a);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Resets every finished flag so a restarted Spawn runs all children again.
    _finished.assign(_actions.size(), false);
    for (auto& a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions[i]->stop();
    ActionInterval::stop();
}

// Converts percent to seconds and finishes each child whose duration has passed; the rest get now
// divided by their own duration.
void Spawn::update(float percent) {
    RefPtr<Action> self(this);
    const double now = static_cast<double>(percent) * _duration;
    for (std::size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        Action* a = _actions[i].get();
        const float d = a->getDuration();
        // With durations 1 and 2 at percent 0.6, now is 1.2: the first child finishes and the
        // second is updated at 0.6. A zero-length child always takes this branch, so the division
        // below never divides by 0.
        if (percent >= 1.0f || now + kTimeEpsilon >= d) {
            a->update(1.0f);
            a->stop();
            _finished[i] = true;
        } else {
            a->update(static_cast<float>(now / d));
        }
    }
}

}  // namespace engine
