/*
 * Computes the inverse of a transform and the axis-aligned box that covers a transformed
 * rectangle.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return identity();  // a zero scale has no inverse; map nothing anywhere
    // Example: a = d = 2 and tx = 4 give det 4 and k 0.25, so the inverse is (0.5, 0, 0, 0.5, -2,
    // 0), which maps 2x + 4 back to x.
    const float k = 1.0f / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::applyToBounds(const Rect& rect) const {
    // All four corners are mapped because a rotation or shear can carry any one of them to an
    // extreme.
    const Vec2 corners[] = {apply({rect.minX(), rect.minY()}), apply({rect.maxX(), rect.minY()}),
                            apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
