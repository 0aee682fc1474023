// What follows a drag along the path of stars: the picture sequence of a drag frame, the drag
// sprite moved by a finger or by the demonstration cursor, and its opacity and scale.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/animation/KindTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

using engine::RefPtr;

namespace {

using namespace testing_support;

constexpr int kDragPictures = 10;  // "drag1.png" ... "drag10.png", and "shot1.png" ... as files
// Star i carries tag 2021 + i and stands at kFirstStar + (kStarSpacing × i, 0), so the first two
// stars are 200 apart on y = 100 and each fraction of the way below is a distance over 200.
constexpr Vec2 kFirstStar{100, 100};
constexpr Vec2 kSecondStar{300, 100};
constexpr float kStarSpacing = 200;

// Each shot picture gets its own shade n so the files differ, while all the drag frames share
// shade 120.
engine::Image smallImage(uint8_t shade) { return plainImage(4, 4, shade); }

std::string dragPicture(int n) { return "drag" + std::to_string(n) + ".png"; }

/// Everything about the drag sprite that an update may change, as one line.
std::string looks(const Sprite* s) {
    // The frame name is read once, and an empty name prints as "no frame" so a sprite without one
    // still yields a comparable line.
    const std::string frame = frameOf(s);
    std::ostringstream out;
    // Opacity is cast to int so it prints as a number; tests compare this line before and after an
    // update to show that nothing changed.
    out << "at (" << s->getPositionX() << ", " << s->getPositionY() << ") " << (s->isVisible() ? "shown" : "hidden")
        << " opacity " << int(s->getOpacity()) << " scale (" << s->getScaleX() << ", " << s->getScaleY()
        << ") anchor (" << s->getAnchorPoint().x << ", " << s->getAnchorPoint().y << ") "
        << (frame.empty() ? "no frame" : frame);
    return out.str();
}

/// A drag step's map with limits wide enough to change nothing unless a case narrows them.
ValueMap dragMap(const std::string& kind, ValueMap extra = {}) {
    // Cases below pass frameCount 5 or minX 10 and expect them to hold, so keys in extra take the
    // place of these defaults; the limits match the 1334 × 750 screen set in SetUp, and the start
    // location is where the cursor carries the sprite from.
    return withKeys({{"aniType", kind},
                     {"imgPrefix", "drag"},
                     {"frameCount", 10},
                     {"minX", 0},
                     {"maxX", 1334},
                     {"minY", 0},
                     {"maxY", 750},
                     {"dragStartLocation", "{200,300}"}},
                    extra);
}

/// The content layer of a drag step, in no scene: the drag sprite (hidden, "hand.png"), the
/// trace sprite, the demonstration cursor and a path of stars 200 units apart on y = 100, all
/// still to reach.
class DragFeedback : public KindFixture {
protected:
    void SetUp() override {
        KindFixture::SetUp();
        // A failed folder stops SetUp here, before any picture is written into it.
        ASSERT_NO_FATAL_FAILURE(createFolder("velocade-drag"));
        useSearchPath(dir);
        // Drag pictures 1 to 10 are registered as frames, while the shot pictures with the same
        // numbers are only written as files for the full-screen cases to load by name.
        for (int n = 1; n <= kDragPictures; ++n) {
            addFrame(dragPicture(n), smallImage(120));
            ASSERT_NO_FATAL_FAILURE(
                writePicture(dir / ("shot" + std::to_string(n) + ".png"), smallImage(static_cast<uint8_t>(n))));
        }
        addFrame("hand.png", smallImage(120));
        // At 1334 × 750 the design scale is 1; cases that switch to 2436 × 1125 expect 1.5, which
        // is 1125 / 750.
        useScreen({1334, 750});
    }

    void TearDown() override {
        // The test's own references to the layer and player are dropped before the base fixture
        // tears down.
        heldLayer.reset();
        player.reset();
        KindFixture::TearDown();
    }

    // The base fixture's build gets five stars, tags 2021 to 2025.
    void buildLayer() override { buildLayer(5); }

    // Tags 2000, 2001 and 2002 are the drag sprite, the trace sprite and the cursor; each call
    // makes a new layer, so a loop that calls it starts every case from hidden drag and trace
    // sprites.
    void buildLayer(int starCount) {
        heldLayer = Node::create();
        layer = heldLayer.get();
        player = Node::create();
        dragSprite = Sprite::createWithSpriteFrameName("hand.png");
        // Anchor (0, 0) is the value looks() prints when nothing changed it; one drag-frame case
        // plants another anchor to see whether it is kept.
        dragSprite->setAnchorPoint({0, 0});
        dragSprite->setVisible(false);
        layer->addChild(dragSprite, 10, 2000);
        trace = Sprite::create();
        trace->setVisible(false);
        layer->addChild(trace, 10, 2001);
        cursor = Sprite::create();
        cursor->setAnchorPoint({0, 1});
        layer->addChild(cursor, 820000, 2002);
        for (int i = 0; i < starCount; ++i) {
            Sprite* star = Sprite::create();
            star->setPosition(kFirstStar + Vec2{kStarSpacing * static_cast<float>(i), 0});
            layer->addChild(star, 700000, 2021 + i);
        }
    }

    // A star counts as reached once it is hidden: tests hide 2021 to start a drag and 2022 to
    // finish the first stretch.
    void reachStars(std::initializer_list<int> tags) {
        for (int tag : tags) layer->getChildByTag(tag)->setVisible(false);
    }

    /// A finger that has just moved by `delta` to `location`.
    void touchMove(const ValueMap& anim, Vec2 location, Vec2 delta = {}, int pointCount = 2) {
        // Setting the location twice makes location − delta the previous point, so the touch
        // reports delta as its move; with the default zero delta only the location can matter.
        engine::Touch touch(1);
        touch.setTouchInfo({}, location - delta);
        touch.setTouchInfo({}, location);
        runner().dragFollowTouch(anim, player.get(), layer, dragSprite, nullptr, &touch, pointCount, location);
    }

    void cursorMove(const ValueMap& anim, Vec2 location, int pointCount = 2) {
        // dragFollowCursor takes no location, so the cursor node's own position is what it works
        // from.
        cursor->setPosition(location);
        runner().dragFollowCursor(anim, player.get(), layer, dragSprite, nullptr, pointCount);
    }

    // In the cases below an aliased texture stands for nearest filtering and an unaliased one for
    // linear.
    bool dragTextureAliased() const { return dragSprite->getTexture()->isAliased(); }

    RefPtr<Node> heldLayer;  // no scene holds the layer
    RefPtr<Node> player;
    Sprite* dragSprite = nullptr;
    Sprite* trace = nullptr;
    Sprite* cursor = nullptr;
};

// ---- before the drag has started -------------------------------------------------------------------

TEST_F(DragFeedback, NothingFollowsBeforeTheFirstStarIsReached) {
    // Each of seven kinds, by finger and by cursor, must leave everything as it was while star
    // 2021 is still shown.
    const char* kinds[] = {"dragFrame", "dragFreeInMask", "dragFrameLimit", "dragFree",
                           "dragFreeMask", "dragOpacity", "dragScale"};
    for (const char* kind : kinds) {
        for (bool byCursor : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (byCursor ? " by cursor" : " by touch"));
            buildLayer(5);
            // isPng follows byCursor, so the cursor cases also try the full-screen path, which
            // must still leave the trace sprite without a texture.
            const ValueMap anim = dragMap(kind, {{"isPng", byCursor}});
            const std::string before = looks(dragSprite);
            if (byCursor)
                cursorMove(anim, {200, 120});
            else
                touchMove(anim, {200, 120}, {40, 30});
            EXPECT_EQ(looks(dragSprite), before);
            EXPECT_FALSE(trace->isVisible());
            EXPECT_EQ(trace->getTexture(), nullptr);
            EXPECT_EQ(runner().lastDragFrame, 0);
        }
    }
    // A layer without stars never starts.
    buildLayer(0);
    // With no star at all nothing can become reached, so a free move in mask with a real delta
    // still changes nothing.
    const std::string before = looks(dragSprite);
    touchMove(dragMap("dragFreeInMask"), {200, 120}, {40, 30});
    EXPECT_EQ(looks(dragSprite), before);
}

// ---- drag frame --------------------------------------------------------------------------------------

TEST_F(DragFeedback, TwoPointsPlayTheSequenceAlongTheLineBetweenTheStars) {
    struct Case {
        const char* name;
        Vec2 pointer;
        int picture;
    };
    // The expected pictures fit floor(10 × d1 / (d1 + d2)) + 1, capped at 10, with d1 and d2 the
    // pointer's distances to the two stars: (170, 100) gives 70 / 200 → 4, (200, 250) has equal
    // distances → 6, and (400, 100) gives 300 / 400 → 8.
    const Case cases[] = {
        {"on the first star", kFirstStar, 1},
        {"35 % of the way", {170, 100}, 4},
        {"half-way", {200, 100}, 6},
        {"half-way off the line", {200, 250}, 6},
        {"89.5 % of the way", {279, 100}, 9},
        {"95 % of the way", {290, 100}, 10},
        {"on the second star", kSecondStar, 10},
        {"past the second star, nearer to it than to the first", {400, 100}, 8},
    };
    reachStars({2021});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting lastDragFrame before each case keeps the previous case's picture from
        // satisfying the next one.
        runner().lastDragFrame = 0;
        touchMove(dragMap("dragFrame"), c.pointer);
        EXPECT_EQ(runner().lastDragFrame, c.picture);
        EXPECT_EQ(dragSprite->getSpriteFrame()->getName(), dragPicture(c.picture));
    }
    // Once the second star is reached the last picture stays, wherever the finger goes.
    reachStars({2022});
    // With 2022 hidden the position no longer matters: the pointer back on the first star still
    // gets picture 10.
    runner().lastDragFrame = 0;
    touchMove(dragMap("dragFrame"), kFirstStar);
    EXPECT_EQ(runner().lastDragFrame, 10);
}

TEST_F(DragFeedback, LongerPathsShowOnePicturePerReachedStarUntilTheSecondStar) {
    // With five points and five pictures, (150, 100) with only 2021 reached gives drag1; once 2022
    // is also reached the last picture, drag5, shows even though three stars remain.
    const ValueMap anim = dragMap("dragFrame", {{"frameCount", 5}});
    reachStars({2021});
    touchMove(anim, {150, 100}, {}, 5);
    EXPECT_EQ(dragSprite->getSpriteFrame()->getName(), "drag1.png");
    reachStars({2022});
    touchMove(anim, {310, 100}, {}, 5);
    EXPECT_EQ(dragSprite->getSpriteFrame()->getName(), "drag5.png");
}

TEST_F(DragFeedback, AFrameCountBeyondTheStarsCountsOnlyStarsThatExist) {
    // Three stars, tags 2021 to 2023, and a frameCount of 25 that names more stars than exist.
    buildLayer(3);
    // A hidden key cap (2041) lies where a count of 21 or more stars would reach.
    Sprite* keyCap = Sprite::create();
    // Hidden, the key cap would look reached to a scan of tags up to 2021 + frameCount; picture 1
    // shows it was not counted.
    keyCap->setVisible(false);
    layer->addChild(keyCap, 700001, 2041);
    const ValueMap anim = dragMap("dragFrame", {{"frameCount", 25}});
    reachStars({2021});
    touchMove(anim, {150, 100}, {}, 3);
    EXPECT_EQ(runner().lastDragFrame, 1);
    EXPECT_EQ(dragSprite->getSpriteFrame()->getName(), "drag1.png");
}

TEST_F(DragFeedback, ADragFramePictureShowsAtTheOriginScaledFilteredByWhoDrags) {
    struct Case {
        const char* name;
        bool byCursor;
        const char* looks;
        bool aliased;
    };
    const Case cases[] = {
        {"finger: anchor kept, linear", false,
         "at (0, 0) shown opacity 255 scale (1.5, 1.5) anchor (0.25, 0.75) drag6.png", false},
        {"cursor: anchor at the corner, nearest", true,
         "at (0, 0) shown opacity 255 scale (1.5, 1.5) anchor (0, 0) drag6.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On 2436 × 1125 the drag-frame picture is scaled 1.5 and placed at the origin.
        useScreen({2436, 1125});
        reachStars({2021});
        // A planted anchor, a far position and zero opacity show what the update overwrites:
        // position and opacity in both cases, the anchor only for the cursor.
        dragSprite->setAnchorPoint({0.25f, 0.75f});
        dragSprite->setPosition(500, 500);
        dragSprite->setOpacity(0);
        if (c.byCursor)
            cursorMove(dragMap("dragFrame"), {200, 100});
        else
            touchMove(dragMap("dragFrame"), {200, 100});
        EXPECT_EQ(looks(dragSprite), c.looks);
        EXPECT_EQ(dragTextureAliased(), c.aliased);
        EXPECT_FALSE(trace->isVisible());
    }
}

TEST_F(DragFeedback, MovesThatEarnTheSamePictureLoadItOnce) {
    reachStars({2021});
    touchMove(dragMap("dragFrame"), {200, 100});
    // The rest of this test reads changes from picture 6, so it stops here if the first move did
    // not reach it.
    ASSERT_EQ(runner().lastDragFrame, 6);
    // Anything the update would set again shows whether it ran.
    dragSprite->setPosition(50, 50);
    dragSprite->setOpacity(10);
    // (205, 100) is 105 / 200 of the way, still picture 6, so the planted position and opacity
    // survive.
    touchMove(dragMap("dragFrame"), {205, 100});
    EXPECT_EQ(looks(dragSprite), "at (50, 50) shown opacity 10 scale (1, 1) anchor (0, 0) drag6.png");

    // (260, 100) is 160 / 200 of the way, picture 9, so the update runs again and restores (0, 0)
    // and opacity 255.
    touchMove(dragMap("dragFrame"), {260, 100});
    EXPECT_EQ(looks(dragSprite), "at (0, 0) shown opacity 255 scale (1, 1) anchor (0, 0) drag9.png");
    EXPECT_EQ(runner().lastDragFrame, 9);
}

TEST_F(DragFeedback, FullScreenPicturesGoOnTheTraceSpriteAndReplaceThePreviousOne) {
    useScreen({2436, 1125});
    // With isPng and imgPrefix2 given, the picture name comes from imgPrefix2, so the "unused"
    // prefix is never loaded and the drag sprite stays as it was.
    const ValueMap anim = dragMap("dragFrame", {{"isPng", true}, {"imgPrefix", "unused"}, {"imgPrefix2", "shot"}});
    const std::string dragSpriteBefore = looks(dragSprite);
    auto* cache = engine::TextureCache::getInstance();
    reachStars({2021});

    touchMove(anim, {200, 100});
    ASSERT_NE(trace->getTexture(), nullptr);
    EXPECT_EQ(trace->getTexture(), cache->getTextureForKey("shot6.png"));
    EXPECT_TRUE(trace->isVisible());
    EXPECT_EQ(trace->getOpacity(), 255);
    // The rect is the 1334 × 750 design size, and the 1.5 scale brings its height to the screen's
    // 1125.
    EXPECT_EQ(trace->getTextureRect(), engine::Rect(0, 0, 1334, 750));
    EXPECT_FLOAT_EQ(trace->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(trace->getScaleY(), 1.5f);
    EXPECT_FALSE(trace->getTexture()->isAliased());
    EXPECT_EQ(looks(dragSprite), dragSpriteBefore);

    // (290, 100) earns picture 10: the trace takes shot10 and shot6 is no longer in the texture
    // cache.
    touchMove(anim, {290, 100});
    EXPECT_EQ(trace->getTexture(), cache->getTextureForKey("shot10.png"));
    EXPECT_EQ(cache->getTextureForKey("shot6.png"), nullptr);
    EXPECT_EQ(runner().lastDragFrame, 10);
}

TEST_F(DragFeedback, AMissingPictureOrNodeIsReportedAndSkipped) {
    // Each missing picture is reported once per run: a name of its own makes this run report.
    static int run = 0;
    const std::string missing = "missing-" + std::to_string(++run) + "-";
    reachStars({2021});
    // Counting logged problems before the move shows whether the missing frame was reported.
    const int problemsBefore = engine::log::problemCount();
    const std::string before = looks(dragSprite);
    touchMove(dragMap("dragFrame", {{"imgPrefix", missing}}), {200, 100});
    EXPECT_EQ(looks(dragSprite), before);
    EXPECT_EQ(runner().lastDragFrame, 0);
    EXPECT_GT(engine::log::problemCount(), problemsBefore);

    touchMove(dragMap("dragFrame", {{"isPng", true}, {"imgPrefix", "shot"}}), {200, 100});
    engine::Texture2D* shown = trace->getTexture();
    ASSERT_NE(shown, nullptr);
    // A missing full-screen picture leaves the previous texture on the trace and lastDragFrame at
    // 6, the last picture that loaded.
    touchMove(dragMap("dragFrame", {{"isPng", true}, {"imgPrefix", missing}}), {290, 100});
    EXPECT_EQ(trace->getTexture(), shown);
    EXPECT_EQ(runner().lastDragFrame, 6);

    // Without a drag sprite the full-screen pictures still show, and the moves do nothing.
    engine::Touch touch(1);
    // A touch with no locations and a null drag sprite: picture 10 is still recorded through the
    // full-screen path, and the free move after it has no sprite to move.
    runner().dragFollowTouch(dragMap("dragFrame", {{"isPng", true}, {"imgPrefix", "shot"}}), player.get(),
                             layer, nullptr, nullptr, &touch, 2, {290, 100});
    EXPECT_EQ(runner().lastDragFrame, 10);
    runner().dragFollowTouch(dragMap("dragFree"), player.get(), layer, nullptr, nullptr, &touch, 2, {0, 0});

    // Neither a layer without the trace sprite nor one without the cursor stops the drag.
    trace->removeFromParent();
    runner().lastDragFrame = 0;
    // Without the trace sprite in the layer the full-screen picture is not recorded, so
    // lastDragFrame stays 0.
    touchMove(dragMap("dragFrame", {{"isPng", true}, {"imgPrefix", "shot"}}), {200, 100});
    EXPECT_EQ(runner().lastDragFrame, 0);
    cursor->removeFromParent();
    // The cursor node is gone from the layer; the test only needs this call to return.
    runner().dragFollowCursor(dragMap("dragFree"), player.get(), layer, dragSprite, nullptr, 2);
}

TEST_F(DragFeedback, TheFlagsChooseTheFeedbackWhateverTheKind) {
    reachStars({2021});
    dragSprite->setPosition(100, 100);
    // hasDragFrame, given here as the string "1", makes a dragScale step set picture 6 as a drag
    // frame would at half-way.
    touchMove(dragMap("dragScale", {{"hasDragFrame", "1"}}), {200, 100});
    EXPECT_EQ(dragSprite->getSpriteFrame()->getName(), "drag6.png");

    // The free move in mask clamps where a plain free move with a zero minX would not.
    dragSprite->setPosition(100, 100);
    // From (100, 100) the (5, 5) move would reach (105, 105); with hasDragFree the zero maxX and
    // maxY pull it to the origin.
    touchMove(dragMap("dragFree", {{"hasDragFree", true}, {"minX", 0}, {"maxX", 0}, {"maxY", 0}}), {200, 100},
              {5, 5});
    expectAt(dragSprite, {0, 0});
}

// ---- moves -------------------------------------------------------------------------------------------

TEST_F(DragFeedback, AFingerMovesTheDragSpriteByItsDeltaWithinTheLimits) {
    struct Case {
        const char* name;
        Size screen;
        ValueMap anim;
        float playerScale;
        Vec2 from;
        Vec2 delta;
        Vec2 to;
        bool aliased;
    };
    // Worked: (40, −20) over player scale 2 is (20, −10), so (100, 100) goes to (120, 90); at 2436
    // × 1125 the limits are times 1.5 and cut, so 101 → 151, 201 → 301, 33 → 49 and 67 → 100; the
    // limited kind subtracts the y delta, so (10, 30) takes (100, 100) to (110, 70).
    const Case cases[] = {
        {"free in mask, divided by the player scale", {1334, 750}, dragMap("dragFreeInMask"), 2, {100, 100},
         {40, -20}, {120, 90}, false},
        {"free in mask, a player scale of 0 counts as 1", {1334, 750}, dragMap("dragFreeInMask"), 0, {100, 100},
         {40, -20}, {140, 80}, false},
        {"free in mask, clamped", {1334, 750},
         dragMap("dragFreeInMask", {{"minX", 50}, {"maxX", 150}, {"minY", 60}, {"maxY", 200}}), 1, {100, 100},
         {100, -100}, {150, 60}, false},
        {"free in mask, all limits 0 pin it to the origin", {1334, 750},
         dragMap("dragFreeInMask", {{"maxX", 0}, {"maxY", 0}}), 1, {100, 100}, {5, 5}, {0, 0}, false},
        {"free in mask, limits scaled and cut to whole units (low)", {2436, 1125},
         dragMap("dragFreeInMask", {{"minX", 101}, {"maxX", 201}, {"minY", 33}, {"maxY", 67}}), 1, {0, 0}, {0, 0},
         {151, 49}, false},
        {"free in mask, limits scaled and cut to whole units (high)", {2436, 1125},
         dragMap("dragFreeInMask", {{"minX", 101}, {"maxX", 201}, {"minY", 33}, {"maxY", 67}}), 1, {1000, 1000},
         {0, 0}, {301, 100}, false},
        {"free in mask, crossed limits: the upper one wins", {1334, 750},
         dragMap("dragFreeInMask", {{"minX", 200}, {"maxX", 100}}), 1, {0, 100}, {0, 0}, {100, 100}, false},
        {"limited: a finger moving up moves it down", {1334, 750}, dragMap("dragFrameLimit"), 1, {100, 100},
         {10, 30}, {110, 70}, true},
        {"limited, divided by the player scale", {1334, 750}, dragMap("dragFrameLimit"), 2, {100, 100}, {10, 30},
         {105, 85}, true},
        {"limited, clamped", {1334, 750}, dragMap("dragFrameLimit", {{"maxY", 120}}), 1, {100, 100}, {0, -50},
         {100, 120}, true},
        {"free with minX 0: no limits at all", {1334, 750},
         dragMap("dragFree", {{"minX", 0}, {"maxX", 10}, {"maxY", 10}}), 1, {100, 100}, {500, 400}, {600, 500}, true},
        {"free with minX set: clamped", {1334, 750},
         dragMap("dragFree", {{"minX", 10}, {"maxX", 200}, {"maxY", 300}}), 1, {100, 100}, {500, 400}, {200, 300},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useScreen(c.screen);
        reachStars({2021});
        // The player scale divides only the finger's delta.
        player->setScale(c.playerScale);
        dragSprite->setPosition(c.from);
        // Zero opacity on entry shows that the move itself makes the sprite opaque and visible.
        dragSprite->setOpacity(0);
        touchMove(c.anim, {200, 100}, c.delta);
        expectAt(dragSprite, c.to);
        EXPECT_TRUE(dragSprite->isVisible());
        EXPECT_EQ(dragSprite->getOpacity(), 255);
        EXPECT_EQ(dragTextureAliased(), c.aliased);
    }
}

TEST_F(DragFeedback, AFingerDoesNotMoveAFreeMaskSprite) {
    reachStars({2021});
    dragSprite->setPosition(100, 100);
    const std::string before = looks(dragSprite);
    // A dragFreeMask step ignores the finger: position, visibility and opacity all stay.
    touchMove(dragMap("dragFreeMask"), {200, 100}, {40, 40});
    EXPECT_EQ(looks(dragSprite), before);
}

TEST_F(DragFeedback, TheCursorCarriesTheSpriteFromItsStartAsFarAsItCameFromTheFirstStar) {
    struct Case {
        const char* name;
        Size screen;
        ValueMap anim;
        Vec2 to;
        bool aliased;
    };
    // The cursor stands 30 right of and 10 below the first star; the start is (200, 300).
    const ValueMap narrow{{"minX", 10}, {"maxX", 220}, {"minY", 0}, {"maxY", 280}};
    // The expected place is the scaled start plus the cursor's offset from the first star: (200,
    // 300) + (30, −10) = (230, 290), and on 2436 × 1125 (300, 450) + (30, −10) = (330, 440); only
    // free in mask clamps, to (220, 280).
    const Case cases[] = {
        {"free in mask", {1334, 750}, dragMap("dragFreeInMask"), {230, 290}, false},
        {"free in mask, clamped", {1334, 750}, dragMap("dragFreeInMask", narrow), {220, 280}, false},
        {"limited: same direction, never clamped", {1334, 750}, dragMap("dragFrameLimit", narrow), {230, 290}, true},
        {"free: never clamped", {1334, 750}, dragMap("dragFree", narrow), {230, 290}, true},
        {"free mask", {1334, 750}, dragMap("dragFreeMask", narrow), {230, 290}, true},
        {"the start is scaled like the stars", {2436, 1125}, dragMap("dragFree"), {330, 440}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useScreen(c.screen);
        reachStars({2021});
        player->setScale(2);  // only a finger's delta is divided by it
        dragSprite->setOpacity(0);
        cursorMove(c.anim, kFirstStar + Vec2{30, -10});
        expectAt(dragSprite, c.to);
        EXPECT_TRUE(dragSprite->isVisible());
        EXPECT_EQ(dragSprite->getOpacity(), 255);
        EXPECT_EQ(dragTextureAliased(), c.aliased);
    }
}

// ---- opacity and scale ---------------------------------------------------------------------------------

TEST_F(DragFeedback, OpacityAndScaleFollowThePointerFromTheFirstStarToTheSecond) {
    struct Case {
        const char* name;
        Vec2 pointer;
        bool secondStarReached;
        int opacity;
        float scale;  // times the design scale 1.5
    };
    // The values fit opacity = 255 × fraction cut to a whole number and scale = 1 − 0.3 ×
    // fraction: 30 % gives 76 (from 76.5) and 0.91, half-way gives 127 (from 127.5) and 0.85.
    const Case cases[] = {
        {"on the first star: clear, full size", kFirstStar, false, 0, 1},
        {"30 % of the way", {160, 100}, false, 76, 0.91f},
        {"half-way", {200, 100}, false, 127, 0.85f},
        {"on the second star: opaque, 70 %", kSecondStar, false, 255, 0.7f},
        {"second star reached, pointer back at the first", kFirstStar, true, 255, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The larger screen makes the design scale 1.5, so each expected scale is checked times
        // 1.5.
        useScreen({2436, 1125});
        reachStars({2021});
        if (c.secondStarReached) reachStars({2022});
        touchMove(dragMap("dragOpacity"), c.pointer);
        EXPECT_EQ(dragSprite->getOpacity(), c.opacity);
        touchMove(dragMap("dragScale"), c.pointer);
        EXPECT_NEAR(dragSprite->getScaleX(), c.scale * 1.5f, 1e-4);
        EXPECT_NEAR(dragSprite->getScaleY(), c.scale * 1.5f, 1e-4);
    }
}

}  // namespace
