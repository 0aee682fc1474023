/*
 * Computes the part of a picture a progress timer shows, in unit coordinates, and cuts it into
 * triangles. radialSweep builds a fan from the centre, up to the top edge, through each corner the
 * sweep has passed in clock order, and out to the border point at the sweep angle. barExtent gives
 * a rectangle that shrinks towards the midpoint. clippedFan splits a fan into triangles and clips
 * each against the four edges of a window. The functions keep no state between calls.
 */
#include "engine/sprites/ProgressGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// Clockwise angle from 12 o'clock of the direction from `centre` to `p`, in [0, 2π).
float clockAngle(Vec2 centre, Vec2 p) {
    // Swapping atan2's arguments measures from +y towards +x, i.e. clockwise from 12 o'clock: a
    // point straight to the right gives π/2.
    const float angle = std::atan2(p.x - centre.x, p.y - centre.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

// Where the ray from `centre` at clock angle `angle` leaves the unit square.
Vec2 borderPointAt(Vec2 centre, float angle) {
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    float reach = std::numeric_limits<float>::max();
    // The reach to each border the ray heads towards; the nearest one is where it leaves.
    // Near-zero components are skipped so nothing is divided by them. E.g. centre (0.5, 0.5) at
    // π/4: direction (0.707, 0.707), reach 0.707, point (1, 1).
    if (direction.x > 1e-6f) reach = std::min(reach, (1 - centre.x) / direction.x);
    if (direction.x < -1e-6f) reach = std::min(reach, -centre.x / direction.x);
    if (direction.y > 1e-6f) reach = std::min(reach, (1 - centre.y) / direction.y);
    if (direction.y < -1e-6f) reach = std::min(reach, -centre.y / direction.y);
    return centre + direction * std::max(reach, 0.0f);
}

// Keeps the part of `polygon` on the inner side of one edge of a rectangle.
template <typename Inside, typename Cross>
UnitPolygon clipAgainst(const UnitPolygon& polygon, Inside inside, Cross cross) {
    // One clipping pass: each edge a→b keeps a when it is inside and adds the crossing point when
    // a and b lie on different sides.
    UnitPolygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        // The modulo wraps the last corner back to the first, closing the outline.
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) kept.push_back(cross(a, b));
    }
    return kept;
}

// Called only when a and b lie on opposite sides of the line, so their x (or y) values differ and
// the division has a non-zero divisor.
Vec2 crossAtX(Vec2 a, Vec2 b, float x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Vec2 crossAtY(Vec2 a, Vec2 b, float y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

// Clips against the four edges in turn; each pass may add or drop corners, and an outline entirely
// outside ends up empty.
UnitPolygon clipToRect(UnitPolygon polygon, const Rect& r) {
    polygon = clipAgainst(polygon, [&](Vec2 p) { return p.x >= r.minX(); },
                          [&](Vec2 a, Vec2 b) { return crossAtX(a, b, r.minX()); });
    polygon = clipAgainst(polygon, [&](Vec2 p) { return p.x <= r.maxX(); },
                          [&](Vec2 a, Vec2 b) { return crossAtX(a, b, r.maxX()); });
    polygon = clipAgainst(polygon, [&](Vec2 p) { return p.y >= r.minY(); },
                          [&](Vec2 a, Vec2 b) { return crossAtY(a, b, r.minY()); });
    polygon = clipAgainst(polygon, [&](Vec2 p) { return p.y <= r.maxY(); },
                          [&](Vec2 a, Vec2 b) { return crossAtY(a, b, r.maxY()); });
    return polygon;
}

}  // namespace

UnitPolygon radialSweep(float percent, Vec2 centre) {
    // Percent becomes radians, e.g. 25 → π/2; values outside 0 … 100 are clamped first.
    const float sweep = std::clamp(percent, 0.0f, 100.0f) / 100 * kFullTurn;
    if (sweep <= 0) return {};
    centre = {std::clamp(centre.x, 0.0f, 1.0f), std::clamp(centre.y, 0.0f, 1.0f)};
    // The fan opens at the centre and the point straight above it on the top edge, where clock
    // angle 0 meets the border.
    UnitPolygon fan{centre, {centre.x, 1}};
    // The corners the sweep has passed, in clockwise order from the top right.
    constexpr std::array<Vec2, 4> kCorners{Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}};
    std::array<std::pair<float, Vec2>, 4> corners{};
    // With centre (0.5, 0.5) the corners sort as (1, 1) at π/4, (1, 0) at 3π/4, (0, 0) at 5π/4 and
    // (0, 1) at 7π/4.
    for (std::size_t i = 0; i < kCorners.size(); ++i) corners[i] = {clockAngle(centre, kCorners[i]), kCorners[i]};
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [angle, corner] : corners)
        if (angle > 0 && angle < sweep) fan.push_back(corner);
    fan.push_back(borderPointAt(centre, std::min(sweep, kFullTurn)));
    return fan;
}

Rect barExtent(float percent, Vec2 midpoint, Vec2 changeRate) {
    // E.g. rate x 1 at 50 % gives width 0.5, and midpoint x 0.5 puts the origin at 0.25, so the
    // bar is centred; midpoint 0 grows it from the left edge. Rate 0 gives size 1 and origin 0.
    const float shown = std::clamp(percent, 0.0f, 100.0f) / 100;
    const Size size{changeRate.x * shown + (1 - changeRate.x), changeRate.y * shown + (1 - changeRate.y)};
    const Vec2 origin{midpoint.x * (1 - size.width), midpoint.y * (1 - size.height)};
    return {origin.x, origin.y, size.width, size.height};
}

std::vector<Vec2> clippedFan(const UnitPolygon& fan, const Rect& window) {
    std::vector<Vec2> triangles;
    // Each pair of neighbouring corners with fan[0] forms one triangle; its clipped piece is
    // convex and is fanned again from its own first corner. A piece with fewer than three corners
    // adds nothing.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const UnitPolygon piece = clipToRect({fan[0], fan[i], fan[i + 1]}, window);
        for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
            triangles.push_back(piece[0]);
            triangles.push_back(piece[k]);
            triangles.push_back(piece[k + 1]);
        }
    }
    return triangles;
}

}  // namespace engine
