#pragma once
// Pictures made in memory and pixels read back from the headless renderer.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/RenderQueue.h"

namespace testing_support {

inline engine::Image solidImage(int width, int height, engine::Color4B colour) {
    engine::Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    return image;
}

/// A picture painted texel by texel; `paint(x, y)` with rows counted from the top.
inline engine::Image paintedImage(int width, int height, const std::function<engine::Color4B(int, int)>& paint) {
    engine::Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = paint(x, y);
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return image;
}

/// An untextured rectangle in one colour (node space), blended only when translucent.
inline engine::DrawCommand solidQuad(const engine::Rect& rect, engine::Color4B colour) {
    engine::DrawCommand quad;
    quad.quad = rect;
    quad.color = colour;
    quad.blend = colour.a == 255 ? engine::BlendMode::Opaque : engine::BlendMode::Alpha;
    return quad;
}

inline engine::Color4B pixelAt(const engine::Image& image, int x, int y) {
    const auto* p = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                 static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

inline std::string describe(engine::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

/// The frame pixel at (x, y) (origin top-left) has the colour within `tolerance` a channel.
inline ::testing::AssertionResult hasColour(const engine::Image& frame, int x, int y, engine::Color4B expected,
                                            int tolerance = 3) {
    if (frame.empty() || x < 0 || y < 0 || x >= frame.width || y >= frame.height)
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is not in the frame";
    const engine::Color4B seen = pixelAt(frame, x, y);
    const int worst = std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g),
                                std::abs(seen.b - expected.b)});
    if (worst <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe(seen) << ", expected "
                                         << describe(expected);
}

/// The same for a design point when design units are frame pixels (no design resolution).
inline ::testing::AssertionResult hasColourAtDesign(const engine::Image& frame, engine::Vec2 design,
                                                    engine::Color4B expected, int tolerance = 3) {
    return hasColour(frame, static_cast<int>(std::floor(design.x)),
                     static_cast<int>(std::floor(static_cast<float>(frame.height) - design.y)), expected, tolerance);
}

}  // namespace testing_support
