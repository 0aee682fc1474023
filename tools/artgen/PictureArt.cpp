/*
 * Draws the pictures that are files of their own: a white spark, a falling apple, the application
 * icon and the close mark. Each one scales from the canvas unit and is drawn around the centre of
 * the canvas.
 */
#include "PictureArt.h"

#include "Glyphs.h"

namespace artgen::picture {

void spark(Canvas& c, const ArtArgs&) {
    const double mid = c.unit() / 2;
    // A wide translucent glow is drawn first. Over it goes an opaque white core of 0.45 of the
    // radius, so the spark is brightest at its middle.
    c.fillGlow(mid, mid, mid, palette::kLight.withAlpha(200));
    c.fillGlow(mid, mid, mid * 0.45, Colour{255, 255, 255, 255});
}

void fallingApple(Canvas& c, const ArtArgs&) {
    const double s = c.unit(), x = s / 2, y = s * 0.56, r = s * 0.34;
    // The stem is drawn before the body, so the body covers its lower end.
    c.strokeLine({x, y - r * 0.7, x + r * 0.15, y - r * 1.25}, r * 0.16, Colour{124, 86, 60});
    const Colour skin{214, 48, 52};
    // The body is made of three overlapping circles: two side lobes, each 0.28 r from the centre,
    // and a slightly larger circle 0.12 r lower.
    c.fillCircle(x - r * 0.28, y, r * 0.8, skin);
    c.fillCircle(x + r * 0.28, y, r * 0.8, skin);
    c.fillCircle(x, y + r * 0.12, r * 0.82, skin);
    c.fillCircle(x - r * 0.38, y - r * 0.3, r * 0.2, palette::kLight.withAlpha(170));
    c.fillCircle(x + r * 0.45, y - r * 1.1, r * 0.26, Colour{84, 174, 98});
}

void appIcon(Canvas& c, const ArtArgs&) {
    const double s = c.unit();
    cairo_t* cr = c.cr();
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, s, s);
    cairo_pattern_add_color_stop_rgb(fill, 0, 76 / 255.0, 118 / 255.0, 240 / 255.0);
    cairo_pattern_add_color_stop_rgb(fill, 1, 142 / 255.0, 108 / 255.0, 239 / 255.0);
    c.roundedRect(0, 0, s, s, s * 0.22);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // Two chevrons at 0.3 and 0.7 of the side face each other. The slash between them runs from
    // upper right to lower left.
    glyph::chevronLeft(c, s * 0.3, s / 2, s * 0.42, palette::kLight);
    glyph::chevronRight(c, s * 0.7, s / 2, s * 0.42, palette::kLight);
    c.strokeLine({s * 0.56, s * 0.3, s * 0.44, s * 0.7}, s * 0.05, palette::kLight);
}

void closeMark(Canvas& c, const ArtArgs&) {
    const double s = c.unit(), mid = s / 2;
    c.fillCircle(mid, mid, mid * 0.94, palette::kSurfaceHigh.withAlpha(230));
    glyph::cross(c, mid, mid, s * 0.56, palette::kLight);
}

}  // namespace artgen::picture
