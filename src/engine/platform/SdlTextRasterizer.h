#pragma once
// Text through SDL2_ttf (HarfBuzz shaping, anti-aliased "blended" glyphs), with the fonts
// found by fontconfig. Each line is cut into runs by which font has the glyphs, so Chinese
// and Latin text mix in one label: the label's font first, then a Chinese font.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/FontResolver.h"
#include "engine/text/TextRasterizer.h"

struct _TTF_Font;  // SDL_ttf's font, kept opaque so that this header needs no SDL headers

namespace engine {

class SdlTextRasterizer : public TextRasterizer {
public:
    SdlTextRasterizer();
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    float measureWidth(const std::string& line, const FontSpec& font) override;
    float lineHeight(const FontSpec& font) override;
    Image renderLines(const std::vector<PlacedLine>& lines, const FontSpec& font, int width, int height) override;

    /// The file a font name stands for on this system (logs, tests).
    FontFile resolvedFont(const std::string& fontName) { return _resolver.resolve(fontName); }
    const FontResolver& resolver() const { return _resolver; }

private:
    using TtfFont = _TTF_Font;
    /// The label's font and the Chinese fallback (nullptr when there is none), at one size.
    struct FontPair {
        TtfFont* primary = nullptr;
        TtfFont* fallback = nullptr;
    };
    /// A piece of a line that one font draws.
    struct Run {
        std::string text;
        TtfFont* font = nullptr;
    };

    FontPair fontsFor(const FontSpec& spec);
    /// The open face of `file` at `pixelSize`, opened on first use; nullptr when it cannot be.
    TtfFont* openFont(const FontFile& file, int pixelSize);
    std::vector<Run> runsOf(const std::string& line, const FontPair& fonts) const;
    void drawLine(Image& image, const PlacedLine& line, const FontPair& fonts) const;

    bool _ready = false;
    FontResolver _resolver;
    std::map<std::tuple<std::string, int, int>, TtfFont*> _openFonts;  // path, face, size
};

}  // namespace engine
