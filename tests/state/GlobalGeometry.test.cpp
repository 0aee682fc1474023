/*
 * Checks Global's screen and layout geometry: the design scale and screen class derived from the
 * visible size, plain node rectangles and touch hit rectangles, child placement, and the
 * status-line offset and font size chosen by visible width. setVisibleSize changes the design
 * resolution before each case and the helpers see the change on their next call, so the cases of
 * one loop share a single Global.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Node.h"
#include "engine/sprites/Sprite.h"
#include "state/GlobalFixture.h"

using engine::Rect;
using engine::Vec2;
using state::Global;
using state_testing::GlobalTest;

namespace {

// Compares each field within 1e-3, since the rectangles come from float products of positions and
// scales.
void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

}  // namespace

TEST_F(GlobalTest, ScreenClassAndDesignScaleFollowTheVisibleSize) {
    struct Case {
        float w, h;
        int screenClass;
        float sx, sy;
    };
    // The scales are the visible size over 1334 x 750: 2436 x 1125 gives 1125 / 750 = 1.5 on both
    // axes, 2208 x 1242 gives 2208 / 1334 = 1.6551 across but 1242 / 750 = 1.656 up, and the
    // tablet 2048 x 1536 gives 2048 / 1334 = 1.5352 on both.
    const Case cases[] = {
        {1334, 750, 2, 1, 1},
        {2436, 1125, 2, 1.5f, 1.5f},          // wide phone: uniform by height
        {1792, 828, 2, 1.104f, 1.104f},
        {2688, 1242, 2, 1.656f, 1.656f},
        {2208, 1242, 2, 1.6551f, 1.656f},     // 16:9: independent in each direction
        {2048, 1536, 3, 1.5352f, 1.5352f},    // tablet: uniform by width
        {2388, 1668, 3, 1.7901f, 1.7901f},
        {960, 640, 1, 0.7196f, 0.8533f},      // 3:2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        setVisibleSize(c.w, c.h);
        EXPECT_EQ(Global::screenClass(), c.screenClass);
        const state::DesignScale scale = Global::getScale();
        EXPECT_NEAR(scale.sx, c.sx, 1e-4);
        EXPECT_NEAR(scale.sy, c.sy, 1e-4);

        // scalePoint and applyScale must agree with getScale: a point multiplies each coordinate
        // by its own axis scale, and a node receives the same pair as its scaleX and scaleY.
        const Vec2 point = Global::scalePoint({100, 200});
        EXPECT_NEAR(point.x, 100 * c.sx, 1e-2);
        EXPECT_NEAR(point.y, 200 * c.sy, 1e-2);
        engine::RefPtr<engine::Node> node = engine::Node::create();
        Global::applyScale(node.get());
        EXPECT_NEAR(node->getScaleX(), c.sx, 1e-4);
        EXPECT_NEAR(node->getScaleY(), c.sy, 1e-4);
    }
}

TEST_F(GlobalTest, NodeRectIsPositionAndContentSizeOptionallyCentred) {
    engine::RefPtr<engine::Node> node = engine::Node::create();
    node->setPosition(100, 60);
    node->setContentSize({40, 20});
    node->setScale(3);  // not applied
    // Centred, the origin moves back by half the content size, 100 - 40 / 2 = 80 and 60 - 20 / 2 =
    // 50, while the scale of 3 leaves the size at 40 x 20.
    expectRectNear(Global::nodeRect(node.get(), true), {80, 50, 40, 20});
    expectRectNear(Global::nodeRect(node.get(), false), {100, 60, 40, 20});
}

TEST_F(GlobalTest, HitRectsWidenNarrowNodesAndFollowTheParentScale) {
    struct Case {
        const char* name;
        Vec2 parentPosition;
        float parentScale;
        Vec2 nodePosition;
        engine::Size nodeSize;
        Vec2 anchor;
        float nodeScale;
        Rect hit, centredHit;
    };
    // First case: the 20-wide node is widened to 50 about its centre, x = 100 - 25 = 75, while its
    // height of 30 stays and y = 100 - 15 = 85. Second: the node sits at 10 + 100 x 2 = 210, 20 +
    // 50 x 2 = 120 and spans 60 x 1.5 x 2 = 180 by 40 x 1.5 x 2 = 120, giving origin 210 - 90 =
    // 120, 120 - 60 = 60; the centred rectangle drops the node's own scale, 120 x 80 about the
    // same point, so 150, 80.
    const Case cases[] = {
        {"narrow centred node, unscaled parent", {0, 0}, 1, {100, 100}, {20, 30}, {0.5f, 0.5f}, 1,
         {75, 85, 50, 30}, {75, 85, 50, 30}},
        {"parent scale 2 and node scale 1.5", {10, 20}, 2, {100, 50}, {60, 40}, {0.5f, 0.5f}, 1.5f,
         {120, 60, 180, 120}, {150, 80, 120, 80}},
        {"anchored at the corner", {10, 20}, 2, {100, 50}, {20, 40}, {0, 0}, 1.5f,
         {210, 120, 100, 80}, {160, 80, 100, 80}},
        {"shrunk parent keeps unshrunk positions", {0, 0}, 0.5f, {100, 100}, {80, 40}, {0, 0}, 1,
         {100, 100, 40, 20}, {30, 40, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::Node> parent = engine::Node::create();
        parent->setPosition(c.parentPosition);
        parent->setScale(c.parentScale);
        engine::RefPtr<engine::Node> node = engine::Node::create();
        node->setPosition(c.nodePosition);
        node->setContentSize(c.nodeSize);
        node->setAnchorPoint(c.anchor);
        node->setScale(c.nodeScale);
        // hitRect and centredHitRect are instance methods, unlike the static helpers, so the
        // singleton is fetched here.
        const Global& global = Global::getInstance();
        expectRectNear(global.hitRect(parent.get(), node.get()), c.hit);
        expectRectNear(global.centredHitRect(parent.get(), node.get()), c.centredHit);
    }
}

TEST_F(GlobalTest, PlaceChildPositionsTagsAndAdds) {
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    engine::Sprite* tagged = engine::Sprite::create();
    engine::Sprite* untagged = engine::Sprite::create();
    untagged->setTag(77);

    Global::placeChild(parent.get(), tagged, 5, true, 30, 40);
    Global::placeChild(parent.get(), untagged, 0, false, 1, 2);

    EXPECT_EQ(parent->getChildByTag(5), tagged);
    EXPECT_EQ(tagged->getPosition(), Vec2(30, 40));
    EXPECT_EQ(parent->getChildByTag(77), untagged);  // tag 0 keeps the child's own tag
    EXPECT_EQ(untagged->getPosition(), Vec2(1, 2));
    // Each call adds exactly one child, so neither placement replaces the other.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(GlobalTest, BuildStatusLineMetricsByVisibleWidth) {
    struct Case {
        float width;
        Vec2 offset;
        int fontSize;
    };
    // The last four rows probe the fallback bands named in their comments, with 2300 landing in
    // the band from 2208 on, like 2732; every case keeps height 750 so only the width varies.
    const Case cases[] = {
        {1334, {7, 3}, 12},  {1024, {7, 3}, 10},  {1704, {14, 7}, 18}, {1792, {8, 4}, 13},
        {2048, {10, 5}, 17}, {2224, {12, 5}, 20}, {2436, {11, 4}, 17}, {2688, {11, 4}, 20},
        {960, {8, 4}, 12},   // other, narrower than 1024
        {1600, {8, 4}, 12},  // other, between 1024 and 2208
        {2732, {13, 7}, 20}, // other, from 2208 on
        {2300, {13, 7}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        setVisibleSize(c.width, 750);
        EXPECT_EQ(Global::buildLabelOffset(), c.offset);
        EXPECT_EQ(Global::buildLabelFontSize(), c.fontSize);
    }
}
