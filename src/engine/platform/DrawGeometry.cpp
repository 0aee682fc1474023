#include "engine/platform/DrawGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GLView.h"

namespace engine {

namespace {

// Below this a transform is treated as collapsed or as free of shear: a thousandth of a pixel
// over a whole picture is invisible.
constexpr float kTolerance = 1e-4f;

float length(Vec2 v) { return std::hypot(v.x, v.y); }
float dot(Vec2 p, Vec2 q) { return p.x * q.x + p.y * q.y; }
float cross(Vec2 p, Vec2 q) { return p.x * q.y - p.y * q.x; }
Vec2 linear(const AffineTransform& t, Vec2 v) { return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y}; }

// The shown picture as a parallelogram: its top-left corner and the vectors along its top
// edge (left to right) and its left edge (top to bottom), in frame pixels.
struct FrameQuad {
    Vec2 topLeft;
    Vec2 across;
    Vec2 down;

    Vec2 at(float s, float t) const { return topLeft + across * s + down * t; }
};

FrameQuad frameQuad(const AffineTransform& nodeToFrame, const Rect& quad) {
    return {nodeToFrame.apply({quad.minX(), quad.maxY()}), linear(nodeToFrame, {quad.size.width, 0}),
            linear(nodeToFrame, {0, -quad.size.height})};
}

// Texels shown at the picture's point (s, t), both 0 … 1 from its top-left corner.
Vec2 texelAt(const QuadSource& source, float s, float t) {
    const Rect& r = source.textureRect;
    // A stored-rotated picture: its top row runs down the right column of the stored texels.
    if (source.rotated) return {r.minX() + (1 - t) * r.size.width, r.minY() + s * r.size.height};
    return {r.minX() + s * r.size.width, r.minY() + t * r.size.height};
}

Vec2 normalised(Vec2 texel, Size textureSize) {
    if (textureSize.width <= 0 || textureSize.height <= 0) return {};
    return {texel.x / textureSize.width, texel.y / textureSize.height};
}

uint8_t mean(uint8_t p, uint8_t q) { return static_cast<uint8_t>((p + q + 1) / 2); }

Vertex midpoint(const Vertex& p, const Vertex& q) {
    return {(p.position + q.position) * 0.5f, (p.texCoord + q.texCoord) * 0.5f,
            {mean(p.color.r, q.color.r), mean(p.color.g, q.color.g), mean(p.color.b, q.color.b),
             mean(p.color.a, q.color.a)}};
}

// How far an edge reaches on the device: in pixels or in texels, whichever is more.
float span(const Vertex& p, const Vertex& q, Size textureSize) {
    const float texels = textureSize.width > 0 ? length(q.texCoord - p.texCoord) : 0.0f;
    return std::max(length(q.position - p.position), texels);
}

void appendTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, Size textureSize) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vertex* v : {&a, &b, &c})
        mesh.vertices.push_back({v->position, normalised(v->texCoord, textureSize), v->color});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
}

int tilesFor(float pixels, float texels, float maxSpan) {
    const double tiles = std::ceil(static_cast<double>(std::max(pixels, texels)) / maxSpan);
    // Far more than any quad needs (and what stands for one that is not finite): the caller
    // draws nothing of such a quad.
    constexpr double kTooMany = 1 << 24;
    return !(tiles < kTooMany) ? static_cast<int>(kTooMany) : std::max(1, static_cast<int>(tiles));
}

// Halvings allowed for one triangle: enough for edges of 16,000 pixels. Anything bigger (or not
// finite) is dropped, because one large triangle can crash SDL's software renderer.
constexpr int kMaxSplitDepth = 12;

struct Triangle {
    Vertex a, b, c;
};

void splitTriangle(Mesh& mesh, const Triangle& tri, Size textureSize, float maxSpan, int depth) {
    const auto& [a, b, c] = tri;
    const float ab = span(a, b, textureSize), bc = span(b, c, textureSize), ca = span(c, a, textureSize);
    const float longest = std::max({ab, bc, ca});
    if (!std::isfinite(longest)) return;
    if (longest <= maxSpan) {
        appendTriangle(mesh, a, b, c, textureSize);
        return;
    }
    if (depth == kMaxSplitDepth) return;
    // Halve the longest edge; both halves keep the winding of the whole.
    Triangle first = tri, second = tri;
    if (longest == ab) {
        first.b = second.a = midpoint(a, b);
    } else if (longest == bc) {
        first.c = second.b = midpoint(b, c);
    } else {
        first.c = second.a = midpoint(c, a);
    }
    splitTriangle(mesh, first, textureSize, maxSpan, depth + 1);
    splitTriangle(mesh, second, textureSize, maxSpan, depth + 1);
}

// NOTE: SDL's software renderer redraws two triangles that make an upright rectangle as one
// copy, and gets it wrong when the texels run across the rectangle's axes (a quarter turn or a
// mirrored turned frame). Such tiles are cut into four triangles around their centre instead,
// which no two of them make a rectangle.
bool turnsTexelsOnAxes(const FrameQuad& shown, bool rotated) {
    const bool acrossIsVertical = std::abs(shown.across.x) < kTolerance && std::abs(shown.down.y) < kTolerance;
    const bool acrossIsHorizontal = std::abs(shown.across.y) < kTolerance && std::abs(shown.down.x) < kTolerance;
    return rotated ? acrossIsHorizontal : acrossIsVertical;
}

// Four triangles from the tile's corners (clockwise) to a new vertex at its centre.
void appendFan(Mesh& mesh, const int (&corners)[4]) {
    Vertex centre = midpoint(midpoint(mesh.vertices[corners[0]], mesh.vertices[corners[2]]),
                             midpoint(mesh.vertices[corners[1]], mesh.vertices[corners[3]]));
    const int middle = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(centre);
    for (int i = 0; i < 4; ++i) mesh.indices.insert(mesh.indices.end(), {corners[i], corners[(i + 1) % 4], middle});
}

}  // namespace

AffineTransform designToFrame(const GLView* view, Size frameSize) {
    if (!view) return {1, 0, 0, -1, 0, frameSize.height};
    const Rect& viewport = view->getViewport();
    return {view->getScaleX(), 0, 0, -view->getScaleY(), viewport.minX(), viewport.maxY()};
}

std::optional<ExactPlacement> exactPlacement(const AffineTransform& nodeToFrame, const Rect& quad,
                                             bool textureRotated) {
    FrameQuad shown = frameQuad(nodeToFrame, quad);
    const float width = length(shown.across), height = length(shown.down);
    if (width < kTolerance || height < kTolerance) return std::nullopt;
    if (std::abs(dot(shown.across, shown.down)) > kTolerance * width * height) return std::nullopt;
    // SDL turns but never mirrors: a mirrored picture is a flipped one read from the other side.
    const bool mirrored = cross(shown.across, shown.down) < 0;
    if (mirrored) shown = {shown.topLeft + shown.across, shown.across * -1.0f, shown.down};
    const Vec2 centre = shown.at(0.5f, 0.5f);
    double angle = std::atan2(shown.across.y, shown.across.x) * 180.0 / std::numbers::pi;
    ExactPlacement placement;
    if (textureRotated) {
        // The stored texels are the picture turned clockwise: draw them upright in a box of the
        // swapped size and turn them back a quarter; the picture's mirror is then a vertical one.
        placement.destination = {centre.x - height / 2, centre.y - width / 2, height, width};
        angle -= 90.0;
        placement.flipVertical = mirrored;
    } else {
        placement.destination = {centre.x - width / 2, centre.y - height / 2, width, height};
        placement.flipHorizontal = mirrored;
    }
    // Whole quarter turns stay whole: SDL turns those by moving pixels, without resampling.
    const double quarters = std::round(angle / 90.0);
    if (std::abs(angle - quarters * 90.0) < 1e-3) angle = quarters * 90.0;
    placement.angle = angle;
    return placement;
}

bool isAxisAligned(const AffineTransform& nodeToFrame) {
    return std::abs(nodeToFrame.b) < kTolerance && std::abs(nodeToFrame.c) < kTolerance;
}

Rect axisAlignedBounds(const AffineTransform& nodeToFrame, const Rect& quad) {
    const Vec2 p = nodeToFrame.apply(quad.origin);
    const Vec2 q = nodeToFrame.apply({quad.maxX(), quad.maxY()});
    const float left = std::min(p.x, q.x), top = std::min(p.y, q.y);
    return {left, top, std::max(p.x, q.x) - left, std::max(p.y, q.y) - top};
}

namespace {

/// The four corners lie wholly on one side of `visible`.
bool outside(const Mesh& mesh, const int (&corners)[4], const Rect& visible) {
    bool left = true, right = true, below = true, above = true;
    for (int c : corners) {
        const Vec2 p = mesh.vertices[static_cast<std::size_t>(c)].position;
        left = left && p.x < visible.minX();
        right = right && p.x > visible.maxX();
        below = below && p.y < visible.minY();
        above = above && p.y > visible.maxY();
    }
    return left || right || below || above;
}

}  // namespace

void appendTiledQuad(Mesh& mesh, const AffineTransform& nodeToFrame, const Rect& quad, const QuadSource& source,
                     float maxSpan, const Rect& visible) {
    const FrameQuad shown = frameQuad(nodeToFrame, quad);
    const bool textured = source.textureSize.width > 0;
    const Size texels = source.rotated ? Size(source.textureRect.size.height, source.textureRect.size.width)
                                       : source.textureRect.size;
    const int columns = tilesFor(length(shown.across), textured ? texels.width : 0, maxSpan);
    const int rows = tilesFor(length(shown.down), textured ? texels.height : 0, maxSpan);
    // A quad of more tiles than this is thousands of screens across (or not finite): nothing of
    // it could be seen whole, and its grid alone would stall the frame.
    constexpr double kMostTiles = 1 << 18;
    if (static_cast<double>(columns) * static_cast<double>(rows) > kMostTiles) return;
    const int first = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float s = static_cast<float>(column) / static_cast<float>(columns);
            const float t = static_cast<float>(row) / static_cast<float>(rows);
            mesh.vertices.push_back(
                {shown.at(s, t), normalised(texelAt(source, s, t), source.textureSize), source.color});
        }
    }
    const int stride = columns + 1;
    const bool fan = textured && turnsTexelsOnAxes(shown, source.rotated);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int topLeft = first + row * stride + column;
            const int corners[4] = {topLeft, topLeft + 1, topLeft + stride + 1, topLeft + stride};
            if (!visible.isEmpty() && outside(mesh, corners, visible)) continue;
            if (fan)
                appendFan(mesh, corners);
            else
                mesh.indices.insert(mesh.indices.end(),
                                    {corners[0], corners[1], corners[3], corners[1], corners[2], corners[3]});
        }
    }
}

void appendSmallTriangle(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, Size textureSize,
                         float maxSpan) {
    splitTriangle(mesh, {a, b, c}, textureSize, maxSpan, 0);
}

}  // namespace engine
