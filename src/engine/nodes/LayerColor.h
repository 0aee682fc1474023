#pragma once

#include "engine/nodes/Layer.h"

namespace engine {

/// A layer filled with one colour; its alpha is the node's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    LayerColor(const Color4B& color, Size size);
    bool init() override;
    void draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const override;

private:
    Size _initialSize;
};

}  // namespace engine
