/*
 * Checks how GLView maps a window frame onto a design resolution: the scale factors and viewport
 * each resolution policy gives, and how view pixels (origin top-left, y down) convert to design
 * points (origin bottom-left, y up). A table of frames runs through a fresh view per case. Further
 * tests cover a view with no design size, a frame change after the design is set, and the Director
 * passing its view's sizes and conversions through. expectPoint compares both coordinates within
 * 1e-3 and labels any failure with the point's name.
 */
#include "engine/core/GLView.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void expectPoint(Vec2 actual, Vec2 expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

}  // namespace

TEST(GLView, DesignResolutionScalesViewportAndConvertsTheCorners) {
    struct Case {
        const char* name;
        Size frame;
        ResolutionPolicy policy;
        float scaleX, scaleY;
        Rect viewport;
    };
    // Every case uses the 1334x750 design. In the wider Fit case, the scale is the smaller of
    // 2436/1334 (about 1.826) and 1125/750 (1.5), so 1.5. The viewport is then 1334 * 1.5 = 2001
    // wide, and the 435 spare pixels split into two bars of 217.5. The taller Fit case is the same
    // rule along y.
    const Case cases[] = {
        {"stretch, same aspect", {2668, 1500}, ResolutionPolicy::Stretch, 2, 2, {0, 0, 2668, 1500}},
        {"stretch, 4:3 frame", {1024, 768}, ResolutionPolicy::Stretch, 1024.0f / 1334, 768.0f / 750, {0, 0, 1024, 768}},
        {"fit, wider frame: bars left and right", {2436, 1125}, ResolutionPolicy::Fit, 1.5f, 1.5f,
         {217.5f, 0, 2001, 1125}},
        {"fit, taller frame: bars above and below", {1024, 768}, ResolutionPolicy::Fit, 1024.0f / 1334,
         1024.0f / 1334, {0, (768 - 750 * 1024.0f / 1334) / 2, 1024, 750 * 1024.0f / 1334}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLView view(c.frame);
        view.setDesignResolutionSize(1334, 750, c.policy);
        // Under both Stretch and Fit, the visible size is the whole design, so the policy only
        // changes the scale factors and the viewport.
        EXPECT_EQ(view.getVisibleSize(), Size(1334, 750));
        EXPECT_NEAR(view.getScaleX(), c.scaleX, 1e-5);
        EXPECT_NEAR(view.getScaleY(), c.scaleY, 1e-5);
        const Rect& vp = view.getViewport();
        EXPECT_NEAR(vp.origin.x, c.viewport.origin.x, 1e-3);
        EXPECT_NEAR(vp.origin.y, c.viewport.origin.y, 1e-3);
        EXPECT_NEAR(vp.size.width, c.viewport.size.width, 1e-3);
        EXPECT_NEAR(vp.size.height, c.viewport.size.height, 1e-3);
        // The corners of the viewport (view pixels, origin top-left) are the design corners.
        expectPoint(view.viewToDesign({vp.minX(), vp.minY()}), {0, 750}, "top left");
        expectPoint(view.viewToDesign({vp.maxX(), vp.minY()}), {1334, 750}, "top right");
        expectPoint(view.viewToDesign({vp.minX(), vp.maxY()}), {0, 0}, "bottom left");
        expectPoint(view.viewToDesign({vp.maxX(), vp.maxY()}), {1334, 0}, "bottom right");
        // The viewport is centred in the frame, so the frame's centre maps to the design's centre
        // in every case, bars or not.
        expectPoint(view.viewToDesign({c.frame.width / 2, c.frame.height / 2}), {667, 375}, "centre");
    }
}

TEST(GLView, WithoutADesignResolutionTheFrameIsTheDesign) {
    GLView view({1024, 768});
    EXPECT_EQ(view.getVisibleSize(), Size(1024, 768));
    // With no design set, the scale is 1 and only y flips: view (0,0) becomes design (0,768).
    expectPoint(view.viewToDesign({0, 0}), {0, 768}, "top left");
    expectPoint(view.viewToDesign({1024, 768}), {1024, 0}, "bottom right");
    // A design size with a zero side must leave the frame-sized design in place.
    view.setDesignResolutionSize(0, 750, ResolutionPolicy::Fit);  // ignored
    EXPECT_EQ(view.getVisibleSize(), Size(1024, 768));
}

TEST(GLView, ANewFrameSizeKeepsTheDesignAndRescales) {
    GLView view({1334, 750});
    view.setDesignResolutionSize(1334, 750, ResolutionPolicy::Fit);
    // Fit keeps the stored design and rescales. The scale is min(2668/1334 = 2, 1000/750 = 1.333)
    // = 1.333, so the viewport is about 1778.7 wide and centred. The frame centre (1334, 500)
    // therefore still maps to (667, 375).
    view.setFrameSize({2668, 1000});
    EXPECT_FLOAT_EQ(view.getScaleX(), 1000.0f / 750);
    EXPECT_EQ(view.getVisibleSize(), Size(1334, 750));
    expectPoint(view.viewToDesign({1334, 500}), {667, 375}, "centre");
}

class DirectorView : public testing_support::EngineFixture {};

TEST_F(DirectorView, VisibleSizeAndConversionFollowTheView) {
    auto* director = Director::getInstance();
    director->setOpenGLView(std::make_unique<GLView>(Size(2436, 1125)));
    EXPECT_EQ(director->getVisibleSize(), Size(2436, 1125));
    director->getOpenGLView()->setDesignResolutionSize(1792, 828, ResolutionPolicy::Stretch);
    EXPECT_EQ(director->getVisibleSize(), Size(1792, 828));
    EXPECT_EQ(director->getWinSize(), Size(1792, 828));
    // Under Stretch, the view's top-right pixel (2436, 0) lands on the design's top-right corner.
    expectPoint(director->convertToGL({2436, 0}), {1792, 828}, "top right");
}
