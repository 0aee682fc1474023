/*
 * Fills its content rectangle with one colour. The constructor stores the colour, the alpha as
 * opacity and a size, which init applies, and draw queues a single quad tinted with the displayed
 * opacity.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/RenderQueue.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    return makeAutoreleased<LayerColor>(color, Director::getInstance()->getVisibleSize());
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return makeAutoreleased<LayerColor>(color, Size(width, height));
}

LayerColor::LayerColor(const Color4B& color, Size size) : _initialSize(size) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

// Replaces Layer's init, so the stored size is used instead of the visible area.
bool LayerColor::init() {
    setContentSize(_initialSize);
    return true;
}

void LayerColor::draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const {
    // A layer that shows nothing costs nothing: no blend of a whole screen of clear pixels.
    if (displayedOpacity == 0 || getContentSize().width <= 0 || getContentSize().height <= 0) return;
    DrawCommand quad;
    quad.transform = toWorld;
    quad.quad = {0, 0, getContentSize().width, getContentSize().height};
    quad.color = {getColor().r, getColor().g, getColor().b, displayedOpacity};
    // A fully opaque quad needs no blending; any lower opacity blends by alpha.
    quad.blend = displayedOpacity == 255 ? BlendMode::Opaque : BlendMode::Alpha;
    queue.add(std::move(quad));
}

}  // namespace engine
