/*
 * Draws the score screen's apple tree as separate layers and apples, each placed through a
 * TreeFrame that turns design units, an offset from the trunk and a height above the ground, into
 * canvas pixels. treeLayer and apple choose what to draw from the ArtArgs number. Because every
 * piece is drawn on the full tree canvas through the same frame, the pieces line up when stacked
 * at one origin.
 */
#include "HonorArt.h"

#include <array>
#include <numbers>
#include <span>

namespace artgen::honor {

namespace {

/// The tree is laid out in units of the small canvas (740 pixels high) and stands at 70 % of
/// the canvas width, so that the scores at the left stay clear of it.
struct TreeFrame {
    double k, trunkX, ground;
    // k turns design units into pixels: on 1000 x 740, k = 1 and the trunk stands at x = 700; on
    // 1900 x 1240, k ≈ 1.68 and the trunk stands at x = 1330.
    explicit TreeFrame(Canvas& c) : k(c.height() / 740.0), trunkX(c.width() * 0.70), ground(c.height()) {}
    double x(double dx) const { return trunkX + dx * k; }
    // Heights count upward from the canvas bottom, so they are subtracted from it.
    double y(double height) const { return ground - height * k; }
    double len(double l) const { return l * k; }
};

struct Blob {
    double dx, height, radius;
};

constexpr Colour kGround{58, 112, 72};
constexpr Colour kBark{124, 86, 60};
constexpr std::array<Colour, 3> kFoliage{{{40, 118, 70}, {58, 146, 84}, {84, 174, 98}}};

constexpr Blob kBack[] = {{0, 520, 200}, {-150, 430, 130}, {160, 440, 130}};
constexpr Blob kMiddle[] = {{-90, 560, 140}, {100, 570, 140}, {0, 640, 95}};
constexpr Blob kFront[] = {{-170, 400, 95}, {175, 410, 95}, {0, 430, 120}};
constexpr Blob kGlints[] = {{-120, 600, 18}, {60, 660, 14}, {150, 560, 16}, {-210, 450, 12}, {30, 470, 15}};

constexpr std::array<Blob, 10> kApples{{
    {-150, 480, 26}, {40, 540, 26}, {170, 470, 26}, {-60, 400, 26}, {-220, 400, 26},
    {110, 620, 26}, {-90, 640, 26}, {215, 530, 26}, {10, 700, 24}, {80, 380, 38},
}};

void blobs(Canvas& c, const TreeFrame& t, std::span<const Blob> list, Colour colour) {
    for (const Blob& b : list) c.fillCircle(t.x(b.dx), t.y(b.height), t.len(b.radius), colour);
}

void ground(Canvas& c, const TreeFrame& t) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The ground is a unit circle scaled to an ellipse 300 by 58 units, centred 14 units below the
    // bottom edge so that only its top shows. The path keeps its device coordinates after the
    // restore, so the fill is not stretched by the scale.
    cairo_translate(cr, t.trunkX, t.ground + t.len(14));
    cairo_scale(cr, t.len(300), t.len(58));
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    c.setColour(kGround);
    cairo_fill(cr);
}

void trunk(Canvas& c, const TreeFrame& t) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, t.x(-32), t.y(0));
    // The trunk narrows from 64 units wide at the ground to 32 units at a height of 400.
    cairo_curve_to(cr, t.x(-20), t.y(120), t.x(-18), t.y(260), t.x(-16), t.y(400));
    cairo_line_to(cr, t.x(16), t.y(400));
    cairo_curve_to(cr, t.x(18), t.y(260), t.x(20), t.y(120), t.x(32), t.y(0));
    cairo_close_path(cr);
    c.setColour(kBark);
    cairo_fill(cr);
    // Two branches leave the trunk at heights of 250 and 290, reaching out to the left and to the
    // right.
    c.strokeLine({t.x(-4), t.y(250), t.x(-70), t.y(330), t.x(-125), t.y(390)}, t.len(16), kBark);
    c.strokeLine({t.x(4), t.y(290), t.x(70), t.y(370), t.x(115), t.y(430)}, t.len(14), kBark);
}

void appleAt(Canvas& c, const TreeFrame& t, const Blob& b, bool golden) {
    const double x = t.x(b.dx), y = t.y(b.height), r = t.len(b.radius);
    // Only the golden apple gets a glow, drawn first at 1.9 times its radius so that it lies
    // behind the fruit.
    if (golden) c.fillGlow(x, y, r * 1.9, palette::kGold.withAlpha(150));
    const Colour skin = golden ? palette::kGold : Colour{214, 48, 52};
    c.strokeLine({x, y - r * 0.7, x + r * 0.15, y - r * 1.3}, r * 0.16, kBark);
    // Three overlapping circles form the body, with a highlight and a leaf on top of them.
    c.fillCircle(x - r * 0.28, y, r * 0.8, skin);
    c.fillCircle(x + r * 0.28, y, r * 0.8, skin);
    c.fillCircle(x, y + r * 0.12, r * 0.82, skin);
    c.fillCircle(x - r * 0.38, y - r * 0.3, r * 0.2, palette::kLight.withAlpha(170));
    c.fillCircle(x + r * 0.45, y - r * 1.12, r * 0.28, kFoliage[2]);
}

}  // namespace

void treeLayer(Canvas& c, const ArtArgs& args) {
    const TreeFrame t(c);
    switch (args.number) {
        case 1: ground(c, t); break;
        case 2: trunk(c, t); break;
        case 3: blobs(c, t, kBack, kFoliage[0]); break;
        case 4: blobs(c, t, kMiddle, kFoliage[1]); break;
        case 5: blobs(c, t, kFront, kFoliage[2]); break;
        // Any number other than 1 … 5 draws the highlights.
        default: blobs(c, t, kGlints, Colour{150, 214, 140, 170}); break;
    }
}

void apple(Canvas& c, const ArtArgs& args) {
    const TreeFrame t(c);
    // Apple 10 uses the last entry, the larger 38-unit blob, and it is the only golden one.
    const auto index = static_cast<size_t>((args.number - 1) % 10);
    appleAt(c, t, kApples[index], args.number == 10);
}

}  // namespace artgen::honor
