#pragma once
// A node that shows text in a system font: wrapped inside its dimensions, aligned, tinted.
// The text is laid out and drawn into a texture once per change of text or style, lazily,
// when the label is next drawn or its size is asked for; a frame that changes nothing draws
// the same texture again.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// Anchor (0.5, 0.5). Without dimensions (0, 0) the content size is the text's own size;
/// a dimension of 0 follows the text, a width above 0 wraps the text at it. An empty label
/// has content size zero and draws nothing. Text beyond the dimensions is cut off.
class Label : public Node {
public:
    /// `fontName` "fonts/arial.ttf" or "" (the default font); `fontSize` in pixels.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions = {}, TextHAlignment hAlignment = TextHAlignment::Left,
                         TextVAlignment vAlignment = TextVAlignment::Top);
    Label(std::string text, FontSpec font, const Size& dimensions, TextHAlignment hAlignment,
          TextVAlignment vAlignment);

    const std::string& getString() const { return _text; }
    void setString(const std::string& text);

    const Size& getDimensions() const { return _dimensions; }
    void setDimensions(const Size& dimensions);
    void setDimensions(float width, float height) { setDimensions(Size(width, height)); }

    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment alignment) { setHorizontalAlignment(alignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);

    const std::string& getSystemFontName() const { return _font.name; }
    void setSystemFontName(const std::string& fontName);
    /// Pixels.
    float getSystemFontSize() const { return _font.size; }
    void setSystemFontSize(float fontSize);

    /// The glyphs' colour (default opaque white), combined with the node's colour and opacity.
    const Color4B& getTextColor() const { return _textColor; }
    void setTextColor(const Color4B& color) { _textColor = color; }

    /// The size of the current text (or the dimensions), laid out first if it changed.
    const Size& getContentSize() const override;
    /// The texture of the drawn text, or nullptr when there is nothing to show.
    Texture2D* getTexture() const;
    /// How many times this label's text has been drawn into its texture.
    int getRasterizationCount() const { return _rasterizations; }

    void visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t inheritedOpacity) const override;
    void draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const override;
    void describe(nlohmann::json& out) const override;

private:
    struct TextBlock;

    void markDirty() { _dirty = true; }
    /// Lays out and rasterises the text when it or its style changed since the last time.
    void refresh() const;
    TextBlock layOut(TextRasterizer& rasterizer) const;
    Size contentSizeFor(const TextBlock& block) const;
    void rasterise(TextRasterizer& rasterizer, const TextBlock& block) const;
    /// Where the block's pixels fall inside the content rectangle, cut to it.
    void place(const TextBlock& block, const Size& content) const;

    std::string _text;
    FontSpec _font;
    Size _dimensions;
    TextHAlignment _hAlignment;
    TextVAlignment _vAlignment;
    Color4B _textColor;

    // The drawn text, made again by `refresh` after a change.
    mutable bool _dirty = true;
    mutable RefPtr<Texture2D> _texture;
    mutable Rect _shownQuad;    // node space
    mutable Rect _shownTexels;  // texels of `_texture`, rows top-down
    mutable int _rasterizations = 0;
};

}  // namespace engine
