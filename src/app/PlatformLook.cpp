/*
 * Draws simple shapes and text. Shapes are painted pixel by pixel into an RGBA image from a
 * coverage function and turned into a sprite, which gives them soft edges. roundedRectangle and
 * upwardArrow supply coverage values; paintedSprite clamps them to 0..1 and scales the colour's
 * alpha by them. The text helpers wrap Label and measure with the text rasterizer, returning the
 * whole text or 0 when no rasterizer exists.
 */
#include "app/PlatformLook.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/ScreenOverlay.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/TextRasterizer.h"
#include "engine/text/Utf8.h"
#include "state/Global.h"

namespace app::look {

namespace {


/// How much of the pixel whose centre is (x, y) (y down) a shape covers, 0..1.
using Coverage = std::function<float(float x, float y)>;

// One pixel per unit, rows top first and four bytes per pixel. The colour's RGB stays as given and
// only alpha is scaled: coverage 0.5 with alpha 255 gives lround(127.5) = 128.
engine::Sprite* paintedSprite(int width, int height, const engine::Color4B& colour, const Coverage& coverage) {
    engine::Image image{width, height, {}};
    image.rgba.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float covered =
                std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
            image.rgba.insert(image.rgba.end(),
                              {colour.r, colour.g, colour.b, static_cast<uint8_t>(std::lround(covered * colour.a))});
        }
    return engine::Sprite::createWithTexture(engine::Texture2D::create(std::move(image)));
}

// Rounds to the nearest whole number but never below 1, so a zero or negative length still gives
// one pixel.
int wholeUnits(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

}  // namespace

float pointScale() { return designUnitsPerPoint(); }

engine::Sprite* roundedRectangle(const engine::Size& size, float radius, const engine::Color4B& colour) {
    const int width = wholeUnits(size.width), height = wholeUnits(size.height);
    // Half a unit at least: the soft edge of a corner spans one unit.
    const float r = std::max(0.5f, std::min({radius, static_cast<float>(width) / 2, static_cast<float>(height) / 2}));
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return paintedSprite(width, height, colour, [=](float x, float y) {
        // Distance outside the rectangle shrunk by r, measured from its nearest point.
        const float dx = std::max({r - x, x - (w - r), 0.0f});
        const float dy = std::max({r - y, y - (h - r), 0.0f});
        // Inside the shrunk rectangle the distance is 0 and the coverage is r + 0.5, at least 1.
        // At distance r + 0.5 the coverage reaches 0. Example: r = 10 at pixel centre (0.5, 0.5)
        // gives dx = dy = 9.5, hypot about 13.4, so the coverage is below 0 and the pixel is
        // transparent.
        return r + 0.5f - std::hypot(dx, dy);
    });
}

engine::Sprite* upwardArrow(float width, float height, const engine::Color4B& colour) {
    const int w = wholeUnits(width), h = wholeUnits(height);
    const float half = static_cast<float>(w) / 2, rise = static_cast<float>(h);
    engine::Sprite* arrow = paintedSprite(w, h, colour, [=](float x, float y) {
        // Inside while the distance from the centre line is below the triangle's half width there.
        const float halfWidthHere = half * y / rise;
        return halfWidthHere - std::abs(x - half) + 0.5f;
    });
    // The top-middle anchor makes the position name the arrow's tip.
    arrow->setAnchorPoint({0.5f, 1});
    return arrow;
}

engine::LayerColor* filledRectangle(const engine::Rect& frame, const engine::Color4B& colour) {
    engine::LayerColor* layer = engine::LayerColor::create(colour, frame.size.width, frame.size.height);
    layer->setPosition(frame.origin);
    return layer;
}

engine::Label* text(const std::string& content, float size, float width, const engine::Color4B& colour,
                    engine::TextHAlignment alignment, bool bold) {
    // A height of 0 lets the label grow to fit its wrapped lines within width.
    engine::Label* label = engine::Label::create(content, kFont, size, {width, 0}, alignment);
    label->setTextColor(colour);
    if (bold) {
        // Bold is drawn as a second copy added as a child, centred on the first label's box and
        // moved right by kHairline.
        engine::Label* again = engine::Label::create(content, kFont, size, {width, 0}, alignment);
        again->setTextColor(colour);
        const engine::Size box = label->getContentSize();
        // A whole pixel across keeps both drawings sharp.
        again->setPosition(box.width / 2 + kHairline, box.height / 2);
        label->addChild(again);
    }
    return label;
}

std::string fittedLine(const std::string& content, float size, float width) {
    static constexpr const char* kEllipsis = "…";
    engine::TextRasterizer* rasterizer = engine::TextRasterizer::get();
    const engine::FontSpec font{kFont, size};
    // With no rasterizer, or when the text already fits, the text is returned unchanged.
    if (!rasterizer || rasterizer->measureWidth(content, font) <= width) return content;
    // Whole characters only, dropped from the end until the rest and the ellipsis fit.
    std::vector<engine::utf8::CodePoint> characters = engine::utf8::codePoints(content);
    while (!characters.empty()) {
        // offset is the byte where the last remaining code point starts, so each pass drops one
        // whole character. Example: "abc" tries "ab…", then "a…", then "…" alone.
        const std::string kept = content.substr(0, characters.back().offset) + kEllipsis;
        if (rasterizer->measureWidth(kept, font) <= width) return kept;
        characters.pop_back();
    }
    return kEllipsis;
}

float heightOfLines(float size, int lines) {
    engine::TextRasterizer* rasterizer = engine::TextRasterizer::get();
    if (!rasterizer) return 0;
    // Rounded up to whole units: a line height of 17.2 for 3 lines gives ceil(51.6) = 52.
    return std::ceil(rasterizer->lineHeight({kFont, size}) * static_cast<float>(lines));
}

}  // namespace app::look
