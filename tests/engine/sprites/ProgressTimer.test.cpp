// What a progress timer shows: the sweep and bar outlines, and the pixels drawn from them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/render/RendererProbe.h"
#include "engine/sprites/ProgressGeometry.h"
#include "engine/sprites/ProgressTimer.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::hasColourAtDesign;

namespace {

// Half the absolute cross product of two edge vectors, so the result does not depend on winding
// order.
float triangleArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2; }

struct Coverage {
    float area = 0;
    Vec2 centroid;
};

// The vertices are read in threes as separate triangles, and one or two leftover vertices are
// ignored. The centroid is area-weighted and stays at its default when the total area is 0.
Coverage coverageOf(const std::vector<Vec2>& triangles) {
    Coverage coverage;
    Vec2 weighted;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const float area = triangleArea(triangles[i], triangles[i + 1], triangles[i + 2]);
        const Vec2 centre = (triangles[i] + triangles[i + 1] + triangles[i + 2]) * (1.0f / 3);
        coverage.area += area;
        weighted = weighted + centre * area;
    }
    if (coverage.area > 0) coverage.centroid = weighted * (1 / coverage.area);
    return coverage;
}

// The unit square stands for the whole picture in texture space.
const Rect kUnit{0, 0, 1, 1};

}  // namespace

TEST(ProgressGeometry, RadialSweepGrowsClockwiseFromTwelve) {
    struct Case {
        float percent;
        float area;
        Vec2 centroid;  // where the shown part's weight lies
    };
    // Around the centre of a square, every eighth of a turn covers an eighth of it.
    const Case cases[] = {
        {0, 0, {0, 0}},
        {12.5f, 0.125f, {0.667f, 0.833f}},
        {25, 0.25f, {0.75f, 0.75f}},
        {50, 0.5f, {0.75f, 0.5f}},
        {75, 0.75f, {0.583f, 0.417f}},
        {100, 1, {0.5f, 0.5f}},
        {130, 1, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const Coverage shown = coverageOf(clippedFan(radialSweep(c.percent, {0.5f, 0.5f}), kUnit));
        EXPECT_NEAR(shown.area, c.area, 1e-4);
        // The centroid is checked only when something is shown, since an empty coverage keeps its
        // default centroid.
        if (c.area > 0) {
            EXPECT_NEAR(shown.centroid.x, c.centroid.x, 2e-3);
            EXPECT_NEAR(shown.centroid.y, c.centroid.y, 2e-3);
        }
    }
}

TEST(ProgressGeometry, RadialSweepAroundAnOffCentreMidpoint) {
    // From the bottom-left corner, a quarter turn sweeps the whole square.
    EXPECT_NEAR(coverageOf(clippedFan(radialSweep(25, {0, 0}), kUnit)).area, 1, 1e-4);
    // From the middle of the left edge, half a turn is everything.
    EXPECT_NEAR(coverageOf(clippedFan(radialSweep(50, {0, 0.5f}), kUnit)).area, 1, 1e-4);
}

TEST(ProgressGeometry, BarGrowsFromItsMidpointAlongChangingAxes) {
    struct Case {
        const char* name;
        float percent;
        Vec2 midpoint, rate;
        Rect shown;
    };
    // Worked case: "out from the middle" at 50 % grows 0.25 to each side of 0.5, giving x
    // 0.25..0.75. With rate (0, 0) no axis changes, so even 0 % covers the whole square.
    const Case cases[] = {
        {"left to right", 30, {0, 0.5f}, {1, 0}, {0, 0, 0.3f, 1}},
        {"right to left", 30, {1, 0.5f}, {1, 0}, {0.7f, 0, 0.3f, 1}},
        {"out from the middle", 50, {0.5f, 0.5f}, {1, 0}, {0.25f, 0, 0.5f, 1}},
        {"bottom to top", 40, {0.5f, 0}, {0, 1}, {0, 0, 1, 0.4f}},
        {"both axes", 50, {0, 0}, {1, 1}, {0, 0, 0.5f, 0.5f}},
        {"no changing axis is whole", 0, {0, 0}, {0, 0}, {0, 0, 1, 1}},
        {"empty", 0, {0, 0.5f}, {1, 0}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect r = barExtent(c.percent, c.midpoint, c.rate);
        EXPECT_NEAR(r.minX(), c.shown.minX(), 1e-5);
        EXPECT_NEAR(r.minY(), c.shown.minY(), 1e-5);
        EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-5);
        EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-5);
    }
}

TEST(ProgressGeometry, FanIsCutToTheTexelsOfATrimmedFrame) {
    // Only the right half of the picture has texels: a half sweep covers all of them.
    const Rect rightHalf{0.5f, 0, 0.5f, 1};
    // Clipping to the right half leaves only the texels that exist there. A half sweep from the
    // centre covers all of them (0.5), a quarter sweep covers 0.25, and a full sweep still covers
    // only 0.5.
    EXPECT_NEAR(coverageOf(clippedFan(radialSweep(50, {0.5f, 0.5f}), rightHalf)).area, 0.5f, 1e-4);
    EXPECT_NEAR(coverageOf(clippedFan(radialSweep(25, {0.5f, 0.5f}), rightHalf)).area, 0.25f, 1e-4);
    EXPECT_NEAR(coverageOf(clippedFan(radialSweep(100, {0.5f, 0.5f}), rightHalf)).area, 0.5f, 1e-4);
}

class ProgressTimerDrawing : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director::getInstance()->setOpenGLView(std::make_unique<GLView>(Size(200, 200)));
        renderer = SdlRenderer::createHeadless({200, 200});
        ASSERT_NE(renderer, nullptr);
    }

    /// A white 100 x 100 picture as a timer at the centre of a black scene.
    ProgressTimer* timerOnBlack(RefPtr<Scene>& scene) {
        scene = Scene::create();
        scene->addChild(LayerColor::create({0, 0, 0, 255}));
        Sprite* sprite = Sprite::createWithTexture(
            Texture2D::create(testing_support::solidImage(100, 100, {255, 255, 255, 255})));
        ProgressTimer* timer = ProgressTimer::create(sprite);
        timer->setPosition(100, 100);
        scene->addChild(timer);
        return timer;
    }

    Image draw(Scene* scene) {
        renderer->render(scene);
        return renderer->readFrame();
    }

    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(ProgressTimerDrawing, RadialQuarterShowsTheTopRightOnly) {
    RefPtr<Scene> scene;
    ProgressTimer* timer = timerOnBlack(scene);
    timer->setPercentage(25);
    const Image frame = draw(scene.get());
    constexpr Color4B kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
    // Each probe lies 25 units from the centre in one quadrant. Only the top-right one falls
    // inside a quarter sweep from 12 o'clock.
    EXPECT_TRUE(hasColourAtDesign(frame, {125, 125}, kWhite));
    EXPECT_TRUE(hasColourAtDesign(frame, {75, 125}, kBlack));
    EXPECT_TRUE(hasColourAtDesign(frame, {125, 75}, kBlack));
    EXPECT_TRUE(hasColourAtDesign(frame, {75, 75}, kBlack));
}

TEST_F(ProgressTimerDrawing, BarFollowsPercentageAndTint) {
    RefPtr<Scene> scene;
    ProgressTimer* timer = timerOnBlack(scene);
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint({0, 0.5f});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(40);
    timer->getSprite()->setColor({40, 200, 60});
    const Image frame = draw(scene.get());
    // From the left edge at x = 50, 40 % of 100 units reaches x = 90. The probe at 60 is tinted
    // and the one at 100 is black. The tint on the white picture gives exactly the sprite's
    // colour.
    EXPECT_TRUE(hasColourAtDesign(frame, {60, 100}, {40, 200, 60, 255}));   // inside the first 40 units
    EXPECT_TRUE(hasColourAtDesign(frame, {100, 100}, {0, 0, 0, 255}));      // beyond them
}
