/*
 * Draws one standalone shape into its own image of the requested size. drawShape looks up "kind"
 * in a fixed table, checks the size and colour, and hands a single ShapeContext to that kind's
 * draw function. The context carries the whole-picture box, the resolved colour, "text" and
 * "phase"; phase sets the spinner's bright spoke and the bar's fill. An unknown kind, a bad size
 * or an unparsable colour throws std::invalid_argument before anything is drawn.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "CairoImage.h"
#include "Icons.h"
#include "Json.h"
#include "Painter.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;

struct ShapeContext {
    const Painter& painter;
    Box box;  ///< the whole picture
    Colour colour;
    std::string text;
    double phase;
};

void drawFill(const ShapeContext& s) { s.painter.fill(s.box, s.colour); }

// The corner radius is a quarter of the shorter side, so a 40 x 32 picture gets 8.
void drawRoundFill(const ShapeContext& s) { s.painter.fillRound(s.box, std::min(s.box.w, s.box.h) / 4, s.colour); }

void drawOutline(const ShapeContext& s) {
    // The stroke is a twelfth of the shorter side, held between 2 and 4 pixels: a 36-high picture
    // gets 3 and a 12-high one gets 2.
    const double width = std::clamp(std::min(s.box.w, s.box.h) / 12, 2.0, 4.0);
    s.painter.strokeRound(s.box.inset(1), 8, width, s.colour);
}

void drawGlow(const ShapeContext& s) {
    // A radial fade stretched to the picture's aspect.
    cairo_t* cr = s.painter.cr();
    auto scope = s.painter.scope();
    cairo_translate(cr, s.box.centreX(), s.box.centreY());
    // After moving the origin to the centre and scaling by half the width and height, the unit
    // circle becomes an ellipse filling the picture. One radial gradient from 0 to 1 then suits
    // any aspect ratio, and the scope undoes the transform afterwards.
    cairo_scale(cr, s.box.w / 2, s.box.h / 2);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    // Alpha fades from 85% of the colour's own alpha at the centre, through 40% at 0.55 of the way
    // out, to none at the edge.
    cairo_pattern_add_color_stop_rgba(glow, 0, s.colour.r, s.colour.g, s.colour.b, s.colour.a * 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 0.55, s.colour.r, s.colour.g, s.colour.b, s.colour.a * 0.4);
    cairo_pattern_add_color_stop_rgba(glow, 1, s.colour.r, s.colour.g, s.colour.b, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void drawArrow(const ShapeContext& s) {
    const Box& b = s.box;
    const double shaft = b.h * 0.36;
    // The head is at most 45% of the width and no longer than the height, and the shaft is 36% of
    // the height. A 100 x 20 arrow gets a head 20 long and a shaft 7.2 thick.
    const double head = std::min(b.w * 0.45, b.h * 1.0);
    s.painter.polygon({{b.x, b.centreY() - shaft / 2},
                       {b.right() - head, b.centreY() - shaft / 2},
                       {b.right() - head, b.y},
                       {b.right(), b.centreY()},
                       {b.right() - head, b.bottom()},
                       {b.right() - head, b.centreY() + shaft / 2},
                       {b.x, b.centreY() + shaft / 2}},
                      s.colour);
}

void drawSpinner(const ShapeContext& s) {
    constexpr int kSpokes = 12;
    const double radius = std::min(s.box.w, s.box.h) / 2;
    // Phase picks the brightest spoke: 0.25 gives floor(3), spoke 3, and 1.25 wraps to 15 % 12,
    // spoke 3 again.
    const int lead = static_cast<int>(std::floor(s.phase * kSpokes)) % kSpokes;
    for (int i = 0; i < kSpokes; ++i) {
        // The quarter-turn offset puts spoke 0 straight up; in y-down coordinates, later spokes go
        // clockwise.
        const double angle = 2 * kPi * i / kSpokes - kPi / 2;
        const int behind = (lead - i + kSpokes) % kSpokes;
        // Spokes fade the further they are behind the lead. The lead keeps full alpha, the spoke 6
        // behind keeps 60%, and the one 11 behind about 27%.
        const Colour colour = s.colour.withAlpha(s.colour.a * (1.0 - 0.8 * behind / kSpokes));
        // Each spoke runs from 45% to 90% of the radius and is at least 1.5 pixels thick.
        s.painter.line(s.box.centreX() + std::cos(angle) * radius * 0.45,
                       s.box.centreY() + std::sin(angle) * radius * 0.45,
                       s.box.centreX() + std::cos(angle) * radius * 0.9,
                       s.box.centreY() + std::sin(angle) * radius * 0.9, std::max(1.5, radius * 0.16), colour);
    }
}

void drawBar(const ShapeContext& s) {
    const double radius = s.box.h / 2;
    s.painter.fillRound(s.box, radius, kRaised);
    const double filled = s.box.w * std::clamp(s.phase, 0.0, 1.0);
    // The fill is never narrower than the bar's height, so its rounded ends stay whole. A phase of
    // 0 or less draws only the track.
    if (filled > 0) s.painter.fillRound(Box{s.box.x, s.box.y, std::max(filled, s.box.h), s.box.h}, radius, s.colour);
}

void drawLabel(const ShapeContext& s) {
    // The text size is 62% of the picture's height, never under 8.
    const Font font{std::max(8.0, s.box.h * 0.62)};
    s.painter.textIn(s.box, s.text, font, s.colour, Align::Centre);
}

void drawCheck(const ShapeContext& s) {
    const double radius = std::min(s.box.w, s.box.h) / 2;
    s.painter.fillCircle(s.box.centreX(), s.box.centreY(), radius, s.colour);
    drawGlyph(s.painter, Glyph::Checkmark, s.box.centreX(), s.box.centreY(), radius * 1.2, rgb(0xffffff));
}

struct ShapeKind {
    const char* name;
    void (*draw)(const ShapeContext&);
    Colour colour;  ///< when the shape names none
};

// Kinds are matched by exact name; "mask" is a plain fill in the editor's background colour.
constexpr ShapeKind kShapes[]{
    {"caret", drawFill, kCaret},          {"rect", drawFill, kAccent}, {"roundRect", drawRoundFill, kAccent},
    {"outline", drawOutline, kRing},      {"glow", drawGlow, kRing},   {"arrow", drawArrow, kRing},
    {"spinner", drawSpinner, kTextMuted}, {"bar", drawBar, kAccent},   {"label", drawLabel, kText},
    {"check", drawCheck, kGreen},         {"mask", drawFill, kEditor},
};

const ShapeKind& shapeKind(const std::string& name) {
    for (const ShapeKind& kind : kShapes)
        if (name == kind.name) return kind;
    throw std::invalid_argument("unknown shape kind \"" + name + "\"");
}

}  // namespace

engine::Image drawShape(const nlohmann::json& shape) {
    const ShapeKind& kind = shapeKind(json::text(shape, "kind"));
    const json::json& size = json::at(shape, "size");
    // Both sides must be numbers of at least 1, so the image is never empty. They are rounded to
    // whole pixels, so [10.4, 2.6] gives 10 x 3.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number() ||
        size[0].get<double>() < 1 || size[1].get<double>() < 1)
        throw std::invalid_argument("a shape's size is [width, height], each at least 1");
    const int width = static_cast<int>(std::lround(size[0].get<double>()));
    const int height = static_cast<int>(std::lround(size[1].get<double>()));
    CairoImage image(width, height);
    Painter painter(image.cr());
    const std::string colourText = json::text(shape, "color");
    const auto parsed = parseColour(colourText);
    // An empty or absent "color" takes the kind's default. Any other text must parse, or the shape
    // is rejected rather than drawn in the default.
    if (!colourText.empty() && !parsed) throw std::invalid_argument("a shape's color is \"#rrggbb\" or \"#rrggbbaa\"");
    const Colour colour = parsed.value_or(kind.colour);
    // A missing "phase" counts as 0, which puts the spinner's lead on spoke 0 and leaves the bar
    // unfilled.
    kind.draw(ShapeContext{painter, Box{0, 0, static_cast<double>(width), static_cast<double>(height)}, colour,
                           json::text(shape, "text"), json::number(shape, "phase", 0)});
    return image.toImage();
}

}  // namespace screens
