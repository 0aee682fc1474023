/*
 * Builds sprite frames; a zero or negative original size falls back to the rectangle's size, so an
 * untrimmed frame needs none, e.g. rect 32×16 with original size {} gets 32×16.
 */
#include "engine/sprites/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& name, Texture2D* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    return makeAutoreleased<SpriteFrame>(name, texture, rect, rotated, offset, originalSize);
}

SpriteFrame::SpriteFrame(std::string name, Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : _name(std::move(name)),
      _texture(texture),
      _rect(rect),
      _rotated(rotated),
      _offset(offset),
      _originalSize(originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size) {}

}  // namespace engine
