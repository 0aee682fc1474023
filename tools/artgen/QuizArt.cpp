/*
 * Draws the quiz frames: a raised light button, tiles in two colours that share one tile routine,
 * and a ring in two colours for the result track and its progress. Tile and button sizes follow
 * the canvas height, and ring sizes follow the canvas unit.
 */
#include "QuizArt.h"

namespace artgen::quiz {

namespace {

constexpr Colour kButton{226, 234, 244};
constexpr Colour kTile{38, 92, 156};
constexpr double kRingShare = 0.05;  // ring thickness over the ring's diameter

void tile(Canvas& c, Colour face) {
    const double w = c.width(), h = c.height(), r = h * 0.12;
    c.fillRoundedRect(0, 0, w, h, r, face);
    // A lighter band along the top edge gives the flat tile a little depth.
    c.fillRoundedRect(0, 0, w, h * 0.06 + r, r, face.shaded(0.12));
    // Redrawing the face from 0.06 h downward leaves only a 0.06 h strip of the lighter band. The
    // band's extra height r lets its rounded lower corners disappear under this rectangle.
    c.fillRoundedRect(0, h * 0.06, w, h * 0.94, r, face);
}

void ring(Canvas& c, Colour colour) {
    // The stroke is centred at radius mid - line / 2, so its outer edge just touches the canvas.
    // With s = 100, line is 5 and the ring covers radii 45 to 50.
    const double s = c.unit(), mid = s / 2, line = s * kRingShare;
    c.strokeCircle(mid, mid, mid - line / 2, line, colour);
}

}  // namespace

void button(Canvas& c, const ArtArgs&) {
    const double w = c.width(), h = c.height(), r = h * 0.3;
    // The darker copy is shifted down by 0.06 h, and the face is then drawn over the top 0.94 h,
    // leaving a shaded lip along the bottom.
    c.fillRoundedRect(0, h * 0.06, w, h * 0.94, r, kButton.shaded(-0.25));
    c.fillRoundedRect(0, 0, w, h * 0.94, r, kButton);
}

void categoryTile(Canvas& c, const ArtArgs&) { tile(c, kTile); }

void specialTile(Canvas& c, const ArtArgs&) { tile(c, palette::kYellow); }

void ringTrack(Canvas& c, const ArtArgs&) { ring(c, palette::kSurfaceHigh); }

void ringProgress(Canvas& c, const ArtArgs&) { ring(c, palette::kSky); }

}  // namespace artgen::quiz
