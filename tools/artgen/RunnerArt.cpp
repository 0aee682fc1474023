/*
 * Draws the frames the runner names itself. Several of them use fixed design coordinates on a
 * canvas 750 high, and fromDesignY turns a design y, which counts up from the bottom, into a
 * canvas y. progressStage fills its bar according to the frame number over 13 stages, and spinner
 * chooses between two drawings by number. The remaining functions draw one fixed frame each.
 */
#include "RunnerArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Glyphs.h"

namespace artgen::runner {

namespace {

// fromDesignY flips y against this height. For example, design y 420 becomes canvas y 330, which
// is then used as a rectangle's top.
constexpr double kDesignHeight = 750;
constexpr int kProgressStages = 13;
constexpr Colour kCaret{62, 124, 240};
constexpr Colour kToolbar{236, 237, 240};
constexpr Colour kHud{30, 34, 40, 225};

/// Canvas y of a design y (the design space counts upward from the bottom).
double fromDesignY(double y) { return kDesignHeight - y; }

}  // namespace

void progressStage(Canvas& c, const ArtArgs& args) {
    // A download panel in the middle of the screen, one step fuller per frame.
    const double x = 437, y = fromDesignY(420), w = 460, h = 92;
    // The share is number / 13: 13 fills the whole track, and 0 leaves only the minimum stub drawn
    // below.
    const double share = static_cast<double>(args.number) / kProgressStages;
    c.fillRoundedRect(x, y, w, h, 14, kHud);
    const double trackX = x + 28, trackY = y + 58, trackW = w - 56, trackH = 10;
    c.fillRoundedRect(trackX, trackY, trackW, trackH, trackH / 2, palette::kSurfaceHigh);
    // fmax keeps the fill at least as wide as the track's height, so its rounded ends still form a
    // full circle when the share is small or zero.
    c.fillRoundedRect(trackX, trackY, std::fmax(trackH, trackW * share), trackH, trackH / 2, palette::kSky);
    // Integer division rounds down, so frame 1 shows "7%" (100 / 13) and frame 13 shows "100%".
    c.text(std::to_string(args.number * 100 / kProgressStages) + "%", x + w / 2, y + 30, 22, palette::kLight);
}

void caret(Canvas& c, const ArtArgs&) {
    c.fillRoundedRect(0, 0, c.width(), c.height(), c.width() / 2.0, kCaret);
}

void slidingPanel(Canvas& c, const ArtArgs&) {
    const double x = 780, y = fromDesignY(670), w = 500, h = 360, row = 52;
    c.fillRoundedRect(x, y, w, h, 12, palette::kInk.withAlpha(60));
    c.fillRoundedRect(x + 2, y, w - 4, h - 4, 12, {250, 250, 251});
    for (int i = 0; i < 6; ++i) {
        const double top = y + 20 + i * row;
        // Only row 1 gets the blue highlight. Its icon and bar are light, while the other rows use
        // muted bars and a chapter-colour square.
        if (i == 1) c.fillRoundedRect(x + 12, top - 6, w - 24, row - 8, 8, palette::kBlue);
        const Colour ink = i == 1 ? palette::kLight : palette::kMuted;
        c.fillRoundedRect(x + 30, top + 8, 22, 22, 5, i == 1 ? palette::kLight : palette::chapterColour(i + 1));
        // Bar lengths vary from row to row: 180, 233, 286, 199, 252 and 305 for rows 0 to 5.
        c.fillRoundedRect(x + 70, top + 14, 180 + (i * 53) % 140, 10, 5, ink);
    }
}

void toolbarMask(Canvas& c, const ArtArgs&) {
    const double h = 80;
    // A corner radius of 0 gives a plain rectangle. The 2-pixel rule centred at y 79 covers 78 to
    // 80, the bottom edge of the bar.
    c.fillRoundedRect(0, 0, c.width(), h, 0, kToolbar);
    c.strokeLine({0, h - 1, static_cast<double>(c.width()), h - 1}, 2, palette::kInk.withAlpha(50));
    const Colour lights[] = {palette::kRed, palette::kYellow, palette::kGreen};
    // The three coloured dots sit at x 30, 56 and 82, at the bar's mid-height.
    for (int i = 0; i < 3; ++i) c.fillCircle(30 + i * 26, h / 2, 8, lights[i]);
}

void buildActivity(Canvas& c, const ArtArgs&) {
    // Around the build bar that runs from design (344, 588), 465 units long.
    const double x = 330, y = fromDesignY(622), w = 493, h = 42;
    c.fillRoundedRect(x, y, w, h, 8, {40, 44, 52, 240});
    c.strokeRoundedRect(x, y, w, h, 8, 1.5, palette::kMuted.withAlpha(120));
}

void buildSucceeded(Canvas& c, const ArtArgs&) {
    // The 300 x 240 notice is centred on whatever canvas size the frame has.
    const double w = 300, h = 240, x = (c.width() - w) / 2, y = (c.height() - h) / 2;
    c.fillRoundedRect(x, y, w, h, 28, kHud);
    c.fillCircle(x + w / 2, y + 92, 52, palette::kGreen);
    glyph::check(c, x + w / 2, y + 92, 64, palette::kLight);
    c.text("Build Succeeded", x + w / 2, y + 188, 26, palette::kLight, Weight::Bold, w - 30);
}

void movingStar(Canvas& c, const ArtArgs&) {
    const double s = c.unit(), mid = s / 2;
    c.fillGlow(mid, mid, mid, palette::kYellow.withAlpha(140));
    glyph::star(c, mid, mid, s * 0.7, palette::kYellow);
}

void spinner(Canvas& c, const ArtArgs& args) {
    const double s = c.unit(), mid = s / 2;
    cairo_t* cr = c.cr();
    // Number 2 strokes an open three-quarter arc from angle 0 to 1.5 pi. Any other number draws
    // the ticked wheel.
    if (args.number == 2) {
        cairo_new_path(cr);
        cairo_arc(cr, mid, mid, mid * 0.78, 0, 1.5 * std::numbers::pi);
        c.setColour(palette::kSky);
        cairo_set_line_width(cr, s * 0.12);
        cairo_stroke(cr);
        return;
    }
    constexpr int kTicks = 12;
    for (int i = 0; i < kTicks; ++i) {
        // Twelve ticks are spaced 30 degrees apart, each running from 0.45 to 0.85 of the radius.
        const double angle = 2 * std::numbers::pi * i / kTicks;
        const double dx = std::cos(angle), dy = std::sin(angle);
        // Opacity rises with the tick index, from 60 at tick 0 to 60 + 195 = 255 at tick 11, so
        // the value always fits in a byte.
        const auto alpha = static_cast<uint8_t>(60 + 195 * i / (kTicks - 1));
        c.strokeLine({mid + dx * mid * 0.45, mid + dy * mid * 0.45, mid + dx * mid * 0.85, mid + dy * mid * 0.85},
                     s * 0.08, palette::kMuted.withAlpha(alpha));
    }
}

}  // namespace artgen::runner
