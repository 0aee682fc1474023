#pragma once
// A picture being drawn with cairo, and the few drawing steps every piece of artwork shares.
// Coordinates are pixels, origin at the top left, y down (cairo's own).

#include <cairo.h>

#include <string>
#include <string_view>

#include "Colour.h"
#include "engine/render/Image.h"

namespace artgen {

enum class Weight { Regular, Bold };

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return _cr; }
    int width() const { return _width; }
    int height() const { return _height; }
    /// The shorter side, the unit most artwork is measured in.
    double unit() const { return _width < _height ? _width : _height; }

    /// The pixels as the engine keeps them: straight alpha, RGBA bytes.
    engine::Image toImage() const;
    bool writePng(const std::string& path) const;

    void setColour(Colour colour);
    /// Adds a rounded rectangle to the current path.
    void roundedRect(double x, double y, double w, double h, double radius);
    void fillRoundedRect(double x, double y, double w, double h, double radius, Colour colour);
    void strokeRoundedRect(double x, double y, double w, double h, double radius, double line, Colour colour);
    void fillCircle(double cx, double cy, double radius, Colour colour);
    void strokeCircle(double cx, double cy, double radius, double line, Colour colour);
    /// A polyline with round joins and caps.
    void strokeLine(std::initializer_list<double> xy, double line, Colour colour);
    /// A soft round glow: `colour` at the centre fading to transparent at `radius`.
    void fillGlow(double cx, double cy, double radius, Colour colour);

    /// One line of text centred on (cx, cy), shrunk to `maxWidth` when wider. Chinese text
    /// takes the CJK face, Latin text a sans face.
    void text(std::string_view utf8, double cx, double cy, double size, Colour colour, Weight weight = Weight::Bold,
              double maxWidth = 0);

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

}  // namespace artgen
