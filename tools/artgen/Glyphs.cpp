/*
 * Draws flat line icons into a Canvas, each centred on (cx, cy) within a square of side s. Most
 * glyphs are laid out on a 24-unit Grid, so their coordinates and stroke weights are written in
 * grid units and scale with s. The helpers line, polygon, box, ring, dot and ellipseArc turn those
 * units into cairo paths and strokes on the canvas's context. Each drawer starts its own path and
 * sets its own colour, so glyphs can be drawn one after another on one canvas in any order.
 * forChapter picks one of nine subject glyphs by chapter number, and handShape only builds a path,
 * which pointingHand fills.
 */
#include "Glyphs.h"

#include <array>
#include <cmath>
#include <numbers>

namespace artgen::glyph {

namespace {

constexpr double kPi = std::numbers::pi;

/// A 24 x 24 drawing grid laid over the glyph's box, the way icon sets are drawn.
struct Grid {
    double left, top, unit;
    // For cx 100, cy 100 and s 48, left and top are 76 and unit is 2, so grid point 12 lands on
    // 100, the centre.
    Grid(double cx, double cy, double s) : left(cx - s / 2), top(cy - s / 2), unit(s / 24) {}
    double x(double gx) const { return left + gx * unit; }
    double y(double gy) const { return top + gy * unit; }
    double len(double g) const { return g * unit; }
};

// points are x, y pairs in grid units, and weight is in grid units too. The default of 2 is s / 12
// pixels wide.
void line(Canvas& c, const Grid& g, std::initializer_list<double> points, Colour colour, double weight = 2) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    const double* p = points.begin();
    cairo_move_to(cr, g.x(p[0]), g.y(p[1]));
    for (p += 2; p + 1 < points.end(); p += 2) cairo_line_to(cr, g.x(p[0]), g.y(p[1]));
    c.setColour(colour);
    cairo_set_line_width(cr, g.len(weight));
    cairo_stroke(cr);
}

void polygon(Canvas& c, const Grid& g, std::initializer_list<double> points, Colour colour) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    const double* p = points.begin();
    cairo_move_to(cr, g.x(p[0]), g.y(p[1]));
    for (p += 2; p + 1 < points.end(); p += 2) cairo_line_to(cr, g.x(p[0]), g.y(p[1]));
    cairo_close_path(cr);
    c.setColour(colour);
    // Fills and then strokes the same path with a one-unit line. This grows the shape by half a
    // unit all round and, with the round joins, softens its corners.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, g.len(1));  // rounds the corners a little
    cairo_stroke(cr);
}

void box(Canvas& c, const Grid& g, double x, double y, double w, double h, double r, Colour colour,
         double weight = 2) {
    // Moves the box out by half the weight and grows it by one weight, which strokeRoundedRect
    // then insets again, so the stroke's centre line lands on the grid box. For x 3, w 18 and
    // weight 2, the box starts at grid 2, is 20 wide, and the path runs from 3 to 21.
    c.strokeRoundedRect(g.x(x) - g.len(weight) / 2, g.y(y) - g.len(weight) / 2, g.len(w + weight),
                        g.len(h + weight), g.len(r), g.len(weight), colour);
}

void filledBox(Canvas& c, const Grid& g, double x, double y, double w, double h, double r, Colour colour) {
    c.fillRoundedRect(g.x(x), g.y(y), g.len(w), g.len(h), g.len(r), colour);
}

void ring(Canvas& c, const Grid& g, double x, double y, double r, Colour colour, double weight = 2) {
    c.strokeCircle(g.x(x), g.y(y), g.len(r), g.len(weight), colour);
}

void dot(Canvas& c, const Grid& g, double x, double y, double r, Colour colour) {
    c.fillCircle(g.x(x), g.y(y), g.len(r), colour);
}

/// An ellipse outline (or an arc of it, angles in radians) with an even stroke.
void ellipseArc(Canvas& c, const Grid& g, double x, double y, double rx, double ry, double from, double to,
                Colour colour) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The scale applies only while the path is built. Restoring before the stroke keeps the line
    // width unscaled, so the outline is even all round and not thicker at the ends of the long
    // axis.
    cairo_save(cr);
    cairo_translate(cr, g.x(x), g.y(y));
    cairo_scale(cr, g.len(rx), g.len(ry));
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
    c.setColour(colour);
    cairo_set_line_width(cr, g.len(2));
    cairo_stroke(cr);
}

}  // namespace

void wrench(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The jaw: a thick ring open toward the top right.
    cairo_arc(cr, g.x(15.5), g.y(8.5), g.len(4.2), 0.1 * kPi, 1.45 * kPi);
    c.setColour(colour);
    cairo_set_line_width(cr, g.len(3));
    cairo_stroke(cr);
    // The handle runs from just below the jaw down to the bottom left, drawn heavier than the jaw.
    line(c, g, {12.6, 11.4, 4.5, 19.5}, colour, 3.4);
}

void rocket(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, g.x(12), g.y(2.5));
    // The body is two mirrored curves meeting at the nose, closed across the base at y 16.
    cairo_curve_to(cr, g.x(17), g.y(6), g.x(16.5), g.y(12), g.x(15.5), g.y(16));
    cairo_line_to(cr, g.x(8.5), g.y(16));
    cairo_curve_to(cr, g.x(7.5), g.y(12), g.x(7), g.y(6), g.x(12), g.y(2.5));
    cairo_close_path(cr);
    c.setColour(colour);
    cairo_set_line_width(cr, g.len(2));
    cairo_stroke(cr);
    dot(c, g, 12, 9, 1.8, colour);
    // The two fins are mirror images about x 12, and the last line is the exhaust below the body.
    line(c, g, {8.4, 12.5, 5, 16.5, 5, 18.5, 8.8, 16.5}, colour);
    line(c, g, {15.6, 12.5, 19, 16.5, 19, 18.5, 15.2, 16.5}, colour);
    line(c, g, {12, 18.5, 12, 21.5}, colour);
}

void layoutGrid(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    box(c, g, 3, 4, 18, 16, 2.5, colour);
    line(c, g, {3, 9, 21, 9}, colour);
    line(c, g, {9.5, 9, 9.5, 20}, colour);
    filledBox(c, g, 12, 11.5, 6.5, 2, 1, colour);
    filledBox(c, g, 12, 15.5, 4.5, 2, 1, colour);
}

void toggles(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    box(c, g, 3, 4, 18, 7, 3.5, colour);
    dot(c, g, 17.5, 7.5, 2.2, colour);
    box(c, g, 3, 13, 18, 7, 3.5, colour);
    dot(c, g, 6.5, 16.5, 2.2, colour);
}

void database(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // Only the top disk is a full ellipse. The middle and bottom ones draw from 0 to π, which with
    // y down is their lower half, the visible front edge.
    ellipseArc(c, g, 12, 6, 7.5, 2.8, 0, 2 * kPi, colour);
    ellipseArc(c, g, 12, 12, 7.5, 2.8, 0, kPi, colour);
    ellipseArc(c, g, 12, 18, 7.5, 2.8, 0, kPi, colour);
    line(c, g, {4.5, 6, 4.5, 18}, colour);
    line(c, g, {19.5, 6, 19.5, 18}, colour);
}

void globe(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    ring(c, g, 12, 12, 9, colour);
    // A narrow ellipse over the full height stands for the meridians. The latitude lines are
    // thinner than the equator.
    ellipseArc(c, g, 12, 12, 4, 9, 0, 2 * kPi, colour);
    line(c, g, {3, 12, 21, 12}, colour);
    line(c, g, {4.5, 7.5, 19.5, 7.5}, colour, 1.6);
    line(c, g, {4.5, 16.5, 19.5, 16.5}, colour, 1.6);
}

void threads(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // Three lanes running side by side, each at its own pace.
    line(c, g, {3, 6, 17, 6}, colour);
    line(c, g, {14, 3, 17, 6, 14, 9}, colour);
    line(c, g, {3, 12, 12, 12}, colour);
    line(c, g, {9, 9, 12, 12, 9, 15}, colour);
    line(c, g, {3, 18, 20.5, 18}, colour);
    line(c, g, {17.5, 15, 20.5, 18, 17.5, 21}, colour);
}

void filmPlay(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    box(c, g, 2.5, 5, 19, 14, 3, colour);
    // The play triangle is filled, and centred in the frame at y 12.
    polygon(c, g, {10, 8.8, 10, 15.2, 15.5, 12}, colour);
}

void bug(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // The body is an ellipse below the round head, split by a thin centre line, with three legs on
    // each side mirrored about x 12.
    ellipseArc(c, g, 12, 14.5, 5, 6, 0, 2 * kPi, colour);
    dot(c, g, 12, 6.2, 2.6, colour);
    line(c, g, {12, 10, 12, 20}, colour, 1.6);
    line(c, g, {7.3, 11.5, 4, 9}, colour);
    line(c, g, {7, 15, 3.5, 15}, colour);
    line(c, g, {7.6, 18.5, 4.5, 21}, colour);
    line(c, g, {16.7, 11.5, 20, 9}, colour);
    line(c, g, {17, 15, 20.5, 15}, colour);
    line(c, g, {16.4, 18.5, 19.5, 21}, colour);
}

Glyph forChapter(int chapter) {
    // The order matches palette::kChapter: tools, first app, layout, controls, data, network,
    // threads, media, debugging and release.
    static constexpr std::array<Glyph, 9> kSubjects{wrench,  rocket,  layoutGrid, toggles, database,
                                                    globe,   threads, filmPlay,   bug};
    // Chapters 1 to 9 map to indices 0 to 8. Chapter 10 wraps to the wrench and chapter 0 to the
    // bug. The sum stays non-negative only for chapters from -8 up.
    return kSubjects[static_cast<unsigned>((chapter - 1 + 9) % 9)];
}

void bulb(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The arc from 0.78π to 2.22π passes over the top, making the dome. Its two ends then run down
    // to a narrow neck at y 16.5.
    cairo_arc(cr, g.x(12), g.y(9.5), g.len(6.5), 0.78 * kPi, 2.22 * kPi);
    cairo_line_to(cr, g.x(14.5), g.y(16.5));
    cairo_line_to(cr, g.x(9.5), g.y(16.5));
    cairo_close_path(cr);
    c.setColour(colour);
    cairo_set_line_width(cr, g.len(2));
    cairo_stroke(cr);
    // The two short lines under the bulb form its screw base, the lower one narrower.
    line(c, g, {9.5, 19.5, 14.5, 19.5}, colour);
    line(c, g, {10.5, 22, 13.5, 22}, colour);
}

void news(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    box(c, g, 3, 4, 18, 16, 2.5, colour);
    // A filled picture block sits at the top left, with short text lines beside it and two lines
    // below.
    filledBox(c, g, 6, 7, 6, 5, 1, colour);
    line(c, g, {14.5, 8, 18, 8}, colour, 1.8);
    line(c, g, {14.5, 11, 18, 11}, colour, 1.8);
    line(c, g, {6, 15, 18, 15}, colour, 1.8);
    line(c, g, {6, 17.6, 14, 17.6}, colour, 1.8);
}

void appGrid(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    filledBox(c, g, 3.5, 3.5, 7.5, 7.5, 2.2, colour);
    filledBox(c, g, 13, 3.5, 7.5, 7.5, 2.2, colour);
    filledBox(c, g, 3.5, 13, 7.5, 7.5, 2.2, colour);
    // The fourth tile is drawn at 55% of the colour's alpha. For alpha 255 that is 140.
    filledBox(c, g, 13, 13, 7.5, 7.5, 2.2, colour.withAlpha(static_cast<uint8_t>(colour.a * 0.55)));
}

void heart(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, g.x(12), g.y(20.5));
    // Four curves trace the outline from the bottom tip up the left lobe, into the notch at 12,
    // 7.6, over the right lobe and back to the tip. The shape is filled, not stroked.
    cairo_curve_to(cr, g.x(5), g.y(15.5), g.x(2), g.y(11.5), g.x(3.6), g.y(7.5));
    cairo_curve_to(cr, g.x(5.4), g.y(3.6), g.x(10.4), g.y(3.6), g.x(12), g.y(7.6));
    cairo_curve_to(cr, g.x(13.6), g.y(3.6), g.x(18.6), g.y(3.6), g.x(20.4), g.y(7.5));
    cairo_curve_to(cr, g.x(22), g.y(11.5), g.x(19), g.y(15.5), g.x(12), g.y(20.5));
    cairo_close_path(cr);
    c.setColour(colour);
    cairo_fill(cr);
}

void trophy(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, g.x(7), g.y(3.5));
    cairo_line_to(cr, g.x(17), g.y(3.5));
    cairo_line_to(cr, g.x(17), g.y(8));
    // The cup is a flat rim at y 3.5 with curved sides meeting under it at 12, 14. It is filled,
    // and the handles, stem and base are added after it.
    cairo_curve_to(cr, g.x(17), g.y(12), g.x(15), g.y(14), g.x(12), g.y(14));
    cairo_curve_to(cr, g.x(9), g.y(14), g.x(7), g.y(12), g.x(7), g.y(8));
    cairo_close_path(cr);
    c.setColour(colour);
    cairo_fill(cr);
    line(c, g, {7, 5.5, 3.8, 5.5, 3.8, 8, 7.5, 11}, colour, 1.8);
    line(c, g, {17, 5.5, 20.2, 5.5, 20.2, 8, 16.5, 11}, colour, 1.8);
    line(c, g, {12, 14, 12, 18}, colour, 2.2);
    filledBox(c, g, 7.5, 18, 9, 3, 1, colour);
}

void checklist(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    box(c, g, 4.5, 3.5, 15, 18, 2.5, colour);
    // Each row is a tick followed by a text line.
    line(c, g, {7.5, 9.5, 9, 11, 11.5, 8}, colour, 1.8);
    line(c, g, {13.5, 9.5, 17, 9.5}, colour, 1.8);
    line(c, g, {7.5, 15.5, 9, 17, 11.5, 14}, colour, 1.8);
    line(c, g, {13.5, 15.5, 17, 15.5}, colour, 1.8);
}

void exitDoor(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // The open frame of the door is one three-sided line. The arrow leaves through its open right
    // side.
    line(c, g, {13, 4, 5, 4, 5, 20, 13, 20}, colour);
    line(c, g, {10, 12, 20.5, 12}, colour);
    line(c, g, {17, 8.5, 20.5, 12, 17, 15.5}, colour);
}

void share(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // The tray is open at the top between x 8.5 and 15.5, and the upward arrow rises through that
    // gap.
    line(c, g, {8.5, 10, 5, 10, 5, 21, 19, 21, 19, 10, 15.5, 10}, colour);
    line(c, g, {12, 15, 12, 2.5}, colour);
    line(c, g, {8.5, 6, 12, 2.5, 15.5, 6}, colour);
}

void subtitlesOn(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    cairo_t* cr = c.cr();
    // Uses the canvas's roundedRect directly rather than box, so the path itself, and with it the
    // stroke's centre line, sits on the grid box 3, 4, 18, 13.
    c.roundedRect(g.x(3), g.y(4), g.len(18), g.len(13), g.len(3.5));
    c.setColour(colour);
    cairo_set_line_width(cr, g.len(2));
    cairo_stroke(cr);
    // The speech tail hangs below the bubble's bottom edge at y 17, and the two lines inside stand
    // for text.
    polygon(c, g, {8, 16.5, 7, 21, 12.5, 16.5}, colour);
    line(c, g, {7, 9, 17, 9}, colour, 1.8);
    line(c, g, {7, 12.5, 13.5, 12.5}, colour, 1.8);
}

void subtitlesOff(Canvas& c, double cx, double cy, double s, Colour colour) {
    // The crossed-out form is the normal glyph at 45% alpha (255 gives 114), with a full-strength
    // slash over it.
    subtitlesOn(c, cx, cy, s, colour.withAlpha(static_cast<uint8_t>(colour.a * 0.45)));
    const Grid g(cx, cy, s);
    line(c, g, {3.5, 3, 20.5, 21}, colour, 2.2);
}

void pointingHand(Canvas& c, double cx, double cy, double s, Colour colour) {
    // The hand keeps the proportions of its 20 x 26 grid. For s 52, the height is 47.84 and the
    // width is 36.8, centred on (cx, cy).
    const double h = s * 0.92;
    const double w = h * 20 / 26;
    handShape(c, cx - w / 2, cy - h / 2, w, h);
    c.setColour(colour);
    // handShape leaves only a path, so the fill happens here.
    cairo_fill(c.cr());
}

void handShape(Canvas& c, double x, double y, double w, double h) {
    // Drawn on a 20 x 26 grid: the index finger up at the left, so that its tip sits near
    // (0.12, 0.06) of the box, the other fingers folded onto the palm.
    const double u = w / 20, v = h / 26;
    const auto part = [&](double gx, double gy, double gw, double gh, double r) {
        c.roundedRect(x + gx * u, y + gy * v, gw * u, gh * v, r * u);
    };
    // Every part is a separate rounded rectangle drawn in the same direction, so where they
    // overlap cairo's default winding fill paints solid rather than leaving holes.
    cairo_new_path(c.cr());
    part(0.8, 0.8, 4.6, 15.2, 2.3);
    part(5.0, 8.2, 4.4, 7.8, 2.2);
    part(9.0, 9.2, 4.2, 7.2, 2.1);
    part(12.8, 10.6, 3.8, 6.2, 1.9);
    part(14.2, 14.4, 5.2, 5.2, 2.6);
    // The wide last part is the palm, overlapping the bottoms of all the fingers and the thumb.
    part(0.8, 12.5, 16.4, 12.7, 4);
}

void eye(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, g.x(2), g.y(12));
    // Two mirrored curves between the corners at x 2 and x 22 make the almond outline. The filled
    // dot is the pupil.
    cairo_curve_to(cr, g.x(6), g.y(5), g.x(18), g.y(5), g.x(22), g.y(12));
    cairo_curve_to(cr, g.x(18), g.y(19), g.x(6), g.y(19), g.x(2), g.y(12));
    cairo_close_path(cr);
    c.setColour(colour);
    cairo_set_line_width(cr, g.len(2));
    cairo_stroke(cr);
    dot(c, g, 12, 12, 3.4, colour);
}

void questionMail(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    box(c, g, 2.5, 5.5, 19, 13, 2.5, colour);
    // The flap is a V from near the top corners down to the middle.
    line(c, g, {3.5, 7, 12, 13, 20.5, 7}, colour);
}

void chevronLeft(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // The three chevrons share a weight of 2.6 grid units, heavier than the default stroke.
    line(c, g, {15, 4.5, 7.5, 12, 15, 19.5}, colour, 2.6);
}

void chevronRight(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    line(c, g, {9, 4.5, 16.5, 12, 9, 19.5}, colour, 2.6);
}

void chevronDown(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    line(c, g, {5, 9, 12, 16, 19, 9}, colour, 2.6);
}

void check(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // The short stroke comes down to 9.5, 17.5, then the long one rises to the top right.
    line(c, g, {4.5, 12.5, 9.5, 17.5, 19.5, 6.5}, colour, 3);
}

void play(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // Filled through polygon, so the corners come out slightly rounded.
    polygon(c, g, {8, 4.5, 8, 19.5, 20, 12}, colour);
}

void home(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // The roof, the walls and the door are three separate polylines. The door is drawn a little
    // thinner.
    line(c, g, {2.5, 12, 12, 3.5, 21.5, 12}, colour, 2.2);
    line(c, g, {5.5, 9.5, 5.5, 20.5, 18.5, 20.5, 18.5, 9.5}, colour, 2.2);
    line(c, g, {10, 20.5, 10, 14.5, 14, 14.5, 14, 20.5}, colour, 2);
}

void cross(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    line(c, g, {6, 6, 18, 18}, colour, 2.6);
    line(c, g, {18, 6, 6, 18}, colour, 2.6);
}

void arrowLeft(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    // Each arrow is a shaft plus a separate two-segment head meeting it at its tip.
    line(c, g, {20, 12, 4.5, 12}, colour, 2.6);
    line(c, g, {10.5, 6, 4.5, 12, 10.5, 18}, colour, 2.6);
}

void arrowRight(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    line(c, g, {4, 12, 19.5, 12}, colour, 2.6);
    line(c, g, {13.5, 6, 19.5, 12, 13.5, 18}, colour, 2.6);
}

void arrowDown(Canvas& c, double cx, double cy, double s, Colour colour) {
    const Grid g(cx, cy, s);
    line(c, g, {12, 4, 12, 19.5}, colour, 2.6);
    line(c, g, {6, 13.5, 12, 19.5, 18, 13.5}, colour, 2.6);
}

// Unlike the grid glyphs, the star works in pixels. inner is the inner radius as a fraction of the
// outer one, so 0.5 puts the inner corners halfway in.
void star(Canvas& c, double cx, double cy, double s, Colour colour, double inner) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    const double outer = s / 2;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : outer * inner;
        // Starting at -π/2 puts the first point straight up. The ten steps of π/5 (36°) alternate
        // outer tips and inner corners.
        const double angle = -kPi / 2 + i * kPi / 5;
        // Lowered a little so that the star looks centred in its box.
        const double x = cx + r * std::cos(angle);
        const double y = cy + outer * 0.08 + r * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    c.setColour(colour);
    cairo_fill_preserve(cr);
    // Stroking the filled path at 4% of s rounds the five tips.
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
}

}  // namespace artgen::glyph
