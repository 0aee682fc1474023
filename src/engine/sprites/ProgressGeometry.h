#pragma once
// The part of a picture that a progress timer shows, in unit coordinates of the picture
// ((0, 0) bottom left, (1, 1) top right), kept apart from drawing so it can be checked alone.

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// A convex outline, its corners in order; empty when nothing shows.
using UnitPolygon = std::vector<Vec2>;

/// The radial sweep of `percent` (0 … 100) around `centre`, clockwise from 12 o'clock: a fan
/// that starts at `centre`, runs up to the top edge and round the picture's border.
UnitPolygon radialSweep(float percent, Vec2 centre);

/// The shown rectangle of a bar: it grows from `midpoint`, along the axes whose `changeRate`
/// is 1; an axis with rate 0 is always shown whole.
Rect barExtent(float percent, Vec2 midpoint, Vec2 changeRate);

/// The triangles (three points each) of a fan outline cut to `window`; pieces outside it drop.
std::vector<Vec2> clippedFan(const UnitPolygon& fan, const Rect& window);

}  // namespace engine
