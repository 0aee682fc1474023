#include "engine/sprites/ProgressTimer.h"

#include <algorithm>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return makeAutoreleased<ProgressTimer>(sprite); }

ProgressTimer::ProgressTimer(Sprite* sprite) : _sprite(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percent) { _percentage = std::clamp(percent, 0.0f, 100.0f); }

}  // namespace engine
