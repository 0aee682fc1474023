/*
 * Draws into a cairo ARGB32 image surface that each Canvas owns, and hands the pixels out either
 * as a PNG file or as an engine::Image of straight-alpha RGBA bytes. Every drawing step builds a
 * path on the one cairo context, sets the source through setColour, then fills or strokes. The
 * round joins and caps set in the constructor apply to every later stroke. Text picks a CJK or a
 * Latin face on each call from the bytes of its string. toImage and writePng flush the surface
 * first, so either may follow any drawing.
 */
#include "Canvas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Fonts installed with the project's packages; a missing face falls back through fontconfig.
constexpr const char* kLatinFace = "DejaVu Sans";
constexpr const char* kChineseFace = "WenQuanYi Micro Hei";

/// True when the text holds a CJK character (the Latin face has symbols such as arrows and
/// the command sign, but no Chinese).
bool hasChinese(std::string_view text) {
    // Scans bytes, not characters. Continuation bytes are 0x80 to 0xBF and so never reach the E3
    // test, which only a lead byte can pass.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // U+2E80 and above start with E2 BA or any lead byte from E3 on.
        if (lead >= 0xE3 || (lead == 0xE2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xBA))
            return true;
    }
    return false;
}

// Maps a 0 to 255 byte onto cairo's 0 to 1 range.
double channel(uint8_t value) { return value / 255.0; }

/// Cairo keeps premultiplied alpha; the engine wants it straight.
uint8_t unpremultiply(uint32_t value, uint32_t alpha) {
    // Rounds to nearest by adding half the divisor. For example, value 64 at alpha 128 gives
    // (16320 + 64) / 128 = 128. A fully transparent pixel gets zero colour.
    return static_cast<uint8_t>(alpha == 0 ? 0 : (value * 255 + alpha / 2) / alpha);
}

}  // namespace

// cairo creates the surface cleared to transparent, so undrawn pixels come out with alpha 0.
Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {
    // Round joins and caps are set once here and hold for every stroke the canvas makes.
    cairo_set_antialias(_cr, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

// The context is released before the surface it draws on.
Canvas::~Canvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

engine::Image Canvas::toImage() const {
    // Flushing makes sure all pending drawing has reached the surface memory before it is read
    // directly.
    cairo_surface_flush(_surface);
    engine::Image image{_width, _height, {}};
    image.rgba.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    // A row may be padded, so rows are stepped by the stride rather than by width * 4.
    const int stride = cairo_image_surface_get_stride(_surface);
    size_t out = 0;
    for (int y = 0; y < _height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < _width; ++x) {
            uint32_t pixel = 0;
            // ARGB32 stores each pixel as one 32-bit word: alpha in the top byte, then red, green
            // and blue. Reading the word, not single bytes, keeps the channel order right on any
            // byte order.
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);  // native-endian ARGB
            const uint32_t alpha = pixel >> 24;
            image.rgba[out++] = unpremultiply((pixel >> 16) & 0xFF, alpha);
            image.rgba[out++] = unpremultiply((pixel >> 8) & 0xFF, alpha);
            image.rgba[out++] = unpremultiply(pixel & 0xFF, alpha);
            image.rgba[out++] = static_cast<uint8_t>(alpha);
        }
    }
    return image;
}

bool Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(_surface);
    // Any cairo status other than success, such as an unwritable path, returns false.
    return cairo_surface_write_to_png(_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Canvas::setColour(Colour colour) {
    cairo_set_source_rgba(_cr, channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a));
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side. A 40 x 10 box asked for radius 8 gets 5, so
    // its ends become half circles.
    const double r = std::fmin(radius, std::fmin(w, h) / 2);
    // A new sub-path keeps the first arc from being joined by a line to the previous current
    // point. The four corners then run clockwise from the top right, in y-down coordinates.
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(_cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(_cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(_cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(_cr);
}

void Canvas::fillRoundedRect(double x, double y, double w, double h, double radius, Colour colour) {
    roundedRect(x, y, w, h, radius);
    setColour(colour);
    cairo_fill(_cr);
}

void Canvas::strokeRoundedRect(double x, double y, double w, double h, double radius, double line,
                               Colour colour) {
    roundedRect(x + line / 2, y + line / 2, w - line, h - line, radius);
    setColour(colour);
    cairo_set_line_width(_cr, line);
    cairo_stroke(_cr);
}

void Canvas::fillCircle(double cx, double cy, double radius, Colour colour) {
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, cx, cy, radius, 0, 2 * kPi);
    setColour(colour);
    cairo_fill(_cr);
}

void Canvas::strokeCircle(double cx, double cy, double radius, double line, Colour colour) {
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, cx, cy, radius, 0, 2 * kPi);
    setColour(colour);
    cairo_set_line_width(_cr, line);
    cairo_stroke(_cr);
}

// xy holds x, y pairs and must hold at least one pair. A trailing odd value is never read, because
// the loop needs both values of a pair.
void Canvas::strokeLine(std::initializer_list<double> xy, double line, Colour colour) {
    cairo_new_path(_cr);
    const double* p = xy.begin();
    cairo_move_to(_cr, p[0], p[1]);
    for (p += 2; p + 1 < xy.end(); p += 2) cairo_line_to(_cr, p[0], p[1]);
    setColour(colour);
    cairo_set_line_width(_cr, line);
    cairo_stroke(_cr);
}

void Canvas::fillGlow(double cx, double cy, double radius, Colour colour) {
    // Both colour stops share the colour and differ only in alpha, so the glow fades in opacity
    // without changing hue.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, channel(colour.r), channel(colour.g), channel(colour.b),
                                      channel(colour.a));
    cairo_pattern_add_color_stop_rgba(glow, 1, channel(colour.r), channel(colour.g), channel(colour.b), 0);
    cairo_set_source(_cr, glow);
    cairo_new_path(_cr);
    cairo_arc(_cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(_cr);
    // cairo keeps its own reference to the source, so the pattern can be released once the fill is
    // done.
    cairo_pattern_destroy(glow);
}

void Canvas::text(std::string_view utf8, double cx, double cy, double size, Colour colour, Weight weight,
                  double maxWidth) {
    // The copy provides the NUL-terminated string that cairo's text calls take.
    const std::string text(utf8);
    cairo_select_font_face(_cr, hasChinese(text) ? kChineseFace : kLatinFace, CAIRO_FONT_SLANT_NORMAL,
                           weight == Weight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(_cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(_cr, text.c_str(), &extents);
    // Shrinks the font size in proportion. Size 20 with an advance of 200 and maxWidth 100 becomes
    // size 10. The extents are measured again so the centring uses the new width.
    if (maxWidth > 0 && extents.x_advance > maxWidth) {
        cairo_set_font_size(_cr, size * maxWidth / extents.x_advance);
        cairo_text_extents(_cr, text.c_str(), &extents);
    }
    // Centred on the face's ascent and descent, not on the ink, so that words with and
    // without descenders share one baseline.
    cairo_font_extents_t font;
    cairo_font_extents(_cr, &font);
    // cairo's descent is positive below the baseline, so a baseline at cy + (ascent - descent) / 2
    // centres the span from ascent to descent on cy.
    cairo_move_to(_cr, cx - extents.x_advance / 2, cy + (font.ascent - font.descent) / 2);
    setColour(colour);
    cairo_show_text(_cr, text.c_str());
    // show_text leaves a current point behind. Clearing the path keeps the next drawing step from
    // starting there.
    cairo_new_path(_cr);
}

}  // namespace artgen
