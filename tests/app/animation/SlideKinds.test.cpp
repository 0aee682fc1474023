// The slide bars kind: coloured bars that shrink toward their right ends one after another and
// remove themselves, the cursor that then blinks, the previous step's picture meanwhile and the
// fade-in that may follow.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "app/animation/KindTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace fs = std::filesystem;

namespace {

using namespace testing_support;

// Bars are tagged from 10001 upward, one each. The cursor's 10005 and the picture's 10006 are
// therefore also the tags of the fifth and sixth bars.
constexpr int kFirstBarTag = 10001;
constexpr int kCursorTag = 10005;
constexpr int kPictureTag = 10006;
constexpr const char* kFrames[] = {"cursor_7.png", "caret.png", "panel.png"};
// The previous step's picture is looked up in this folder under the writable path. Every play
// passes kStep, which selects the cursor frame "cursor_7.png" when no cursorImage is named.
constexpr const char* kMediaFolder = "xcode9_m7_l2";
constexpr const char* kPreviousPicture = "menu7lesson2_6.png";  // step 7 of lesson 2 in chapter 7
constexpr int kStep = 7;

// A square of shade 120. It serves both as the 16-pixel previous picture and as the 4-pixel
// frames.
engine::Image squarePicture(int size) { return plainImage(size, size, 120); }

ValueMap slideMap(ValueMap extra) { return kind("slideAndCursor", std::move(extra)); }

/// Size and colour of a bar, as one line.
std::string barLooks(const Sprite* bar) {
    std::ostringstream out;
    out << bar->getContentSize().width << " x " << bar->getContentSize().height << " rgb (" << int(bar->getColor().r)
        << ", " << int(bar->getColor().g) << ", " << int(bar->getColor().b) << ")";
    return out.str();
}

/// A content layer in a running scene, on lesson 2 of chapter 7, whose media folder holds the
/// picture of step 6.
class SlideKinds : public KindFixture {
protected:
    // The writable path is set before the media folder is made inside `dir`. On the 1334 x 750
    // screen, placements come out at scale 1.
    void SetUp() override {
        KindFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(createFolder("velocade-slides"));
        useWritablePath(dir);
        fs::create_directories(dir / kMediaFolder);
        ASSERT_NO_FATAL_FAILURE(writePicture(dir / kMediaFolder / kPreviousPicture, squarePicture(16)));
        for (const char* name : kFrames) addFrame(name, squarePicture(4));
        startScene();
        startLesson(7, 2);
        useScreen({1334, 750});
    }

    // Hides KindFixture::play. It calls playAnimation itself so that it can pass the slide
    // location and step 7.
    void play(const ValueMap& anim, Vec2 slideLocation = {100, 400}) {
        runner().playAnimation(anim, layer, slideLocation, kStep);
    }

    // Takes an absolute time on the virtual clock. Tests that play more than once take `now()`
    // after their play and add to it.
    static void advanceTo(double at) { advance(at - now()); }
};

// On this screen the scale is 1.5. The right end, x 1130, lands at 1695, and y 148 lands at 222.
// The second bar is at (148 - 16) x 1.5 = 198.
TEST_F(SlideKinds, TwoBarsShrinkOneAfterTheOtherThenTheCursorBlinks) {
    useScreen({2436, 1125});
    play(slideMap({{"toPercents", "5,2"}}), {645, 148});
    Sprite* first = sprite(kFirstBarTag);
    Sprite* second = sprite(kFirstBarTag + 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Right ends at x 1130, the second bar 16 units below the first.
    EXPECT_EQ(placement(first), "anchor (1, 0.5) at (1695, 222) scale (1.5, 1.5)");
    EXPECT_EQ(placement(second), "anchor (1, 0.5) at (1695, 198) scale (1.5, 1.5)");
    EXPECT_EQ(barLooks(first), "826 x 23 rgb (33, 33, 33)");
    Sprite* cursor = sprite(kCursorTag);
    ASSERT_NE(cursor, nullptr);

    // Expected state at `at` seconds, for the bar pointers taken right after play.
    struct Moment {
        double at;
        float firstScaleX;  // 0: removed
        float secondScaleX;
        bool cursorShown;
    };
    // The first bar goes from full length (1.5) to a half in 1.0 s; the second from 1.0 s on to
    // a fifth in 1.6 s; the cursor blinks once a second from 2.6 s on.
    const Moment moments[] = {
        {0.5, 1.0f, 1.5f, false},  {0.95, 0.55f, 1.5f, false}, {1.05, 0, 1.459375f, false},
        {1.8, 0, 0.85f, false},    {2.55, 0, 0.240625f, false}, {2.85, 0, 0, false},
        {3.35, 0, 0, true},        {3.85, 0, 0, false},
    };
    // The presence of each bar is asserted before its pointer is read, because a removed bar's
    // pointer is read no further. The fraction 5 keeps 0.5 and shrinks for (1 - 0.5) x 2 = 1.0 s.
    // The fraction 2 keeps 0.2 and shrinks for 1.6 s, from 1.5 down to 0.2.
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        advanceTo(m.at);
        ASSERT_EQ(sprite(kFirstBarTag) != nullptr, m.firstScaleX != 0);
        if (m.firstScaleX != 0) {
            EXPECT_NEAR(first->getScaleX(), m.firstScaleX, 1e-3);
        }
        ASSERT_EQ(sprite(kFirstBarTag + 1) != nullptr, m.secondScaleX != 0);
        if (m.secondScaleX != 0) {
            EXPECT_NEAR(second->getScaleX(), m.secondScaleX, 1e-3);
            EXPECT_FLOAT_EQ(second->getScaleY(), 1.5f);
        }
        EXPECT_EQ(cursor->isVisible(), m.cursorShown);
    }
}

// Every case forces toPercents "0,0" so that both bars exist. By default the left end is at x 304.
// A right end of 1130 gives a width of 826; posXTo 725 with reduceBarWidth 21 gives 725 - 304 - 21
// = 400; barBaseX 900 gives 596. barDisY replaces the default gap of 16. Colour values are clamped
// to 0 to 255, and a list of two numbers keeps the default 33.
TEST_F(SlideKinds, KeysPlaceSizeAndColourTheBars) {
    struct Case {
        const char* name;
        ValueMap keys;
        const char* firstBar;
        float secondBarY;
        const char* looks;
    };
    const Case cases[] = {
        {"defaults: from the slide location", {}, "anchor (1, 0.5) at (1130, 400) scale (1, 1)", 384,
         "826 x 23 rgb (33, 33, 33)"},
        {"fromLocation replaces the slide location", {{"fromLocation", "{645,148}"}},
         "anchor (1, 0.5) at (1130, 148) scale (1, 1)", 132, "826 x 23 rgb (33, 33, 33)"},
        {"both ends", {{"posXFrom", 565}, {"posXTo", 725}}, "anchor (1, 0.5) at (725, 400) scale (1, 1)", 384,
         "160 x 23 rgb (33, 33, 33)"},
        {"right end alone, reduced", {{"posXTo", 725}, {"reduceBarWidth", 21}},
         "anchor (1, 0.5) at (725, 400) scale (1, 1)", 384, "400 x 23 rgb (33, 33, 33)"},
        {"base x, posXFrom unused without posXTo", {{"barBaseX", 900}, {"posXFrom", 565}},
         "anchor (1, 0.5) at (900, 400) scale (1, 1)", 384, "596 x 23 rgb (33, 33, 33)"},
        {"gap", {{"barDisY", 30}}, "anchor (1, 0.5) at (1130, 400) scale (1, 1)", 370, "826 x 23 rgb (33, 33, 33)"},
        {"colour", {{"colors", "30,31,35"}}, "anchor (1, 0.5) at (1130, 400) scale (1, 1)", 384,
         "826 x 23 rgb (30, 31, 35)"},
        {"colour out of range", {{"colors", "300,-5,7"}}, "anchor (1, 0.5) at (1130, 400) scale (1, 1)", 384,
         "826 x 23 rgb (255, 0, 7)"},
        {"two numbers are no colour", {{"colors", "30,31"}}, "anchor (1, 0.5) at (1130, 400) scale (1, 1)", 384,
         "826 x 23 rgb (33, 33, 33)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueMap keys = c.keys;
        keys["toPercents"] = "0,0";
        play(slideMap(keys));
        Sprite* first = sprite(kFirstBarTag);
        Sprite* second = sprite(kFirstBarTag + 1);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(placement(first), c.firstBar);
        EXPECT_FLOAT_EQ(second->getPositionY(), c.secondBarY);
        EXPECT_EQ(second->getPositionX(), first->getPositionX());
        EXPECT_EQ(barLooks(first), c.looks);
        EXPECT_EQ(barLooks(second), c.looks);
    }
}

TEST_F(SlideKinds, FractionsFromOneUpCountInTenths) {
    struct Case {
        const char* piece;
        float kept;
    };
    // Pieces of 1 or more are read in tenths, so "5" keeps 0.5 and "7.5" keeps 0.75. "0.5" is
    // taken as it is. The shrink lasts (1 - kept) x 2 s, and halfway the scale is 1 - (1 - kept) /
    // 2, for example 0.75 for "5".
    const Case cases[] = {{"5", 0.5f}, {"0.5", 0.5f}, {"1", 0.1f}, {"0", 0}, {"7.5", 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        play(slideMap({{"toPercents", c.piece}}));
        Sprite* bar = sprite(kFirstBarTag);
        const double shrink = (1 - c.kept) * 2;
        const double start = now();
        advanceTo(start + shrink / 2);
        EXPECT_NEAR(bar->getScaleX(), 1 - (1 - c.kept) / 2, 0.01);
        advanceTo(start + shrink + 0.05);
        EXPECT_EQ(sprite(kFirstBarTag), nullptr);
    }
}

TEST_F(SlideKinds, AWholeBarGoesAtOnce) {
    // "10" keeps the whole bar, so the shrink takes no time and the bar is gone within one 60 Hz
    // frame.
    play(slideMap({{"toPercents", "10"}}));
    ASSERT_NE(sprite(kFirstBarTag), nullptr);
    advance(1.0 / 60);
    EXPECT_EQ(sprite(kFirstBarTag), nullptr);
}

// With no toPercents no bar is made, and the cursor's blinking starts at once: hidden at 0.25 s,
// shown at 0.75 s.
TEST_F(SlideKinds, WithoutFractionsTheCursorBlinksAtOnce) {
    play(slideMap({}));
    EXPECT_EQ(sprite(kFirstBarTag), nullptr);
    Sprite* cursor = sprite(kCursorTag);
    ASSERT_NE(cursor, nullptr);
    advance(0.25);
    EXPECT_FALSE(cursor->isVisible());
    advance(0.5);
    EXPECT_TRUE(cursor->isVisible());
}

TEST_F(SlideKinds, AnotherDurationMovesTheBarsButNotTheCursor) {
    play(slideMap({{"toPercents", "5"}, {"duration", 4}}));
    Sprite* cursor = sprite(kCursorTag);
    advanceTo(1.75);
    EXPECT_NE(sprite(kFirstBarTag), nullptr);
    EXPECT_TRUE(cursor->isVisible());
    EXPECT_NEAR(sprite(kFirstBarTag)->getScaleX(), 0.5625f, 1e-3);
    advanceTo(2.05);
    EXPECT_EQ(sprite(kFirstBarTag), nullptr);
}

// An empty cursorImage falls back to the step's cursor, "cursor_7.png". The location (619, 89) x
// 1.5 gives (928.5, 133.5). Either way the cursor starts hidden, with an aliased texture.
TEST_F(SlideKinds, TheCursorIsNamedOrTheStepCursor) {
    struct Case {
        const char* name;
        const char* image;
        const char* shown;
    };
    const Case cases[] = {{"named", "caret.png", "caret.png"}, {"step 7", "", "cursor_7.png"}};
    useScreen({2436, 1125});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(slideMap({{"cursorImage", c.image}, {"location", "{619,89}"}, {"toPercents", "5"}}));
        Sprite* cursor = sprite(kCursorTag);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(frameOf(cursor), c.shown);
        EXPECT_EQ(placement(cursor), "anchor (0, 0) at (928.5, 133.5) scale (1.5, 1.5)");
        EXPECT_FALSE(cursor->isVisible());
        EXPECT_TRUE(cursor->getTexture()->isAliased());
    }
}

// A missing cursor adds to the logged problem count, and the bars are still made.
TEST_F(SlideKinds, AMissingCursorLeavesTheBars) {
    const int problemsBefore = engine::log::problemCount();
    play(slideMap({{"cursorImage", "missing.png"}, {"toPercents", "5"}}));
    EXPECT_EQ(sprite(kCursorTag), nullptr);
    EXPECT_NE(sprite(kFirstBarTag), nullptr);
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
}

// The picture appears only with shouldShowPreBg. It is loaded from the media folder, under its
// full path as the texture cache key. It shows the part of the picture from x 730, 604 wide,
// placed at (730, 80) x 1.5. With the fraction "0" the bars take 2 s, and the picture hides when
// they are done.
TEST_F(SlideKinds, ThePreviousStepsPictureShowsItsRightPartUntilTheBarsAreDone) {
    useScreen({2436, 1125});
    play(slideMap({{"toPercents", "0"}}));
    EXPECT_EQ(sprite(kPictureTag), nullptr);

    play(slideMap({{"toPercents", "0"}, {"shouldShowPreBg", true}}));
    Sprite* picture = sprite(kPictureTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture(),
              engine::TextureCache::getInstance()->getTextureForKey((dir / kMediaFolder / kPreviousPicture).string()));
    EXPECT_EQ(placement(picture), "anchor (0, 0) at (1095, 120) scale (1.5, 1.5)");
    EXPECT_EQ(picture->getTextureRect(), engine::Rect(730, 0, 604, 560));
    const double start = now();
    advanceTo(start + 1.95);
    EXPECT_TRUE(picture->isVisible());
    advanceTo(start + 2.05);
    EXPECT_FALSE(picture->isVisible());
}

// The missing file is logged as a problem, but the bars and the cursor are still made.
TEST_F(SlideKinds, AMissingPreviousPictureLeavesTheRest) {
    fs::remove(dir / kMediaFolder / kPreviousPicture);
    const int problemsBefore = engine::log::problemCount();
    play(slideMap({{"toPercents", "0"}, {"shouldShowPreBg", true}}));
    EXPECT_EQ(sprite(kPictureTag), nullptr);
    EXPECT_NE(sprite(kFirstBarTag), nullptr);
    EXPECT_NE(sprite(kCursorTag), nullptr);
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
}

// With the fraction "0" the bars are gone at 2 s. The fade-in picture comes 0.5 s later, at 2.5 s,
// under the first bar's tag, and is fully shown by 3.1 s.
TEST_F(SlideKinds, TheFadeInFollowsHalfASecondAfterTheBars) {
    play(slideMap({{"toPercents", "0"}, {"hasFadeIn", true}, {"image", "panel.png"}}));
    advanceTo(2.45);
    EXPECT_EQ(sprite(kFirstBarTag), nullptr);
    advanceTo(2.55);
    Sprite* image = sprite(kFirstBarTag);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(frameOf(image), "panel.png");
    advanceTo(3.1);
    EXPECT_EQ(image->getOpacity(), 255);
}

// The next step comes at 1 s, and by 4 s nothing holds the tag that the 2.5 s fade-in would have
// used.
TEST_F(SlideKinds, TheNextStepCancelsThePendingFadeIn) {
    play(slideMap({{"toPercents", "0"}, {"hasFadeIn", true}, {"image", "panel.png"}}));
    advance(1);
    play({{"count", 0}});
    advance(3);
    EXPECT_EQ(sprite(kFirstBarTag), nullptr);
}

// Six bars take tags 10001 to 10006. Bar five meets the cursor on 10005 and bar six meets the
// picture on 10006, giving two nodes on each tag.
TEST_F(SlideKinds, FromTheFifthBarOnTagsAreSharedWithTheCursorAndThePicture) {
    play(slideMap({{"toPercents", "0,0,0,0,0,0"}, {"shouldShowPreBg", true}}));
    EXPECT_EQ(childrenTagged(kCursorTag), 2);
    EXPECT_EQ(childrenTagged(kPictureTag), 2);
}

}  // namespace
