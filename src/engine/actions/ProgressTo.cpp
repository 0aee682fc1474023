/*
 * ProgressTo interpolates a ProgressTimer's percentage from its value at start to `_to`.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/sprites/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
    return makeAutoreleased<ProgressTo>(duration, percent);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // If the target is not a ProgressTimer, the start is 0 and update leaves it alone.
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    _from = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float percent) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target)) timer->setPercentage(_from + (_to - _from) * percent);
}

}  // namespace engine
