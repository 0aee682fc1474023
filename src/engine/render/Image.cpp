/*
 * Scans the alpha byte of every pixel to decide whether the picture is opaque and to find the
 * tightest box around the pixels that are not fully transparent.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

bool Image::isOpaque() const {
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

Rect Image::visibleBounds() const {
    // Starts with an inverted box, so right stays -1 when no pixel is visible; one visible pixel
    // at (3, 2) gives {3, 2, 1, 1}.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
            static_cast<float>(bottom - top + 1)};
}

}  // namespace engine
