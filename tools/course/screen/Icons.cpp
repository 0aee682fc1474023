/*
 * Draws a fixed set of small vector glyphs and maps file names, file kinds and symbol names onto
 * them. drawGlyph moves the cairo origin to the requested centre and scales by size / 16, then
 * drawInGrid paints the glyph in a 16-unit grid around the origin, using Painter helpers or raw
 * cairo path calls. kindOfFile turns a file name into a kind string by its suffix, fileGlyph and
 * fileColour look that kind up in one table, and symbolGlyph matches the part of a symbol name
 * before its first dot. Unknown kinds fall back to the document glyph and unknown symbols to the
 * photo glyph.
 */
#include "Icons.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "Palette.h"

namespace screens {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStroke = 1.4;  // line width in the 16-unit icon grid

// Every glyph is drawn in a 16 x 16 grid centred on the origin (-8 … 8).

void doc(const Painter& p, Colour fill) {
    // A page with a folded corner.
    p.polygon({{-5.5, -7.5}, {2.5, -7.5}, {6, -4}, {6, 7.5}, {-5.5, 7.5}}, fill);
    // The fold is the same triangle that the page outline cuts off, filled with the page colour
    // shaded by 0.45.
    p.polygon({{2.5, -7.5}, {6, -4}, {2.5, -4}}, fill.shaded(0.45));
}

// The tab is drawn first, shaded by -0.1, and the body is drawn over it from y -4, so only the
// tab's top 1.5 units stay visible.
void folder(const Painter& p, Colour fill) {
    p.fillRound(Box{-7.5, -5.5, 6.5, 4}, 1, fill.shaded(-0.1));
    p.fillRound(Box{-7.5, -4, 15, 10.5}, 1.5, fill);
}

void chevronRight(const Painter& p, Colour c) { p.polyline({{-2, -5}, {3, 0}, {-2, 5}}, kStroke * 1.2, c); }
void chevronDown(const Painter& p, Colour c) { p.polyline({{-5, -2}, {0, 3}, {5, -2}}, kStroke * 1.2, c); }

// An outlined window with a divider 3 units left or right of centre and three short bars in the
// narrow side; left picks the side, putting the bars at x -6 to -4 or at 4 to 6.
void sidebar(const Painter& p, Colour c, bool left) {
    p.strokeRound(Box{-7.5, -6, 15, 12}, 2, kStroke, c);
    const double x = left ? -3 : 3;
    p.line(x, -5.5, x, 5.5, kStroke, c);
    const double barX = left ? -6 : 4;
    for (double y : {-3.0, -1.0, 1.0}) p.line(barX, y, barX + 2, y, 1, c);
}

void panelBottom(const Painter& p, Colour c) {
    p.strokeRound(Box{-7.5, -6, 15, 12}, 2, kStroke, c);
    p.line(-7, 2, 7, 2, kStroke, c);
}

// A downward arrow from y -6 to endY with a dot 4.5 below its tip; StepInto passes endY 1, which
// puts the dot at y 5.5.
void stepArrow(const Painter& p, Colour c, double endX, double endY) {
    p.fillCircle(endX, endY + 4.5, 1.6, c);
    p.polyline({{endX, -6}, {endX, endY}}, kStroke, c);
    p.polyline({{endX - 3, endY - 3}, {endX, endY}, {endX + 3, endY - 3}}, kStroke, c);
}

void gear(const Painter& p, Colour c) {
    // Eight spokes 45 degrees apart, each running from radius 4 to radius 7 at width 2.6; spoke 2,
    // at 90 degrees, runs from (0, 4) to (0, 7).
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.line(std::cos(a) * 4, std::sin(a) * 4, std::cos(a) * 7, std::sin(a) * 7, 2.6, c);
    }
    // A ring rather than a disc with a dark dot, so the hole shows whatever lies beneath.
    p.strokeCircle(0, 0, 3.8, 2.8, c);
}

void star(const Painter& p, Colour c) {
    std::array<std::pair<double, double>, 10> points;
    // Ten points alternate between radius 7.5 and 3.2, 36 degrees apart, starting at -90 degrees,
    // so point 0 is the top tip at (0, -7.5).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 7.5 : 3.2;
        const double a = -kPi / 2 + i * kPi / 5;
        points[static_cast<size_t>(i)] = {std::cos(a) * radius, std::sin(a) * radius};
    }
    // With no current point cairo_line_to acts as a move, so the first point opens the path; the
    // closed outline is filled in the colour's rgba.
    for (const auto& [x, y] : points) cairo_line_to(p.cr(), x, y);
    cairo_close_path(p.cr());
    cairo_set_source_rgba(p.cr(), c.r, c.g, c.b, c.a);
    cairo_fill(p.cr());
}

void heart(const Painter& p, Colour c) {
    cairo_t* cr = p.cr();
    // Two cubic curves run from the bottom tip at (0, 6.5) up to the notch at (0, -3.5) and back,
    // mirror images of each other across x = 0.
    cairo_move_to(cr, 0, 6.5);
    cairo_curve_to(cr, -9, 0, -6, -8, 0, -3.5);
    cairo_curve_to(cr, 6, -8, 9, 0, 0, 6.5);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
}

void globe(const Painter& p, Colour c) {
    p.strokeCircle(0, 0, 7, kStroke, c);
    cairo_save(p.cr());
    // Scaling x by 0.45 between save and restore turns the second radius-7 circle into a meridian
    // ellipse about 3.15 wide on each side; the restore keeps that scale off the three latitude
    // lines.
    cairo_scale(p.cr(), 0.45, 1);
    p.strokeCircle(0, 0, 7, kStroke / 0.6, c);
    cairo_restore(p.cr());
    p.line(-7, 0, 7, 0, kStroke * 0.8, c);
    p.line(-6, -3.5, 6, -3.5, kStroke * 0.7, c);
    p.line(-6, 3.5, 6, 3.5, kStroke * 0.7, c);
}

void drawInGrid(const Painter& p, Glyph glyph, Colour c) {
    // There is a case for every Glyph enumerator and no default, so an enumerator without a case
    // would draw nothing.
    switch (glyph) {
        case Glyph::Play:
            p.polygon({{-4.5, -6.5}, {6.5, 0}, {-4.5, 6.5}}, c);
            break;
        case Glyph::Stop:
            p.fillRound(Box{-5.5, -5.5, 11, 11}, 1.5, c);
            break;
        case Glyph::SidebarLeft:
            sidebar(p, c, true);
            break;
        case Glyph::SidebarRight:
            sidebar(p, c, false);
            break;
        case Glyph::PanelBottom:
            panelBottom(p, c);
            break;
        case Glyph::Plus:
            p.line(-6, 0, 6, 0, kStroke * 1.2, c);
            p.line(0, -6, 0, 6, kStroke * 1.2, c);
            break;
        case Glyph::Minus:
            p.line(-6, 0, 6, 0, kStroke * 1.2, c);
            break;
        case Glyph::Chevron:
            chevronRight(p, c);
            break;
        case Glyph::ChevronDown:
            chevronDown(p, c);
            break;
        case Glyph::ChevronUpDown:
            // Two small chevrons, one pointing up above y -2 and one pointing down below y 2.
            p.polyline({{-3, -2}, {0, -5}, {3, -2}}, kStroke, c);
            p.polyline({{-3, 2}, {0, 5}, {3, 2}}, kStroke, c);
            break;
        case Glyph::DisclosureOpen:
            p.polygon({{-4.5, -2.5}, {4.5, -2.5}, {0, 3.5}}, c);
            break;
        case Glyph::DisclosureClosed:
            p.polygon({{-2.5, -4.5}, {3.5, 0}, {-2.5, 4.5}}, c);
            break;
        case Glyph::Search:
            p.strokeCircle(-1.5, -1.5, 4.5, kStroke, c);
            p.line(2, 2, 6, 6, kStroke * 1.3, c);
            break;
        case Glyph::Filter:
            // Each line's half-width shrinks by |y|: the middle line spans -6 to 6 and the outer
            // two span -2 to 2.
            for (double y : {-4.0, 0.0, 4.0}) p.line(-6 + std::abs(y), y, 6 - std::abs(y), y, kStroke, c);
            break;
        case Glyph::Folder:
            folder(p, c);
            break;
        case Glyph::Project:
            p.fillRound(Box{-7, -7.5, 14, 15}, 2, c);
            for (double x : {-3.5, 0.0, 3.5}) p.line(x, -6, x, 6, 0.7, rgb(0xffffff, 0.5));
            for (double y : {-3.5, 0.0, 3.5}) p.line(-5.5, y, 5.5, y, 0.7, rgb(0xffffff, 0.5));
            p.polyline({{-3.5, 4}, {0, -4}, {3.5, 4}}, kStroke, rgb(0xffffff));
            break;
        case Glyph::SwiftFile:
            doc(p, c);
            // Two white angle brackets on the page, pointing outward to x -3.5 and x 3.5.
            p.polyline({{-1.5, -2}, {-3.5, 1.5}, {-1.5, 5}}, 1.2, rgb(0xffffff));
            p.polyline({{1.5, -2}, {3.5, 1.5}, {1.5, 5}}, 1.2, rgb(0xffffff));
            break;
        case Glyph::Storyboard:
            doc(p, c);
            p.fill(Box{-3.5, -2, 3, 5}, rgb(0xffffff, 0.9));
            p.fill(Box{1, -2, 3, 5}, rgb(0xffffff, 0.9));
            break;
        case Glyph::Assets:
            p.fillRound(Box{-7, -6.5, 14, 13}, 2.5, c);
            for (double x : {-2.5, 2.5})
                for (double y : {-2.5, 2.5}) p.fillCircle(x, y, 1.6, rgb(0xffffff));
            break;
        case Glyph::PropertyList:
            doc(p, c);
            for (double y : {-1.0, 2.0, 5.0}) p.line(-3.5, y, 4, y, 1, rgb(0x000000, 0.5));
            p.line(-0.5, -2.5, -0.5, 6, 1, rgb(0x000000, 0.5));
            break;
        case Glyph::AppProduct:
            p.fillRound(Box{-7, -7, 14, 14}, 3.5, c);
            p.strokeCircle(0, 0, 3.6, 1, rgb(0xffffff, 0.8));
            p.line(-7, 0, 7, 0, 0.7, rgb(0xffffff, 0.6));
            p.line(0, -7, 0, 7, 0.7, rgb(0xffffff, 0.6));
            break;
        case Glyph::TestFile:
            p.polygon({{0, -7.5}, {7.5, 0}, {0, 7.5}, {-7.5, 0}}, c);
            // A diamond reaching 7.5 on each axis, with a white check mark across it.
            p.polyline({{-3, 0}, {-1, 2.5}, {3.5, -2.5}}, 1.4, rgb(0xffffff));
            break;
        case Glyph::Document:
            doc(p, c);
            break;
        case Glyph::Package:
            p.fillRound(Box{-7, -5, 14, 12}, 1.5, c);
            p.fill(Box{-7.5, -7, 15, 3.5}, c.shaded(0.2));
            p.line(-2, -1, 2, -1, 1.4, rgb(0x000000, 0.5));
            break;
        case Glyph::Warning:
            p.polygon({{0, -7}, {7.5, 6.5}, {-7.5, 6.5}}, c);
            p.line(0, -2.5, 0, 2, 1.6, rgb(0x000000, 0.85));
            p.fillCircle(0, 4.3, 0.9, rgb(0x000000, 0.85));
            break;
        case Glyph::Error:
            p.fillCircle(0, 0, 7.5, c);
            p.line(-3, -3, 3, 3, 1.8, rgb(0xffffff));
            p.line(3, -3, -3, 3, 1.8, rgb(0xffffff));
            break;
        case Glyph::Continue:
            p.fill(Box{-6.5, -6, 2.5, 12}, c);
            p.polygon({{-2, -6}, {7, 0}, {-2, 6}}, c);
            break;
        case Glyph::Pause:
            p.fill(Box{-5, -6, 3.5, 12}, c);
            p.fill(Box{1.5, -6, 3.5, 12}, c);
            break;
        case Glyph::StepOver:
            // An arc from pi to 2 pi passes through 3 pi / 2, which with y growing downward is the
            // upper half of the circle around (0, 1); the V drawn next sits at its right end near
            // (5.5, 1).
            cairo_arc(p.cr(), 0, 1, 5.5, kPi, 2 * kPi);
            cairo_set_source_rgba(p.cr(), c.r, c.g, c.b, c.a);
            cairo_set_line_width(p.cr(), kStroke);
            cairo_stroke(p.cr());
            p.polyline({{3, -1}, {5.5, 2}, {8, -1}}, kStroke, c);
            p.fillCircle(0, 6, 1.6, c);
            break;
        case Glyph::StepInto:
            stepArrow(p, c, 0, 1);
            break;
        case Glyph::StepOut:
            // The reverse of stepArrow: the dot sits below at y 5.5 and the arrow rises from y 2
            // to a tip at y -6.5.
            p.fillCircle(0, 5.5, 1.6, c);
            p.line(0, 2, 0, -6.5, kStroke, c);
            p.polyline({{-3, -3.5}, {0, -6.5}, {3, -3.5}}, kStroke, c);
            break;
        case Glyph::Breakpoints:
            // A pentagon whose point at (7.5, 0) faces right.
            p.polygon({{-7.5, -4.5}, {3, -4.5}, {7.5, 0}, {3, 4.5}, {-7.5, 4.5}}, c);
            break;
        case Glyph::Home:
            p.polygon({{0, -7}, {7.5, 0}, {5, 0}, {5, 6.5}, {-5, 6.5}, {-5, 0}, {-7.5, 0}}, c);
            // The door, like the camera's lens ring, is filled with the toolbar colour, so it
            // shows that colour whatever lies beneath.
            p.fill(Box{-1.5, 2, 3, 4.5}, palette::kToolbar);
            break;
        case Glyph::Camera:
            p.fillRound(Box{-7.5, -4, 15, 10.5}, 2, c);
            p.fill(Box{-3, -6, 6, 3}, c);
            p.fillCircle(0, 1.2, 3.2, palette::kToolbar);
            p.fillCircle(0, 1.2, 1.8, c);
            break;
        case Glyph::Rotate:
            p.strokeRound(Box{-4.5, -2, 9, 9}, 1.5, kStroke, c);
            // The arc runs from -0.95 pi to -0.35 pi above the square and ends near (2.95, -5.8),
            // where the hook drawn next forms its arrowhead.
            cairo_arc(p.cr(), 0, 0, 6.5, -kPi * 0.95, -kPi * 0.35);
            cairo_set_line_width(p.cr(), kStroke);
            cairo_stroke(p.cr());
            p.polyline({{1.2, -8}, {3.5, -5.8}, {0.8, -4}}, kStroke, c);
            break;
        case Glyph::Hammer:
            p.polygon({{-7, -4}, {1, -7}, {4, -4}, {-4, -1}}, c);
            p.line(0, -3, 6.5, 7, 2.2, c);
            break;
        case Glyph::Branch:
            p.fillCircle(-3.5, -5, 1.8, c);
            p.fillCircle(-3.5, 5, 1.8, c);
            p.fillCircle(4, -2, 1.8, c);
            p.line(-3.5, -5, -3.5, 5, kStroke, c);
            p.polyline({{4, -2}, {4, 0}, {-3.5, 3}}, kStroke, c);
            break;
        case Glyph::Clock:
            p.strokeCircle(0, 0, 7, kStroke, c);
            p.polyline({{0, -4.5}, {0, 0}, {3.5, 2}}, kStroke, c);
            break;
        case Glyph::Info:
            p.strokeCircle(0, 0, 7, kStroke, c);
            p.line(0, -0.5, 0, 4.5, kStroke * 1.2, c);
            p.fillCircle(0, -3.5, 1, c);
            break;
        case Glyph::Help:
            p.strokeCircle(0, 0, 7, kStroke, c);
            // The arc starts left of the circle around (0, -2), sweeps over the top and ends at
            // its bottom at (0, 0.5), where the stem carries on down to y 2.
            cairo_arc(p.cr(), 0, -2, 2.5, -kPi, kPi / 2);
            cairo_set_line_width(p.cr(), kStroke);
            cairo_stroke(p.cr());
            p.line(0, 0.5, 0, 2, kStroke, c);
            p.fillCircle(0, 4.3, 0.9, c);
            break;
        case Glyph::Sliders:
            for (double y : {-4.0, 0.0, 4.0}) p.line(-7, y, 7, y, 1.1, c);
            p.fillCircle(-3, -4, 2, c);
            p.fillCircle(3, 0, 2, c);
            p.fillCircle(-1, 4, 2, c);
            break;
        case Glyph::Ruler:
            p.strokeRound(Box{-7.5, -4, 15, 8}, 1, kStroke, c);
            // Ticks at -1.5 and 4.5 reach down to y 0 and the other two stop at y -1.5; the exact
            // comparison holds because x takes these literal values straight from the list.
            for (double x : {-4.5, -1.5, 1.5, 4.5}) p.line(x, -4, x, x == -1.5 || x == 4.5 ? 0 : -1.5, 1, c);
            break;
        case Glyph::ArrowCircle:
            p.strokeCircle(0, 0, 7, kStroke, c);
            p.line(-3.5, 0, 3.5, 0, kStroke, c);
            p.polyline({{0.5, -3}, {3.5, 0}, {0.5, 3}}, kStroke, c);
            break;
        case Glyph::Device:
            p.strokeRound(Box{-4.5, -7.5, 9, 15}, 2, kStroke, c);
            p.line(-1.5, 5, 1.5, 5, 1, c);
            break;
        case Glyph::Magnet:
            // cairo_arc_negative from pi to 0 passes through pi / 2, the lower half with y
            // downward, so the stroke at width 3 forms a U open at the top.
            cairo_arc_negative(p.cr(), 0, 0, 5, kPi, 0);
            cairo_set_source_rgba(p.cr(), c.r, c.g, c.b, c.a);
            cairo_set_line_width(p.cr(), 3);
            cairo_stroke(p.cr());
            break;
        case Glyph::Grid:
            for (double x : {-4.0, 4.0})
                for (double y : {-4.0, 4.0}) p.fillRound(Box{x - 3, y - 3, 6, 6}, 1, c);
            break;
        case Glyph::Checkmark:
            p.polyline({{-5.5, 0}, {-1.5, 4.5}, {6, -5}}, kStroke * 1.5, c);
            break;
        case Glyph::Globe:
            globe(p, c);
            break;
        case Glyph::Star:
            star(p, c);
            break;
        case Glyph::Heart:
            heart(p, c);
            break;
        case Glyph::Person:
            p.fillCircle(0, -3.5, 3.5, c);
            // The shoulders are the upper half of a radius-7 disc centred at y 8, so they rise to
            // y 1, just below the head, which ends at y 0.
            cairo_arc(p.cr(), 0, 8, 7, kPi, 2 * kPi);
            cairo_fill(p.cr());
            break;
        case Glyph::Photo:
            p.strokeRound(Box{-7.5, -6, 15, 12}, 2, kStroke, c);
            p.polygon({{-6, 5}, {-2, 0}, {1, 3}, {3, 1}, {6.5, 5}}, c);
            p.fillCircle(3, -2.5, 1.5, c);
            break;
        case Glyph::Gear:
            gear(p, c);
            break;
        case Glyph::Bell:
            // The upper half of a radius-5 circle around (0, -1) is joined by lines to a wider
            // base at y 5, closed and filled as one shape; the clapper dot sits below at y 6.5.
            cairo_arc(p.cr(), 0, -1, 5, kPi, 2 * kPi);
            cairo_line_to(p.cr(), 6.5, 5);
            cairo_line_to(p.cr(), -6.5, 5);
            cairo_close_path(p.cr());
            cairo_set_source_rgba(p.cr(), c.r, c.g, c.b, c.a);
            cairo_fill(p.cr());
            p.fillCircle(0, 6.5, 1.6, c);
            break;
        case Glyph::Trash:
            p.line(-6.5, -5, 6.5, -5, kStroke, c);
            p.line(-2, -7, 2, -7, kStroke, c);
            p.polyline({{-5, -4.5}, {-4, 7}, {4, 7}, {5, -4.5}}, kStroke, c);
            break;
        case Glyph::Square:
            p.strokeRound(Box{-6.5, -6.5, 13, 13}, 2, kStroke, c);
            break;
        case Glyph::Circle:
            p.strokeCircle(0, 0, 6.5, kStroke, c);
            break;
    }
}

struct FileKind {
    std::string_view kind;
    Glyph glyph;
    Colour colour;
};

// Searched in order by fileKind; the "file" entry must stay last, because fileKind returns the
// last entry for any kind it does not find.
constexpr FileKind kFileKinds[]{
    {"project", Glyph::Project, rgb(0x3d86f0)}, {"folder", Glyph::Folder, rgb(0x5aa5e8)},
    {"swift", Glyph::SwiftFile, rgb(0xf0703a)}, {"storyboard", Glyph::Storyboard, rgb(0xe8b63c)},
    {"assets", Glyph::Assets, rgb(0x3a8ee6)},   {"plist", Glyph::PropertyList, rgb(0xb9bcc2)},
    {"app", Glyph::AppProduct, rgb(0x6a6f7a)},  {"test", Glyph::TestFile, rgb(0x4f9d5a)},
    {"package", Glyph::Package, rgb(0xb58a52)}, {"error", Glyph::Error, rgb(0xf04a4a)},
    {"warning", Glyph::Warning, rgb(0xf2c13a)}, {"breakpoint", Glyph::Breakpoints, rgb(0x3478f6)},
    {"file", Glyph::Document, rgb(0xc9ccd2)},
};

// Linear search by exact kind; an unlisted kind such as "foo" gets the final "file" entry and so
// the document glyph.
const FileKind& fileKind(std::string_view kind) {
    for (const FileKind& entry : kFileKinds)
        if (entry.kind == kind) return entry;
    return kFileKinds[std::size(kFileKinds) - 1];
}

struct Extension {
    std::string_view suffix;
    std::string_view kind;
};

// Tried in order by kindOfFile; several suffixes can share one kind, as ".xib" and ".storyboard"
// both give "storyboard".
constexpr Extension kExtensions[]{
    {".xcodeproj", "project"}, {".swift", "swift"},     {".storyboard", "storyboard"},
    {".xib", "storyboard"},    {".xcassets", "assets"}, {".plist", "plist"},
    {".app", "app"},           {".xctest", "test"},     {".entitlements", "plist"},
    {".swiftpm", "package"},
};

struct Symbol {
    std::string_view name;
    Glyph glyph;
};

// Matched against the part of a symbol name before its first dot; any name not listed here gives
// the photo glyph.
constexpr Symbol kSymbols[]{
    {"globe", Glyph::Globe},
    {"star", Glyph::Star},
    {"heart", Glyph::Heart},
    {"person", Glyph::Person},
    {"photo", Glyph::Photo},
    {"gear", Glyph::Gear},
    {"bell", Glyph::Bell},
    {"trash", Glyph::Trash},
    {"plus", Glyph::Plus},
    {"house", Glyph::Home},
    {"camera", Glyph::Camera},
    {"checkmark", Glyph::Checkmark},
    {"magnifyingglass", Glyph::Search},
    {"info", Glyph::Info},
    {"square", Glyph::Square},
    {"circle", Glyph::Circle},
};

}  // namespace

// The translation comes before the scale, so grid point (8, 8) lands at (cx + size / 2, cy + size
// / 2); with size 32 the scale is 2 and the glyph fills a 32-unit square around the centre.
void drawGlyph(const Painter& painter, Glyph glyph, double cx, double cy, double size, Colour colour) {
    auto scope = painter.scope();
    cairo_translate(painter.cr(), cx, cy);
    cairo_scale(painter.cr(), size / 16, size / 16);
    drawInGrid(painter, glyph, colour);
}

// Both this and fileColour go through fileKind, so an unknown kind gets the entry of "file".
Glyph fileGlyph(std::string_view kind) { return fileKind(kind).glyph; }

Colour fileColour(std::string_view kind) { return fileKind(kind).colour; }

std::string_view kindOfFile(std::string_view name) {
    for (const Extension& extension : kExtensions)
        if (name.size() > extension.suffix.size() && name.ends_with(extension.suffix)) return extension.kind;
    return name.find('.') == std::string_view::npos ? "folder" : "file";
}

Glyph symbolGlyph(std::string_view name) {
    // "star.fill", "person.circle" … take the glyph of their first part.
    const std::string_view base = name.substr(0, name.find('.'));
    for (const Symbol& symbol : kSymbols)
        if (symbol.name == base) return symbol.glyph;
    return Glyph::Photo;
}

}  // namespace screens
