#include "engine/nodes/LayerColor.h"

#include "engine/core/Director.h"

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

bool LayerColor::init() {
    setContentSize(_initialSize);
    return true;
}

}  // namespace engine
