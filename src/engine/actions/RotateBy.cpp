#include "engine/actions/RotateBy.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target ? target->getRotation() : 0;
    _placed = _start;
}

void RotateBy::update(float percent) {
    if (!_target) return;
    // Like MoveBy: a turn made by someone else since the last update is kept.
    _start += _target->getRotation() - _placed;
    _placed = _start + _delta * percent;
    _target->setRotation(_placed);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Start from the equivalent angle in (-360, 360) and take the shorter way round.
    _start = std::fmod(_start, 360.0f);
    float diff = std::fmod(_end - _start, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    _delta = diff;
}

void RotateTo::update(float percent) {
    if (_target) _target->setRotation(_start + _delta * percent);
}

}  // namespace engine
