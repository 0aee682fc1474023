// The arithmetic of the renderer: exact placements of quads and small triangles.

#include "engine/platform/DrawGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/GLView.h"

using namespace engine;

namespace {

AffineTransform pose(Vec2 position, float degreesClockwise, Vec2 scale) {
    // Frame space has y down, so a clockwise turn on screen is a positive angle here.
    const float r = degreesClockwise * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(r) * scale.x, std::sin(r) * scale.x, -std::sin(r) * scale.y, std::cos(r) * scale.y,
            position.x, position.y};
}

float distance(Vec2 p, Vec2 q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Where SDL puts the picture's point (s, t) (0 … 1 from its top-left) for a placement: the
// stored texels fill the destination, flipped, then turned about its centre.
Vec2 placedPoint(const ExactPlacement& p, bool rotated, float s, float t) {
    // The stored texel of the picture's point, 0 … 1 over the stored rectangle.
    float u = rotated ? 1 - t : s, v = rotated ? s : t;
    // Mirroring happens in the stored texels, before the turn about the destination's centre.
    if (p.flipHorizontal) u = 1 - u;
    if (p.flipVertical) v = 1 - v;
    const Rect& d = p.destination;
    const Vec2 centre{d.minX() + d.size.width / 2, d.minY() + d.size.height / 2};
    const Vec2 local{(u - 0.5f) * d.size.width, (v - 0.5f) * d.size.height};
    // The angle is in degrees and worked in double, so small errors stay well under the 1e-3
    // tolerance.
    const double r = p.angle * std::numbers::pi / 180.0;
    return {centre.x + static_cast<float>(local.x * std::cos(r) - local.y * std::sin(r)),
            centre.y + static_cast<float>(local.x * std::sin(r) + local.y * std::cos(r))};
}

TEST(RendererGeometry, ExactPlacementsPutEveryCornerOfThePictureWhereTheTransformDoes) {
    struct Case {
        const char* name;
        AffineTransform transform;
    };
    const Case cases[] = {
        {"upright", pose({100, 50}, 0, {1, 1})},
        {"scaled", pose({100, 50}, 0, {2.5f, 0.5f})},
        {"quarter turn", pose({100, 50}, 90, {1, 1})},
        {"turned 33 degrees", pose({100, 50}, 33, {1.5f, 2})},
        {"mirrored in x", pose({100, 50}, 0, {-1, 1})},
        {"mirrored in y", pose({100, 50}, 0, {1, -1})},
        {"mirrored and turned", pose({100, 50}, 200, {-2, 1})},
        {"mirrored twice", pose({100, 50}, 10, {-1, -1})},
    };
    // The quad's origin is off its corner, so the anchor lies inside the picture.
    const Rect quad{-20, -10, 40, 30};
    for (const bool rotated : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (rotated ? ", stored turned" : ""));
            const auto placement = exactPlacement(c.transform, quad, rotated);
            ASSERT_TRUE(placement.has_value());
            // Checks all four corners, with t counted down from the quad's top edge, maxY, because
            // quad space has y up.
            for (const auto& [s, t] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}) {
                const Vec2 expected = c.transform.apply({quad.minX() + s * quad.size.width,
                                                         quad.maxY() - t * quad.size.height});
                EXPECT_LT(distance(placedPoint(*placement, rotated, s, t), expected), 1e-3f) << s << ", " << t;
            }
        }
    }
}

TEST(RendererGeometry, ShearedOrCollapsedQuadsHaveNoExactPlacement) {
    const Rect quad{0, 0, 10, 10};
    // Transforms that map the square onto a non-rectangle or onto a line give std::nullopt.
    EXPECT_FALSE(exactPlacement({1, 0, 0.5f, 1, 0, 0}, quad, false).has_value());       // sheared
    EXPECT_FALSE(exactPlacement(pose({0, 0}, 30, {2, 1}) * pose({0, 0}, 45, {1, 1}), quad, false));  // skewed
    EXPECT_FALSE(exactPlacement(pose({0, 0}, 0, {0, 1}), quad, false).has_value());   // no width
}

TEST(RendererGeometry, QuarterTurnsStayWhole) {
    // A turn a hair past 90 degrees, mirrored in y, on a picture stored turned.
    const auto placement = exactPlacement(pose({0, 0}, 90.0f + 1e-5f, {1, -1}), {0, 0, 10, 10}, true);
    ASSERT_TRUE(placement.has_value());
    // The angle must come out exactly 0, which is why EXPECT_EQ is used and not a tolerance.
    EXPECT_EQ(placement->angle, 0.0);
}

float area(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Half the absolute cross product of two edges.
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
}

// Checks every triangle of `mesh`: no edge longer than `maxEdge` pixels or texels, texture
// coordinates the affine function `texelOf` of the position. Returns the area covered.
float checkTriangles(const Mesh& mesh, Size textureSize, float maxEdge, const std::function<Vec2(Vec2)>& texelOf) {
    // Every three indices must form one triangle.
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    float covered = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex* v[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                              &mesh.vertices[mesh.indices[i + 2]]};
        for (int k = 0; k < 3; ++k) {
            const Vertex& p = *v[k];
            const Vertex& q = *v[(k + 1) % 3];
            EXPECT_LE(distance(p.position, q.position), maxEdge);
            // Texture coordinates run 0 to 1, so they are scaled by the texture size into texels
            // and then checked against texelOf.
            const Vec2 texelsP{p.texCoord.x * textureSize.width, p.texCoord.y * textureSize.height};
            const Vec2 texelsQ{q.texCoord.x * textureSize.width, q.texCoord.y * textureSize.height};
            EXPECT_LE(distance(texelsP, texelsQ), maxEdge);
            EXPECT_LT(distance(texelsP, texelOf(p.position)), 0.05f);
        }
        covered += area(*v[0], *v[1], *v[2]);
    }
    return covered;
}

TEST(RendererGeometry, LargeQuadsAreTiledIntoSmallTrianglesThatCoverThem) {
    // A 1334 x 750 picture over a 2436 x 1125 frame, upright and stored turned.
    const AffineTransform toFrame = pose({0, 1125}, 0, {2436.0f / 1334, -1125.0f / 750});
    const Size texture{2048, 2048};
    for (const bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "stored turned" : "upright");
        Mesh mesh;
        const Rect stored = rotated ? Rect(100, 20, 750, 1334) : Rect(100, 20, 1334, 750);
        // The tile limit is 256, checked below in both pixels and texels.
        appendTiledQuad(mesh, toFrame, {0, 0, 1334, 750}, {stored, rotated, texture, {255, 255, 255, 255}}, 256);
        const auto texelOf = [&](Vec2 frame) {
            const float s = frame.x / 2436, t = frame.y / 1125;  // 0 … 1 from the picture's top-left
            // Stored turned, the picture's top-left sits at the stored rectangle's top-right,
            // texel (850, 20).
            return rotated ? Vec2(100 + (1 - t) * 750, 20 + s * 1334) : Vec2(100 + s * 1334, 20 + t * 750);
        };
        // Tiles are at most 256 on a side, so their diagonals at most 256·√2.
        EXPECT_NEAR(checkTriangles(mesh, texture, 256 * std::numbers::sqrt2_v<float>, texelOf), 2436.0f * 1125.0f,
                    10.0f);
    }
}

TEST(RendererGeometry, LargeTrianglesAreHalvedUntilSmall) {
    const Size texture{1024, 1024};
    const auto texelOf = [](Vec2 frame) { return Vec2(frame.x * 0.5f, 1000 - frame.y * 0.25f); };
    const auto vertex = [&](Vec2 frame) { return Vertex{frame, texelOf(frame), {255, 255, 255, 255}}; };
    Mesh mesh;
    appendSmallTriangle(mesh, vertex({0, 0}), vertex({2000, 100}), vertex({300, 1200}), texture, 200);
    // With edges near 2000 and a limit of 200, many halvings are needed, giving more than 30
    // triangles.
    EXPECT_GT(mesh.indices.size(), 3u * 30);
    const float whole = area(vertex({0, 0}), vertex({2000, 100}), vertex({300, 1200}));
    // Halving neither loses nor overlaps area, so the pieces add up to the whole within one part
    // in 100000.
    EXPECT_NEAR(checkTriangles(mesh, texture, 200, texelOf), whole, whole * 1e-5f);
}

TEST(RendererGeometry, TrianglesBeyondAnyScreenAreDropped) {
    Mesh mesh;
    // A vertex at 1e9 and one that is NaN each make their whole triangle be dropped.
    const Vertex far{{1e9f, 0}, {}, {}}, near{{0, 0}, {}, {}}, nan{{std::nanf(""), 0}, {}, {}};
    appendSmallTriangle(mesh, near, far, {{0, 10}, {}, {}}, {}, 256);
    appendSmallTriangle(mesh, near, nan, {{0, 10}, {}, {}}, {}, 256);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(RendererGeometry, DesignMapsOntoTheViewportWithYFlipped) {
    GLView view({300, 150});
    view.setDesignResolutionSize(100, 100, ResolutionPolicy::Fit);
    const AffineTransform toFrame = designToFrame(&view, view.getFrameSize());
    // Fit scales the 100 x 100 design by 1.5 and centres it in 300 x 150, so design (0, 0) maps to
    // (75, 150) and (100, 100) to (225, 0), with y flipped.
    EXPECT_EQ(toFrame.apply({0, 0}), Vec2(75, 150));
    EXPECT_EQ(toFrame.apply({100, 100}), Vec2(225, 0));
    // With no view there is no scaling, only the flip: (10, 0) maps to (10, 150).
    EXPECT_EQ(designToFrame(nullptr, {300, 150}).apply({10, 0}), Vec2(10, 150));
}

}  // namespace
