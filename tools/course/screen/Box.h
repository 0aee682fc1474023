#pragma once
// A rectangle in screen pixels, origin at the top left, y down.

namespace screens {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr double centreX() const { return x + w / 2; }
    constexpr double centreY() const { return y + h / 2; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    /// The box shrunk by `dx` on the left and right and `dy` at the top and bottom.
    constexpr Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Box inset(double d) const { return inset(d, d); }
    constexpr Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    /// A strip of this box: `height` tall starting `top` pixels below its top.
    constexpr Box row(double top, double height) const { return {x, y + top, w, height}; }
    /// A strip of this box: `width` wide starting `left` pixels right of its left.
    constexpr Box column(double left, double width) const { return {x + left, y, width, h}; }
    constexpr bool contains(const Box& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
    /// A box of the given size centred on this one.
    constexpr Box centred(double width, double height) const {
        return {centreX() - width / 2, centreY() - height / 2, width, height};
    }
};

constexpr bool operator==(const Box& a, const Box& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace screens
