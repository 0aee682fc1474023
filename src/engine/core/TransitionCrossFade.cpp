#include "engine/core/TransitionCrossFade.h"

#include <cmath>

#include "engine/render/RenderQueue.h"

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    return scene ? makeAutoreleased<TransitionCrossFade>(duration, scene) : nullptr;
}

uint8_t TransitionCrossFade::incomingOpacity() const {
    return static_cast<uint8_t>(std::lround(getProgress() * 255.0f));
}

void TransitionCrossFade::visit(RenderQueue& queue, const AffineTransform& parentToWorld,
                                uint8_t inheritedOpacity) const {
    // NOTE: the outgoing scene is not a layer at 255·(1 − p) of its own: two layers at 1 − p and
    // p over the background add up to less than the whole (midway a quarter of the background
    // would show through). Drawn plainly and covered by the incoming layer at p, every pixel is
    // out·(1 − p) + in·p.
    if (Scene* out = getOutScene()) out->visit(queue, parentToWorld, inheritedOpacity);
    Scene* in = getInScene();
    if (!in) return;  // cleaned up
    DrawCommand begin;
    begin.kind = DrawCommand::Kind::BeginGroup;
    begin.color.a = incomingOpacity();
    queue.add(std::move(begin));
    in->visit(queue, parentToWorld, inheritedOpacity);
    DrawCommand end;
    end.kind = DrawCommand::Kind::EndGroup;
    queue.add(std::move(end));
}

}  // namespace engine
