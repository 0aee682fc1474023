#pragma once
// The phone's own coordinates: points of a 393 x 852 screen, mapped into a box of the screen
// painter's pixels, so that one app drawing serves the simulator, the canvas and storyboards.

#include <cairo.h>

#include "Box.h"
#include "Painter.h"

namespace screens {

namespace phone {
inline constexpr double kWidth = 393;   // points
inline constexpr double kHeight = 852;  // points
}  // namespace phone

/// Maps the phone's points into a box of the screen.
class PhoneSpace {
public:
    PhoneSpace(const Painter& painter, const Box& screen)
        : _painter(painter), _screen(screen), _scale(screen.w / phone::kWidth) {}

    double height() const { return _screen.h / _scale; }
    Box toScreen(const Box& points) const {
        return {_screen.x + points.x * _scale, _screen.y + points.y * _scale, points.w * _scale, points.h * _scale};
    }
    /// Moves drawing into phone points (until the caller's drawing scope ends).
    void enter() const {
        cairo_translate(_painter.cr(), _screen.x, _screen.y);
        cairo_scale(_painter.cr(), _scale, _scale);
    }

private:
    const Painter& _painter;
    Box _screen;
    double _scale;
};

}  // namespace screens
