#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Decoded pixels: RGBA, 8 bits a channel, straight (not premultiplied) alpha, rows top-down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    /// True when every pixel is fully opaque (such pictures are drawn without blending).
    bool isOpaque() const;
    /// The smallest rectangle of pixels (x, y from the top-left) outside which every pixel is
    /// fully transparent; empty when all of them are.
    Rect visibleBounds() const;
};

}  // namespace engine
