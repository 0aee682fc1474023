#include "engine/actions/MoveBy.h"

#include "engine/nodes/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target ? target->getPosition() : Vec2();
    _placed = _start;
}

void MoveBy::update(float percent) {
    if (!_target) return;
    // A move made by someone else since the last update shifts this action's start with it,
    // so two offsets running at once both arrive. Untouched, the node lands exactly on
    // start + delta.
    _start = _start + (_target->getPosition() - _placed);
    _placed = _start + _delta * percent;
    _target->setPosition(_placed);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return makeAutoreleased<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    _delta = _end - _start;
}

void MoveTo::update(float percent) {
    if (_target) _target->setPosition(_start + _delta * percent);
}

}  // namespace engine
