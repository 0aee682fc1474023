#pragma once
// Drawing steps every part of the tool shares, on one cairo context: filled and stroked
// shapes, shadows and text laid out with Pango (so that Chinese and Latin mix in one line).
// Coordinates are pixels, origin top left, y down.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <initializer_list>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Box.h"
#include "Colour.h"
#include "Font.h"

namespace screens {

enum class Align { Left, Centre, Right };

/// A stretch of a text (byte offsets) drawn in its own colour.
struct ColourSpan {
    size_t begin = 0;
    size_t end = 0;
    Colour colour;
    bool bold = false;
};

class Painter;

/// One line of text laid out once, for drawing and for measuring positions inside it.
class TextLayout {
public:
    TextLayout(const Painter& painter, std::string_view text, const Font& font);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    double width() const;
    /// The x offset of the character starting at byte `index` (the end of the text for size()).
    double xAt(size_t index) const;
    void colour(const std::vector<ColourSpan>& spans);
    /// Draws with the left edge at x and the line's optical middle at cy.
    void draw(double x, double cy, Colour colour) const;

private:
    const Painter& _painter;
    PangoLayout* _layout;
    size_t _length;
};

class Painter {
public:
    explicit Painter(cairo_t* cr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return _cr; }

    /// Saves the drawing state and restores it when it goes out of scope.
    class Scope {
    public:
        explicit Scope(cairo_t* cr) : _cr(cr) { cairo_save(_cr); }
        ~Scope() { cairo_restore(_cr); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        cairo_t* _cr;
    };
    Scope scope() const { return Scope(_cr); }
    void clip(const Box& box) const;
    void clipRound(const Box& box, double radius) const;

    void fill(const Box& box, Colour colour) const;
    void fillRound(const Box& box, double radius, Colour colour) const;
    void strokeRound(const Box& box, double radius, double width, Colour colour) const;
    /// A vertical gradient from `top` to `bottom` in a rounded box.
    void fillGradient(const Box& box, double radius, Colour top, Colour bottom) const;
    /// A soft shadow under a floating rounded box (menus, sheets, windows).
    void shadow(const Box& box, double radius, double blur) const;
    void line(double x0, double y0, double x1, double y1, double width, Colour colour) const;
    /// A polyline with round joins and caps.
    void polyline(std::initializer_list<std::pair<double, double>> points, double width, Colour colour) const;
    void polygon(std::initializer_list<std::pair<double, double>> points, Colour colour) const;
    void fillCircle(double cx, double cy, double radius, Colour colour) const;
    void strokeCircle(double cx, double cy, double radius, double width, Colour colour) const;
    /// Adds a rounded rectangle to the current path.
    void roundPath(const Box& box, double radius) const;

    double textWidth(std::string_view text, const Font& font) const;
    /// One line starting at x, its optical middle at cy; returns its width.
    double text(std::string_view text, double x, double cy, const Font& font, Colour colour) const;
    /// One line centred vertically in the box, aligned horizontally, cut with "…" when too wide.
    void textIn(const Box& box, std::string_view text, const Font& font, Colour colour,
                Align align = Align::Left) const;
    /// Text wrapped to the box's width from its top; returns the height it took.
    double paragraph(const Box& box, std::string_view text, const Font& font, Colour colour,
                     Align align = Align::Left) const;

    PangoContext* pango() const { return _pango; }
    const PangoFontDescription* description(const Font& font) const;

private:
    cairo_t* _cr;
    PangoContext* _pango;
    mutable std::map<std::tuple<double, bool, bool>, PangoFontDescription*> _descriptions;
};

}  // namespace screens
