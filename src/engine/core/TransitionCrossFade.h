#pragma once

#include "engine/core/TransitionScene.h"

namespace engine {

/// The outgoing scene fades out while the incoming one fades in.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);
    TransitionCrossFade(float duration, Scene* scene) : TransitionScene(duration, scene) {}
    /// Opacity of the incoming scene now (0 … 255); the outgoing one has the rest.
    uint8_t incomingOpacity() const;
};

}  // namespace engine
