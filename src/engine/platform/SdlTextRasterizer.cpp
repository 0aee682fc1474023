/*
 * Renders text as a white image whose alpha is glyph coverage, and measures text in the same
 * fonts. Fonts are resolved by name through `_resolver` and cached per path, index and pixel size
 * in `_openFonts`. A second font serves code points the primary lacks. `runsOf` splits a line into
 * runs that share one font; both measuring and drawing walk those runs left to right. If
 * `TTF_Init` fails, `fontsFor` yields no fonts, so widths are zero and images stay blank.
 */
#include "engine/platform/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Rounds to whole pixels with a floor of one: 12.4 gives 12, and 0.3 gives 1.
int pixelSizeOf(const FontSpec& spec) { return std::max(1, static_cast<int>(std::lround(spec.size))); }

int advanceOf(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    // A run SDL_ttf cannot measure adds zero width rather than failing the line.
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 ? width : 0;
}

/// Lays the coverage of `glyphs` (a blended rendering) over the image with its top-left
/// corner at (x, y); what falls outside is cut off.
void layOver(Image& image, SDL_Surface* glyphs, int x, int y) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    // Clips against the image: with y = -3, a 20-row glyph surface and a 10-row image, rows 3 to
    // 12 land on image rows 0 to 9.
    const int firstRow = std::max(0, -y), lastRow = std::min(argb->h, image.height - y);
    const int firstColumn = std::max(0, -x), lastColumn = std::min(argb->w, image.width - x);
    for (int row = firstRow; row < lastRow; ++row) {
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
        for (int column = firstColumn; column < lastColumn; ++column) {
            // In ARGB8888 the top byte is alpha; colour is ignored because the image is already
            // white.
            const auto coverage = static_cast<int>(source[column] >> 24);
            uint8_t& alpha = image.rgba[(static_cast<std::size_t>(y + row) * image.width + (x + column)) * 4 + 3];
            // Lays coverage over the alpha already there, so overlapping runs never lower it: 128
            // over 128 gives 128 + 128·127/255 = 191.
            alpha = static_cast<uint8_t>(coverage + alpha * (255 - coverage) / 255);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

/// A transparent picture whose colour is already white, so that filtering at glyph edges
/// never blends in a dark colour.
Image clearWhiteImage(int width, int height) {
    Image image;
    image.width = std::max(0, width);
    image.height = std::max(0, height);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    // Every byte starts at 255, then each fourth byte (alpha) is zeroed.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    return image;
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer() {
    // `_ready` gates every font lookup and the matching `TTF_Quit`.
    _ready = TTF_Init() == 0;
    if (!_ready) log::warning(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Failed opens are cached as null and skipped here.
    for (auto& [key, font] : _openFonts)
        if (font) TTF_CloseFont(font);
    if (_ready) TTF_Quit();
}

float SdlTextRasterizer::measureWidth(const std::string& line, const FontSpec& font) {
    const FontPair fonts = fontsFor(font);
    int width = 0;
    for (const Run& run : runsOf(line, fonts)) width += advanceOf(run.font, run.text);
    return static_cast<float>(width);
}

float SdlTextRasterizer::lineHeight(const FontSpec& font) {
    const FontPair fonts = fontsFor(font);
    return fonts.primary ? static_cast<float>(TTF_FontLineSkip(fonts.primary)) : 0.0f;
}

Image SdlTextRasterizer::renderLines(const std::vector<PlacedLine>& lines, const FontSpec& font, int width,
                                     int height) {
    Image image = clearWhiteImage(width, height);
    const FontPair fonts = fontsFor(font);
    if (!fonts.primary || image.empty()) return image;
    for (const PlacedLine& line : lines) drawLine(image, line, fonts);
    return image;
}

SdlTextRasterizer::FontPair SdlTextRasterizer::fontsFor(const FontSpec& spec) {
    if (!_ready) return {};
    const int size = pixelSizeOf(spec);
    FontPair fonts;
    const FontFile file = _resolver.resolve(spec.name);
    fonts.primary = openFont(file, size);
    // A font that fails to open falls back to the default, unless the default is what failed.
    if (!fonts.primary && !(file == _resolver.defaultFont())) fonts.primary = openFont(_resolver.defaultFont(), size);
    if (const auto& chinese = _resolver.chineseFallback()) fonts.fallback = openFont(*chinese, size);
    return fonts;
}

SdlTextRasterizer::TtfFont* SdlTextRasterizer::openFont(const FontFile& file, int pixelSize) {
    const auto key = std::make_tuple(file.path, file.index, pixelSize);
    if (auto open = _openFonts.find(key); open != _openFonts.end()) return open->second;
    // SDL_ttf's point sizes are pixels at its default 72 dpi.
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
    if (!font) log::warning("cannot open font " + file.path + ": " + TTF_GetError());
    // Null is cached as well, so the same bad font is never retried or logged again.
    _openFonts.emplace(key, font);  // a failure too, so that it is reported once
    return font;
}

std::vector<SdlTextRasterizer::Run> SdlTextRasterizer::runsOf(const std::string& line, const FontPair& fonts) const {
    std::vector<Run> runs;
    if (!fonts.primary) return runs;
    for (const utf8::CodePoint& c : utf8::codePoints(line)) {
        // The label's own font wins wherever it has the glyph (spaces, digits, Latin).
        const bool useFallback = fonts.fallback && !TTF_GlyphIsProvided32(fonts.primary, c.value) &&
                                 TTF_GlyphIsProvided32(fonts.fallback, c.value);
        TTF_Font* font = useFallback ? fonts.fallback : fonts.primary;
        // A new run starts whenever the chosen font changes: "ab中c", with 中 only in the fallback,
        // gives three runs.
        if (runs.empty() || runs.back().font != font) runs.push_back({{}, font});
        runs.back().text.append(line, c.offset, c.length);
    }
    return runs;
}

void SdlTextRasterizer::drawLine(Image& image, const PlacedLine& line, const FontPair& fonts) const {
    // Runs share the primary font's baseline; each run is raised by its own ascent so that fonts
    // of different heights line up.
    const int baseline = line.top + TTF_FontAscent(fonts.primary);
    int x = line.x;
    for (const Run& run : runsOf(line.text, fonts)) {
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), kWhite)) {
            layOver(image, glyphs, x, baseline - TTF_FontAscent(run.font));
            SDL_FreeSurface(glyphs);
        }
        // Advances by the measured width, matching `measureWidth`, rather than by the rendered
        // surface's width.
        x += advanceOf(run.font, run.text);
    }
}

}  // namespace engine
