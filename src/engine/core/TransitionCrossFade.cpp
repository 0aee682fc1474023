#include "engine/core/TransitionCrossFade.h"

#include <cmath>

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    return scene ? makeAutoreleased<TransitionCrossFade>(duration, scene) : nullptr;
}

uint8_t TransitionCrossFade::incomingOpacity() const {
    return static_cast<uint8_t>(std::lround(getProgress() * 255.0f));
}

}  // namespace engine
