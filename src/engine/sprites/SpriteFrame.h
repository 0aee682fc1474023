#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A named rectangle of a texture: a frame of a sprite sheet or a whole picture. A sheet may
/// store a frame trimmed of its transparent border (`offset`, `originalSize`) and turned 90°
/// clockwise (`rotated`).
class SpriteFrame : public Ref {
public:
    /// A frame on `texture` (which may be null until pictures load) showing `rect` in texels.
    static SpriteFrame* create(const std::string& name, Texture2D* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = {}, const Size& originalSize = {});
    SpriteFrame(std::string name, Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize);
    bool init() { return true; }

    const std::string& getName() const { return _name; }
    Texture2D* getTexture() const { return _texture.get(); }
    /// The frame's texels, as shown (width and height before any rotation in the sheet).
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    /// Centre of the trimmed rectangle relative to the centre of the untrimmed picture (points).
    const Vec2& getOffset() const { return _offset; }
    /// Size of the untrimmed picture (the sprite's content size).
    const Size& getOriginalSize() const { return _originalSize; }

private:
    std::string _name;
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
