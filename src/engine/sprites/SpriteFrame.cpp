#include "engine/sprites/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& name, const Rect& rect) {
    return makeAutoreleased<SpriteFrame>(name, rect);
}

SpriteFrame::SpriteFrame(std::string name, const Rect& rect)
    : _name(std::move(name)), _rect(rect), _originalSize(rect.size) {}

}  // namespace engine
