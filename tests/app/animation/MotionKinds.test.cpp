// The movement, fade, mask and sound kinds of a lesson step: where their images are, how they
// move, fade and turn over virtual time, how they are scaled and filtered, and which sounds
// they play.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/animation/KindTestSupport.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

using nlohmann::json;

namespace {

using namespace testing_support;
using namespace testing_support::wide_phone;

// Each name is registered in SetUp as a sprite frame on its own texture, an 8 x 4 picture of shade
// 200. The order matters: the sequence tests compare the images tagged kImageTag + i with
// kFrames[i] for the first three names. The filtering test resets every one of these textures
// before each case.
constexpr const char* kFrames[] = {"pic.png",  "pic2.png",      "pic3.png", "ani.png",
                                   "mask.png", "guangbiao.png", "wheel.png"};
// Written to disk in SetUp and never registered as a frame. Its shade differs from the frames'
// 200, so a mask read from this file can be told apart by its first pixel.
constexpr const char* kMaskFile = "maskFile.png";
constexpr uint8_t kMaskFileShade = 77;

// Tags that the runner's nodes are looked up by. Sequences tag their images kImageTag, kImageTag +
// 1 and so on, so their second image shares 10002 with kSecondTag.
constexpr int kMaskTag = 10000;
constexpr int kImageTag = 10001;
constexpr int kSecondTag = 10002;

/// A running scene holding the player's content layer, on the wide screen, with the events log
/// written to a temporary folder that also holds the bundle picture "maskFile.png".
class MotionKinds : public KindFixture {
protected:
    // The order of the steps matters. createFolder makes `dir`, which writePicture, useSearchPath
    // and openEventLog all use. The frames are registered before the scene starts, and useScreen
    // comes last because it builds the content layer in that scene. ASSERT_NO_FATAL_FAILURE ends
    // SetUp as soon as a step's own assertion fails.
    void SetUp() override {
        KindFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(createFolder("velocade-motion"));
        ASSERT_NO_FATAL_FAILURE(writePicture(dir / kMaskFile, plainImage(8, 4, kMaskFileShade)));
        useSearchPath(dir);
        ASSERT_NO_FATAL_FAILURE(openEventLog());
        for (const char* name : kFrames) addFrame(name, plainImage(8, 4, 200));
        startScene();
        useScreen(kScreen);
    }

    /// Position of the child in the layer's drawing order (later draws above).
    std::size_t drawingOrder(const Node* node) const {
        // Sorting first makes getChildren follow the drawing order, with local z first and arrival
        // order after. A node that is not in the layer gets children.size(), which is past every
        // child.
        layer->sortAllChildren();
        const auto& children = layer->getChildren();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == node) return i;
        return children.size();
    }
};

// ---- rotate and the fades ------------------------------------------------------------------------

TEST_F(MotionKinds, RotateTurnsTheImageAboutItsCentreToTheAngleInTwoSeconds) {
    // Uses the default step 1. The design point (100, 200) lands at (200, 300) on the wide screen.
    play(kind("rotate", {{"image", "pic.png"}, {"position", "{100,200}"}, {"angle", 90}}));
    Sprite* image = sprite(kImageTag);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(frameOf(image), "pic.png");
    expectAt(image, screen({100, 200}));
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5f, 0.5f));
    expectScale(image, kSx, kSy);
    advance(1.0);
    EXPECT_NEAR(image->getRotation(), 45, 1);  // eased in and out: half way at half time
    // Adds 1.05 s to the 1.0 s already run, so the check falls 0.05 s after the two-second turn
    // ends.
    advance(1.05);
    EXPECT_FLOAT_EQ(image->getRotation(), 90);
}

// One expectation of a fade case, taken at an absolute time after play.
struct FadeCheck {
    double at;  ///< seconds after the start
    Vec2 position;
    int opacity;
};

struct FadeCase {
    const char* name;
    ValueMap anim;
    std::vector<FadeCheck> checks;
};

TEST_F(MotionKinds, FadesShowTheFullScreenImageAtTheCornerOverTime) {
    const FadeCase cases[] = {
        {"fadeIn", kind("fadeIn", {{"image", "pic.png"}}), {{0, {0, 0}, 0}, {0.55, {0, 0}, 255}}},
        {"fadeIn sliding from a point",
         kind("fadeIn", {{"image", "pic.png"}, {"moveFrom", "{100,40}"}}),
         {{0, screen({100, 40}), 0}, {0.55, {0, 0}, 255}}},
        {"fadeOut", kind("fadeOut", {{"image", "pic.png"}}), {{0, {0, 0}, 255}, {0.55, {0, 0}, 0}}},
        {"fadeOut sliding away",
         kind("fadeOut", {{"image", "pic.png"}, {"moveTo", "{-100,40}"}}),
         {{0, {0, 0}, 255}, {0.55, screen({-100, 40}), 0}}},
        {"fadeInOut: in after 0.1 s, held 3 s, out",
         kind("fadeInOut", {{"image", "pic.png"}}),
         {{0.05, {0, 0}, 0}, {0.45, {0, 0}, 255}, {3.35, {0, 0}, 255}, {3.75, {0, 0}, 0}}},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.anim);
        Sprite* image = sprite(kImageTag);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getAnchorPoint(), Vec2(0, 0));
        expectScale(image, kSx, kSy);
        // `now` holds the time since this case's play. Each check advances only by the gap to its
        // own time, so the check times must rise: 0 then 0.55 advances by 0 and then by 0.55.
        double now = 0;
        for (const FadeCheck& check : c.checks) {
            advance(check.at - now);
            now = check.at;
            SCOPED_TRACE(check.at);
            expectAt(image, check.position);
            EXPECT_EQ(image->getOpacity(), check.opacity);
        }
        // A faded-out image stays until the next step clears it.
        EXPECT_EQ(sprite(kImageTag), image);
    }
}

// ---- masks -----------------------------------------------------------------------------------------

struct MaskSlideCase {
    // `from` and `to` are point strings. The test parses them with pointFromString to get the
    // expected positions.
    const char* name;
    const char* from;
    const char* to;
    ValueMap flags;
    bool visibleAtEnd;
};

// An upward slide keeps x and raises y. It hides at the end unless showAfterDone is 1, and
// hideAfterDone does not change that. A downward slide stays unless hideAfterDone is set. A slide
// that rises and also changes x counts as no upward slide, so it stays.
TEST_F(MotionKinds, MoveInMaskSlidesUnderTheMaskAndHidesByDirectionAndFlags) {
    const MaskSlideCase cases[] = {
        {"upward slide hides by default", "{100,0}", "{100,200}", {{"showAfterDone", 0}}, false},
        {"upward slide kept with showAfterDone", "{100,0}", "{100,200}", {{"showAfterDone", 1}}, true},
        {"upward slide ignores hideAfterDone",
         "{100,0}",
         "{100,200}",
         {{"showAfterDone", 1}, {"hideAfterDone", 1}},
         true},
        {"downward slide kept by default", "{0,80}", "{0,0}", {}, true},
        {"downward slide hidden with hideAfterDone", "{0,80}", "{0,0}", {{"hideAfterDone", 1}}, false},
        {"a rising slide that also moves across is no upward slide", "{0,0}", "{50,200}", {}, true},
    };
    for (const MaskSlideCase& c : cases) {
        SCOPED_TRACE(c.name);
        // withKeys adds the case's flags to the shared map. mask_location (10, 20) is expected at
        // (20, 30) on the wide screen.
        play(withKeys(kind("moveInMask", {{"image", "pic.png"},
                                          {"move_from", c.from},
                                          {"move_to", c.to},
                                          {"mask", "mask.png"},
                                          {"mask_location", "{10,20}"}}),
                      c.flags));
        Sprite* image = sprite(kImageTag);
        Sprite* mask = sprite(kMaskTag);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(mask, nullptr);
        expectAt(image, screen(engine::pointFromString(c.from)));
        expectScale(image, kSx, kSy);
        EXPECT_EQ(frameOf(mask), "mask.png");
        expectAt(mask, screen({10, 20}));
        EXPECT_EQ(mask->getAnchorPoint(), Vec2(0, 0));
        expectScale(mask, kSx, kSy);
        EXPECT_GT(drawingOrder(mask), drawingOrder(image)) << "the mask covers the image";
        // At 0.4 s the slide is still running, so the image shows. By 0.85 s it has ended at `to`
        // and the case's visibility rule has been applied.
        advance(0.4);
        EXPECT_TRUE(image->isVisible());
        advance(0.45);
        expectAt(image, screen(engine::pointFromString(c.to)));
        EXPECT_EQ(image->isVisible(), c.visibleAtEnd);
    }
}

// With isMaskPng the mask is read from the picture file that the search path finds in `dir`. A
// first pixel of 77 rather than 200 shows that the file was used and not a frame.
TEST_F(MotionKinds, MoveInMaskTakesItsMaskFromAPictureFileWhenAsked) {
    play(kind("moveInMask", {{"image", "pic.png"},
                             {"move_from", "{0,80}"},
                             {"move_to", "{0,0}"},
                             {"mask", kMaskFile},
                             {"isMaskPng", true}}));
    Sprite* mask = sprite(kMaskTag);
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->getTexture(), nullptr);
    EXPECT_EQ(mask->getTexture()->getImage().rgba[0], kMaskFileShade);
}

// ---- moveAndScale -------------------------------------------------------------------------------------

struct MoveAndScaleCase {
    // Expected state right after play (start scale, anchor) and after `length` seconds (end point,
    // opacity). The scale at the end is always twice the device scale.
    const char* name;
    ValueMap keys;
    Vec2 startScale;
    Vec2 anchor;
    double length;  ///< seconds until the change is over
    Vec2 end;       ///< design point
    int endOpacity;
};

// Every case moves from (50, 40), which is (100, 60) on screen, toward (300, 100), and ends at
// scale (4, 3). scaleFrom 0 starts at scale 0, and any other scaleFrom starts at the device scale.
// delayTime adds its second to the 0.5 s default. hasFade ends in place at the fadeTo opacity, and
// 100.7 is expected as 100.
TEST_F(MotionKinds, MoveAndScaleMovesAndGrowsFromTheStartScale) {
    const MoveAndScaleCase cases[] = {
        {"scaleFrom 0 grows from nothing, 0.5 s by default", {{"scaleFrom", 0}}, {0, 0}, {0, 0}, 0.5, {300, 100}, 255},
        {"any other scaleFrom starts at the device scale",
         {{"scaleFrom", 0.5}},
         {kSx, kSy},
         {0, 0},
         0.5,
         {300, 100},
         255},
        {"its own duration, centred",
         {{"duration", 1.0}, {"isAnchorCenter", true}},
         {0, 0},
         {0.5f, 0.5f},
         1.0,
         {300, 100},
         255},
        {"a delay first", {{"delayTime", 1.0}}, {0, 0}, {0, 0}, 1.5, {300, 100}, 255},
        {"hasFade fades in place whatever moveTo says",
         {{"hasFade", true}, {"fadeTo", 100.7}},
         {0, 0},
         {0, 0},
         0.5,
         {50, 40},
         100},
    };
    for (const MoveAndScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        play(withKeys(kind("moveAndScale", {{"image", "pic.png"},
                                            {"moveFrom", "{50,40}"},
                                            {"moveTo", "{300,100}"},
                                            {"scaleTo", 2}}),
                      c.keys));
        Sprite* image = sprite(kImageTag);
        ASSERT_NE(image, nullptr);
        expectScale(image, c.startScale.x, c.startScale.y);
        expectAt(image, screen({50, 40}));
        EXPECT_EQ(image->getAnchorPoint(), c.anchor);
        // Stops 0.1 s before the end, where scale Y must still differ from 3 by more than 0.05.
        // The next 0.15 s lands 0.05 s past the end. For the delayed case that means 1.4 s and
        // then 1.55 s.
        advance(c.length - 0.1);
        EXPECT_GT(std::abs(image->getScaleY() - 2 * kSy), 0.05) << "not there yet";
        advance(0.15);
        expectScale(image, 2 * kSx, 2 * kSy);
        expectAt(image, screen(c.end));
        EXPECT_EQ(image->getOpacity(), c.endOpacity);
        EXPECT_EQ(sprite(kMaskTag), nullptr) << "no mask was asked for";
    }
}

// This kind spells its key maskLocation, where moveInMask spells it mask_location.
TEST_F(MotionKinds, MoveAndScaleAddsItsMaskOverTheImage) {
    play(kind("moveAndScale",
              {{"image", "pic.png"}, {"mask", "mask.png"}, {"maskLocation", "{20,30}"}, {"scaleTo", 1}}));
    Sprite* mask = sprite(kMaskTag);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(frameOf(mask), "mask.png");
    expectAt(mask, screen({20, 30}));
    EXPECT_EQ(mask->getAnchorPoint(), Vec2(0, 0));
    expectScale(mask, kSx, kSy);
    EXPECT_GT(drawingOrder(mask), drawingOrder(sprite(kImageTag)));
}

// The step's image moves for the default 0.5 s, and 2 s after that a slide of the fixed frame
// "ani.png" under the fixed frame "mask.png" is added. Both names are among the registered frames.
// At 2.45 s only one node has kImageTag; by 2.55 s there are two each of kImageTag and kMaskTag.
TEST_F(MotionKinds, SpecialMoveAndScaleSlidesAniDownUnderItsMaskTwoSecondsAfterItsOwnMove) {
    play(kind(
        "moveAndScale",
        {{"image", "pic.png"}, {"moveTo", "{300,100}"}, {"scaleTo", 1}, {"isSpecial", true}, {"mask", "pic3.png"}}));
    advance(2.45);
    EXPECT_EQ(childrenTagged(kImageTag), 1) << "the slide starts 2 s after the 0.5 s move";
    advance(0.1);
    ASSERT_EQ(childrenTagged(kImageTag), 2);
    ASSERT_EQ(childrenTagged(kMaskTag), 2);
    Sprite* slide = nullptr;
    Sprite* slideMask = nullptr;
    // sprite(tag) gives only one of two nodes with the same tag, so the slide's nodes are found by
    // frame instead. dynamic_cast gives null for non-sprites, and frameOf returns "" for null.
    for (const auto& node : layer->getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(node.get());
        if (frameOf(sprite) == "ani.png") slide = sprite;
        if (frameOf(sprite) == "mask.png") slideMask = sprite;
    }
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(slideMask, nullptr);
    // The slide starts at (0, 80), which is y 120 on screen, above 70 scaled (105). Its mask sits
    // at the origin.
    EXPECT_GT(slide->getPositionY(), screen({0, 70}).y) << "it starts at (0, 80)";
    expectAt(slideMask, {0, 0});
    // At 3.4 s in all, the slide has reached the origin.
    advance(0.85);
    expectAt(slide, {0, 0});
    EXPECT_TRUE(slide->isVisible());
    // The moved image and its mask stay under the slide.
    expectAt(sprite(kImageTag), screen({300, 100}));
    EXPECT_EQ(frameOf(sprite(kMaskTag)), "pic3.png");
}

// At 1 s the slide is still pending; it would start at 2.5 s. The next step is a bare map with
// count 0. By 3 s no node has either tag, so the pending slide never arrived.
TEST_F(MotionKinds, TheNextStepRemovesTheImagesAndCancelsThePendingSlide) {
    play(kind("moveAndScale", {{"image", "pic.png"}, {"scaleTo", 1}, {"isSpecial", true}, {"mask", "pic3.png"}}));
    advance(1.0);
    play({{"aniType", "fadeIn"}, {"count", 0}});
    advance(2.0);
    EXPECT_EQ(childrenTagged(kImageTag), 0);
    EXPECT_EQ(childrenTagged(kMaskTag), 0);
}

// ---- sounds -------------------------------------------------------------------------------------------

TEST_F(MotionKinds, SoundKindsPlayAnEffectOnceOrLoopTheMusicWithoutANode) {
    // Both sound kinds leave the layer's child count unchanged. The effect is logged with volume
    // 0.8 and the music with loop true, in the order they were played.
    const std::size_t before = layer->getChildrenCount();
    play(kind("playAudio", {{"audioName", "ding.mp3"}}));
    play(kind("playBackgroundMusic", {{"audioName", "theme.mp3"}}));
    advance(0.5);
    EXPECT_EQ(layer->getChildrenCount(), before);
    const std::vector<json> expected{{{"event", "sound"}, {"file", "ding.mp3"}, {"volume", 0.8}},
                                     {{"event", "music"}, {"file", "theme.mp3"}, {"loop", true}}};
    EXPECT_EQ(sounds(), expected);
}

// ---- code cursor ----------------------------------------------------------------------------------------

TEST_F(MotionKinds, CodeCursorBlinksOnceASecondAtItsOwnSizeWhereverTheScreen) {
    // The cursor always shows the frame "guangbiao.png". It keeps scale 1 on the wide screen,
    // unlike the other kinds, which take the device scale.
    play(kind("codeCursor", {{"location", "{100,200}"}}));
    Sprite* cursor = sprite(kImageTag);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(frameOf(cursor), "guangbiao.png");
    expectAt(cursor, screen({100, 200}));
    EXPECT_EQ(cursor->getAnchorPoint(), Vec2(0, 0));
    expectScale(cursor, 1, 1);
    // Seen every half second, between the switches: it changes every time.
    advance(0.25);
    bool before = cursor->isVisible();
    for (int half = 0; half < 6; ++half) {
        advance(0.5);
        EXPECT_NE(cursor->isVisible(), before) << "at " << now();
        before = cursor->isVisible();
    }
}

// ---- sequences ------------------------------------------------------------------------------------------

TEST_F(MotionKinds, MoveSequenceSlidesEachImageFromItsStartToItsEndInTurn) {
    // The images start 0.5 s apart and each moves for 1.0 s. The first ends at 1.0 s, the second
    // runs from 0.5 s to 1.5 s, and the third runs from 1.0 s to 2.0 s. The checks at 0.95 s, 1.05
    // s and 2.05 s fall on either side of these times.
    play(kind("moveSequence", {{"aniImages", valueList({"pic.png", "pic2.png", "pic3.png"})},
                               {"aniFromLocations", valueList({"{0,0}", "{10,10}", "{20,20}"})},
                               {"aniToLocations", valueList({"{100,0}", "{110,10}", "{120,20}"})},
                               {"aniInterval", 0.5}}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(sprite(kImageTag + i), nullptr);
        EXPECT_EQ(frameOf(sprite(kImageTag + i)), kFrames[i]);
        expectScale(sprite(kImageTag + i), kSx, kSy);
    }
    advance(0.95);
    expectAt(sprite(kImageTag + 2), screen({20, 20}));  // starts at 1.0 s
    advance(0.1);
    expectAt(sprite(kImageTag), screen({100, 0}));
    EXPECT_LT(sprite(kImageTag + 1)->getPositionX(), screen({110, 0}).x);  // arrives at 1.5 s
    advance(1.0);
    expectAt(sprite(kImageTag + 1), screen({110, 10}));
    expectAt(sprite(kImageTag + 2), screen({120, 20}));
}

// "missing.png" has no frame, and the third image has no from-point, so only the first image gets
// a node. In the fadeInSequence with hasMove, the second image has no point pair, so it is skipped
// too. The last advance only runs the frame loop on.
TEST_F(MotionKinds, SequencesSkipImagesThatHaveNoPointOrNoPicture) {
    play(kind("moveSequence", {{"aniImages", valueList({"pic.png", "missing.png", "pic3.png"})},
                               {"aniFromLocations", valueList({"{0,0}", "{10,10}"})},
                               {"aniToLocations", valueList({"{100,0}", "{110,10}", "{120,20}"})}}));
    EXPECT_NE(sprite(kImageTag), nullptr);
    EXPECT_EQ(sprite(kImageTag + 1), nullptr);
    EXPECT_EQ(sprite(kImageTag + 2), nullptr);
    play(kind("fadeInSequence", {{"aniImages", valueList({"pic.png", "pic2.png"})},
                                 {"hasMove", true},
                                 {"aniFromLocations", valueList({"{0,0}"})},
                                 {"aniToLocations", valueList({"{5,5}"})}}));
    EXPECT_NE(sprite(kImageTag), nullptr);
    EXPECT_EQ(sprite(kImageTag + 1), nullptr);
    advance(1.1);
}

// Without hasMove the images fade in turn, aniInterval apart, at the corner. The first is full by
// 0.35 s, and the second is still at 0 until its turn and full by 1.35 s. With hasMove every image
// is fully shown at once and all of them slide together, reaching their ends by 1.05 s.
TEST_F(MotionKinds, FadeInSequenceFadesImagesInTurnOrSlidesThemAllAtOnce) {
    const ValueMap images{{"aniImages", valueList({"pic.png", "pic2.png"})}, {"aniInterval", 1.0}};
    ValueMap fading = kind("fadeInSequence", images);
    play(fading);
    advance(0.35);
    EXPECT_EQ(sprite(kImageTag)->getOpacity(), 255);
    EXPECT_EQ(sprite(kImageTag + 1)->getOpacity(), 0);
    expectAt(sprite(kImageTag + 1), {0, 0});
    advance(1.0);
    EXPECT_EQ(sprite(kImageTag + 1)->getOpacity(), 255);

    ValueMap sliding = kind("fadeInSequence", images);
    sliding["hasMove"] = true;
    sliding["aniFromLocations"] = valueList({"{0,0}", "{10,10}"});
    sliding["aniToLocations"] = valueList({"{100,0}", "{110,10}"});
    play(sliding);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sprite(kImageTag + i)->getOpacity(), 255);
        expectScale(sprite(kImageTag + i), kSx, kSy);
    }
    advance(1.05);
    expectAt(sprite(kImageTag), screen({100, 0}));
    expectAt(sprite(kImageTag + 1), screen({110, 10}));
}

TEST_F(MotionKinds, FadeInAndRotationFadesThePictureInAndSpinsTheImageOnItForEver) {
    play(kind("fadeInAndRotation",
              {{"fadeInImage", "pic.png"}, {"animationImage", "wheel.png"}, {"animationPos", "{300,200}"}}));
    Sprite* picture = sprite(kImageTag);
    Sprite* wheel = sprite(kSecondTag);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(picture->getOpacity(), 0);
    expectAt(wheel, screen({300, 200}));
    EXPECT_EQ(wheel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    expectScale(wheel, kSx, kSy);
    EXPECT_FALSE(wheel->isVisible());
    advance(0.55);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_TRUE(wheel->isVisible());
    advance(1.95);  // 2.5 s: two whole turns
    EXPECT_NEAR(wheel->getRotation(), 720, 2);
    advance(10);
    EXPECT_NEAR(wheel->getRotation(), 4320, 2);
}

// The image starts at the origin and is still there at 0.5 s. It reaches the first point by 1.5 s
// and the second by 2.5 s. Its mask is tagged kSecondTag and drawn above it. Played with no points
// and no mask, the image stays at the origin and no mask node is made.
TEST_F(MotionKinds, MoveInOneSequenceVisitsThePointsInOrderUnderItsMask) {
    play(kind("moveInOneSequence", {{"imgPrefix", "pic.png"},
                                    {"aniToLocations", valueList({"{100,0}", "{100,100}"})},
                                    {"maskImage", "mask.png"}}));
    Sprite* image = sprite(kImageTag);
    Sprite* mask = sprite(kSecondTag);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(frameOf(image), "pic.png");
    EXPECT_EQ(frameOf(mask), "mask.png");
    EXPECT_GT(drawingOrder(mask), drawingOrder(image));
    expectScale(mask, kSx, kSy);
    advance(0.5);
    expectAt(image, {0, 0});
    advance(1.0);
    expectAt(image, screen({100, 0}));
    advance(1.0);
    expectAt(image, screen({100, 100}));

    play(kind("moveInOneSequence", {{"imgPrefix", "pic.png"}}));
    advance(2.0);
    expectAt(sprite(kImageTag), {0, 0});
    EXPECT_EQ(sprite(kSecondTag), nullptr);
}

// ---- filtering and missing pictures --------------------------------------------------------------------

enum class Sampling { kNearest, kLinear, kUnchanged };

// Nearest means the picture's texture is aliased after play, Linear means it is smoothed, and
// Unchanged means it keeps the filtering set before play.
struct SamplingCase {
    const char* name;
    ValueMap anim;
    int tag;
    Sampling sampling;
};

// Each case runs twice: first with every frame texture made smooth beforehand, then with every one
// aliased. Because addFrame gives each frame its own texture, resetting one texture affects no
// other frame.
TEST_F(MotionKinds, EachKindChoosesTheFilteringOfItsPictures) {
    const SamplingCase cases[] = {
        {"rotate", kind("rotate", {{"image", "pic.png"}}), kImageTag, Sampling::kNearest},
        {"fadeIn", kind("fadeIn", {{"image", "pic.png"}}), kImageTag, Sampling::kNearest},
        {"fadeOut", kind("fadeOut", {{"image", "pic.png"}}), kImageTag, Sampling::kNearest},
        {"fadeInOut", kind("fadeInOut", {{"image", "pic.png"}}), kImageTag, Sampling::kNearest},
        {"moveInMask image", kind("moveInMask", {{"image", "pic.png"}, {"mask", "mask.png"}}), kImageTag,
         Sampling::kLinear},
        {"moveInMask mask", kind("moveInMask", {{"image", "pic.png"}, {"mask", "mask.png"}}), kMaskTag,
         Sampling::kLinear},
        {"moveAndScale image", kind("moveAndScale", {{"image", "pic.png"}, {"mask", "mask.png"}}), kImageTag,
         Sampling::kLinear},
        {"moveAndScale mask", kind("moveAndScale", {{"image", "pic.png"}, {"mask", "mask.png"}}), kMaskTag,
         Sampling::kUnchanged},
        {"codeCursor", kind("codeCursor"), kImageTag, Sampling::kNearest},
        {"fadeInAndRotation picture",
         kind("fadeInAndRotation", {{"fadeInImage", "pic.png"}, {"animationImage", "wheel.png"}}), kImageTag,
         Sampling::kNearest},
        {"fadeInAndRotation spinner",
         kind("fadeInAndRotation", {{"fadeInImage", "pic.png"}, {"animationImage", "wheel.png"}}), kSecondTag,
         Sampling::kNearest},
        {"moveSequence",
         kind("moveSequence", {{"aniImages", valueList({"pic.png"})},
                               {"aniFromLocations", valueList({"{0,0}"})},
                               {"aniToLocations", valueList({"{0,0}"})}}),
         kImageTag, Sampling::kUnchanged},
        {"moveInOneSequence", kind("moveInOneSequence", {{"imgPrefix", "pic.png"}}), kImageTag, Sampling::kUnchanged},
        {"fadeInSequence", kind("fadeInSequence", {{"aniImages", valueList({"pic.png"})}}), kImageTag,
         Sampling::kUnchanged},
    };
    for (const SamplingCase& c : cases) {
        for (bool aliasedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (aliasedBefore ? ", pictures aliased before" : ", pictures smooth before"));
            for (const char* name : kFrames) {
                // The frame lookup is not checked for null. Every name in kFrames was registered
                // in SetUp.
                engine::Texture2D* texture =
                    engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)->getTexture();
                aliasedBefore ? texture->setAliasTexParameters() : texture->setAntiAliasTexParameters();
            }
            play(c.anim);
            Sprite* picture = sprite(c.tag);
            ASSERT_NE(picture, nullptr);
            // A Nearest case is always aliased. An Unchanged case is aliased only when the texture
            // was aliased beforehand. A Linear case never is.
            const bool expected =
                c.sampling == Sampling::kNearest || (c.sampling == Sampling::kUnchanged && aliasedBefore);
            EXPECT_EQ(picture->getTexture()->isAliased(), expected);
        }
    }
}

// A missing picture gives no node for its own tag, but the other nodes of the kind are still made.
// After four more kinds with missing images and 4 s of time, no image node exists.
TEST_F(MotionKinds, AMissingPictureIsSkippedAndTheRestOfTheKindStillPlays) {
    play(kind("moveInMask", {{"image", "missing.png"}, {"mask", "mask.png"}}));
    EXPECT_EQ(sprite(kImageTag), nullptr);
    EXPECT_NE(sprite(kMaskTag), nullptr);
    play(kind("fadeInAndRotation", {{"fadeInImage", "missing.png"}, {"animationImage", "wheel.png"}}));
    EXPECT_EQ(sprite(kImageTag), nullptr);
    EXPECT_NE(sprite(kSecondTag), nullptr);
    play(kind("moveAndScale", {{"image", "missing.png"}, {"isSpecial", true}, {"mask", "mask.png"}}));
    EXPECT_EQ(sprite(kImageTag), nullptr);
    EXPECT_NE(sprite(kMaskTag), nullptr);
    for (const char* name : {"rotate", "fadeIn", "fadeOut", "fadeInOut"}) play(kind(name, {{"image", "missing.png"}}));
    advance(4);
    EXPECT_EQ(sprite(kImageTag), nullptr);
}

}  // namespace
