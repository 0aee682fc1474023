/*
 * Draws the frames of the lesson list rows: a lesson picture in its chapter's colour with the
 * lesson number on it, a row chevron, a green done mark and a round-ended preview button. Each
 * function fills the canvas it is given, scaled from that canvas's width, height or unit, and
 * reads only the numbers in ArtArgs that it needs.
 */
#include "ListArt.h"

#include <string>

#include "Glyphs.h"

namespace artgen::list {

void lessonPicture(Canvas& c, const ArtArgs& args) {
    const double w = c.width(), h = c.height(), r = h * 0.14;
    const Colour colour = palette::chapterColour(args.number);
    cairo_t* cr = c.cr();
    // The gradient runs diagonally from the top-left to the bottom-right corner, from the chapter
    // colour shaded by 0.08 to the same colour shaded by -0.35.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, w, h);
    const Colour from = colour.shaded(0.08), to = colour.shaded(-0.35);
    cairo_pattern_add_color_stop_rgb(fill, 0, from.r / 255.0, from.g / 255.0, from.b / 255.0);
    cairo_pattern_add_color_stop_rgb(fill, 1, to.r / 255.0, to.g / 255.0, to.b / 255.0);
    c.roundedRect(0, 0, w, h, r);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    // The chapter glyph sits right of centre at 0.74 of the width and is translucent, so the
    // lesson number drawn next on the left stands out over it.
    glyph::forChapter(args.number)(c, w * 0.74, h * 0.5, h * 0.78, palette::kLight.withAlpha(110));
    c.text(std::to_string(args.second), w * 0.3, h * 0.5, h * 0.56, palette::kLight, Weight::Bold, w * 0.46);
}

void rowArrow(Canvas& c, const ArtArgs&) {
    const double h = c.height();
    glyph::chevronRight(c, c.width() / 2.0, h / 2, h * 0.9, palette::kMuted);
}

void doneMark(Canvas& c, const ArtArgs&) {
    const double s = c.unit(), mid = s / 2;
    c.fillCircle(mid, mid, mid * 0.94, palette::kGreen);
    glyph::check(c, mid, mid, s * 0.62, palette::kLight);
}

void previewButton(Canvas& c, const ArtArgs&) {
    const double w = c.width(), h = c.height();
    c.fillRoundedRect(0, 0, w, h, h / 2, palette::kSky);
    // The play triangle's centre is moved right of the button's middle by 0.04 of its height.
    glyph::play(c, w / 2 + h * 0.04, h / 2, h * 0.62, palette::kLight);
}

}  // namespace artgen::list
