#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/data/ContentLimits.h"
#include "engine/render/RenderQueue.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Share of the free space that lies left of the text, by horizontal alignment.
constexpr float kShareLeftOfText[] = {0.0f, 0.5f, 1.0f};  // Left, Center, Right
// Share of the free space that lies below the text, by vertical alignment (y up).
constexpr float kShareBelowText[] = {1.0f, 0.5f, 0.0f};  // Top, Center, Bottom

float shareLeftOf(TextHAlignment a) { return kShareLeftOfText[static_cast<int>(a)]; }
float shareBelow(TextVAlignment a) { return kShareBelowText[static_cast<int>(a)]; }

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

uint8_t modulate(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

TextRasterizer* installedRasterizer() {
    TextRasterizer* rasterizer = TextRasterizer::get();
    static bool warned = false;
    if (!rasterizer && !std::exchange(warned, true)) log::warning("no text rasterizer installed; labels stay empty");
    return rasterizer;
}

/// `text` cut to the longest a label shows. The readers of files hold their texts to shorter
/// limits; this keeps any other text (a name, an address) from costing gigabytes of pixels.
std::string heldToLimit(std::string text) {
    if (text.size() <= limits::kLabelBytes) return text;
    log::warningOnce("a label's text is longer than " + std::to_string(limits::kLabelBytes) +
                     " bytes; only its first ones are shown");
    text.resize(utf8::cutPoint(text, limits::kLabelBytes));
    return text;
}

}  // namespace

/// The lines of the text with their measured widths, and the size in pixels of all of them.
struct Label::TextBlock {
    std::vector<std::string> lines;
    std::vector<float> widths;
    float lineHeight = 0;
    int width = 0;
    int height = 0;

    bool hasPixels() const { return width > 0 && height > 0; }
};

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return makeAutoreleased<Label>(text, FontSpec{fontName, fontSize}, dimensions, hAlignment, vAlignment);
}

Label::Label(std::string text, FontSpec font, const Size& dimensions, TextHAlignment hAlignment,
             TextVAlignment vAlignment)
    : _text(heldToLimit(std::move(text))),
      _font(std::move(font)),
      _dimensions(dimensions),
      _hAlignment(hAlignment),
      _vAlignment(vAlignment) {
    setAnchorPoint({0.5f, 0.5f});
}

// ---- style -----------------------------------------------------------------------------------

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = heldToLimit(text);
    markDirty();
}

void Label::setDimensions(const Size& dimensions) {
    if (dimensions == _dimensions) return;
    _dimensions = dimensions;
    markDirty();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == _hAlignment) return;
    _hAlignment = alignment;
    markDirty();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == _vAlignment) return;
    _vAlignment = alignment;
    markDirty();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

void Label::setSystemFontName(const std::string& fontName) {
    if (fontName == _font.name) return;
    _font.name = fontName;
    markDirty();
}

void Label::setSystemFontSize(float fontSize) {
    if (fontSize == _font.size) return;
    _font.size = fontSize;
    markDirty();
}

// ---- the drawn text -----------------------------------------------------------------------

const Size& Label::getContentSize() const {
    refresh();
    return Node::getContentSize();
}

Texture2D* Label::getTexture() const {
    refresh();
    return _texture.get();
}

void Label::refresh() const {
    if (!_dirty) return;
    _dirty = false;
    _shownQuad = _shownTexels = {};
    TextRasterizer* rasterizer = _text.empty() ? nullptr : installedRasterizer();
    const TextBlock block = rasterizer ? layOut(*rasterizer) : TextBlock{};
    const Size content = _text.empty() ? Size() : contentSizeFor(block);
    // NOTE: the node's size is part of what is drawn lazily; the label itself is not const
    // (only this call path is), so updating it here is safe.
    const_cast<Label*>(this)->Node::setContentSize(content);
    if (!block.hasPixels()) {
        _texture.reset();
        return;
    }
    rasterise(*rasterizer, block);
    place(block, content);
}

Label::TextBlock Label::layOut(TextRasterizer& rasterizer) const {
    TextBlock block;
    const LineBreaker breaker(_dimensions.width,
                              [&](const std::string& line) { return rasterizer.measureWidth(line, _font); });
    block.lines = breaker.lines(_text);
    block.lineHeight = rasterizer.lineHeight(_font);
    float widest = 0;
    for (const std::string& line : block.lines) {
        block.widths.push_back(rasterizer.measureWidth(line, _font));
        widest = std::max(widest, block.widths.back());
    }
    block.width = static_cast<int>(std::ceil(widest));
    block.height = static_cast<int>(std::ceil(block.lineHeight * static_cast<float>(block.lines.size())));
    return block;
}

Size Label::contentSizeFor(const TextBlock& block) const {
    return {_dimensions.width > 0 ? _dimensions.width : static_cast<float>(block.width),
            _dimensions.height > 0 ? _dimensions.height : static_cast<float>(block.height)};
}

void Label::rasterise(TextRasterizer& rasterizer, const TextBlock& block) const {
    std::vector<PlacedLine> placed;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const float freeWidth = static_cast<float>(block.width) - block.widths[i];
        placed.push_back({block.lines[i], static_cast<int>(std::lround(freeWidth * shareLeftOf(_hAlignment))),
                          static_cast<int>(std::lround(block.lineHeight * static_cast<float>(i)))});
    }
    Image image = rasterizer.renderLines(placed, _font, block.width, block.height);
    ++_rasterizations;
    if (image.empty()) {
        _texture.reset();
    } else if (_texture) {
        _texture->setImage(std::move(image));
    } else {
        _texture = Texture2D::create(std::move(image));
    }
}

void Label::place(const TextBlock& block, const Size& content) const {
    if (!_texture) return;
    const auto blockWidth = static_cast<float>(block.width), blockHeight = static_cast<float>(block.height);
    // Whole pixels keep the glyphs as sharp as they were drawn.
    const Rect whole{std::floor((content.width - blockWidth) * shareLeftOf(_hAlignment)),
                     std::floor((content.height - blockHeight) * shareBelow(_vAlignment)), blockWidth, blockHeight};
    _shownQuad = intersection(whole, {0, 0, content.width, content.height});
    _shownTexels = {_shownQuad.minX() - whole.minX(), whole.maxY() - _shownQuad.maxY(), _shownQuad.size.width,
                    _shownQuad.size.height};
}

// ---- drawing --------------------------------------------------------------------------------

void Label::visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t inheritedOpacity) const {
    // The transform depends on the content size (through the anchor), so the text comes first.
    if (isVisible()) refresh();
    Node::visit(queue, parentToWorld, inheritedOpacity);
}

void Label::draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const {
    refresh();
    const uint8_t opacity = modulate(displayedOpacity, _textColor.a);
    if (!_texture || _shownQuad.size.width <= 0 || _shownQuad.size.height <= 0 || opacity == 0) return;
    DrawCommand quad;
    quad.texture = _texture.get();
    quad.transform = toWorld;
    quad.quad = _shownQuad;
    quad.textureRect = _shownTexels;
    const Color3B& tint = getColor();
    quad.color = {modulate(tint.r, _textColor.r), modulate(tint.g, _textColor.g), modulate(tint.b, _textColor.b),
                  opacity};
    quad.blend = BlendMode::Alpha;
    queue.add(std::move(quad));
}

void Label::describe(nlohmann::json& out) const {
    // Dumps read the size right after this; it has to be that of the current text.
    refresh();
    Node::describe(out);
    out["text"] = _text;
}

}  // namespace engine
