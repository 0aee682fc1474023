#pragma once
// Where text actually put pixels: the box of the pixels that are not fully transparent.

#include <algorithm>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture2D.h"

namespace text_testing {

/// A box in pixels of an image, rows top-down; `right` and `bottom` are one past the last.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The pixels with some coverage inside `area` (texels of `image`), or nothing.
inline std::optional<PixelBox> inkIn(const engine::Image& image, const engine::Rect& area) {
    std::optional<PixelBox> box;
    const int x0 = static_cast<int>(area.minX()), x1 = static_cast<int>(area.maxX());
    const int y0 = static_cast<int>(area.minY()), y1 = static_cast<int>(area.maxY());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] == 0) continue;
            if (!box) box = PixelBox{x, y, x + 1, y + 1};
            box->left = std::min(box->left, x);
            box->right = std::max(box->right, x + 1);
            box->top = std::min(box->top, y);
            box->bottom = std::max(box->bottom, y + 1);
        }
    return box;
}

inline std::optional<PixelBox> inkIn(const engine::Image& image) {
    return inkIn(image, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
}

/// The ink of a drawn quad in the node's space (y up), or nothing.
inline std::optional<engine::Rect> inkInNodeSpace(const engine::DrawCommand& quad) {
    const auto box = inkIn(quad.texture->getImage(), quad.textureRect);
    if (!box) return std::nullopt;
    const engine::Rect& texels = quad.textureRect;
    const float left = quad.quad.minX() + (static_cast<float>(box->left) - texels.minX());
    const float right = quad.quad.minX() + (static_cast<float>(box->right) - texels.minX());
    const float top = quad.quad.maxY() - (static_cast<float>(box->top) - texels.minY());
    const float bottom = quad.quad.maxY() - (static_cast<float>(box->bottom) - texels.minY());
    return engine::Rect(left, bottom, right - left, top - bottom);
}

}  // namespace text_testing
