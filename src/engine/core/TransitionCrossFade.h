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

    /// Draws the outgoing scene, then the incoming one over it as one layer at
    /// `incomingOpacity`: each pixel is the two scenes mixed by the progress.
    void visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t inheritedOpacity) const override;
};

}  // namespace engine
