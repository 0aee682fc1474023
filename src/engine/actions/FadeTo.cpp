/*
 * FadeTo records the target's opacity at start and interpolates linearly to `_to`, rounding each
 * step.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without a target the fade counts from 255.
    _from = target ? target->getOpacity() : 255;
}

void FadeTo::update(float percent) {
    if (!_target) return;
    // From 255 to 0 at percent 0.5 the value is 127.5, which lround turns into 128.
    const float value = _from + (static_cast<float>(_to) - _from) * percent;
    _target->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

}  // namespace engine
