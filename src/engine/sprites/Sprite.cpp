#include "engine/sprites/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    if (!frame) return;
    _textureRect = frame->getRect();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    setContentSize(rect.size);
}

}  // namespace engine

namespace engine {

void Sprite::describe(nlohmann::json& out) const {
    Node::describe(out);
    if (_frame) out["name"] = _frame->getName();
}

}  // namespace engine
