#pragma once
// Measuring and drawing text in a font. The platform layer installs the rasterizer; labels
// lay their lines out with its measurements and ask it for the pixels.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A label's font: a name ("fonts/arial.ttf", or "" for the default font) and a size in pixels.
struct FontSpec {
    std::string name;
    float size = 12;
    bool operator==(const FontSpec&) const = default;
};

/// One line of UTF-8 text and where its top-left corner goes, in pixels of the image
/// (y down).
struct PlacedLine {
    std::string text;
    int x = 0;
    int top = 0;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;

    static void install(std::unique_ptr<TextRasterizer> rasterizer);
    /// The installed rasterizer, or nullptr.
    static TextRasterizer* get();

    /// Advance width in pixels of one line of text (no "\n").
    virtual float measureWidth(const std::string& line, const FontSpec& font) = 0;
    /// Distance in pixels from one line's top to the next one's.
    virtual float lineHeight(const FontSpec& font) = 0;
    /// Draws the lines into a `width` x `height` image: white glyphs whose alpha is their
    /// coverage, on transparent pixels. Whatever falls outside the image is cut off.
    virtual Image renderLines(const std::vector<PlacedLine>& lines, const FontSpec& font, int width, int height) = 0;
};

}  // namespace engine
