#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// A named rectangle of a texture (a frame of a sprite sheet or a whole picture).
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& name, const Rect& rect);
    SpriteFrame(std::string name, const Rect& rect);
    bool init() { return true; }

    const std::string& getName() const { return _name; }
    const Rect& getRect() const { return _rect; }
    /// Size of the untrimmed picture (the sprite's content size).
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }

private:
    std::string _name;
    Rect _rect;
    Size _originalSize;
};

}  // namespace engine
