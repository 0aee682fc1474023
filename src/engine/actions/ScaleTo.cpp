/*
 * ScaleTo records the target's x and y scale at start and interpolates both linearly to the end
 * values.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/nodes/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return makeAutoreleased<ScaleTo>(duration, sx, sy);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without a target the start values stay as they were: 1 at first, or the last target's scale.
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float percent) {
    if (!_target) return;
    _target->setScale(_startX + (_endX - _startX) * percent, _startY + (_endY - _startY) * percent);
}

}  // namespace engine
