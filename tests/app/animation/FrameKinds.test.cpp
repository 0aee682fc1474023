// The frame-sequence kinds: a sprite whose frame changes on a timer with its endings, images
// appearing one a second, a blinking image, sequences of full-screen pictures, the fixed bar
// animation and the progress bar, each started through `playAnimation` and followed in virtual
// time.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/animation/KindTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

namespace fs = std::filesystem;

namespace {

using namespace testing_support;

// Tag under which the frame, frameAppend (plus its index), framePng, framePng2 and m1l8_ani1 bar
// sprites are looked up in the layer.
constexpr int kSequenceTag = 10001;
// Tag of the blinking image, whether it comes from frameBlink or from a frame kind's blinkPrefix
// ending.
constexpr int kBlinkTag = 10008;
constexpr int kFilePictures = 3;  // "shot1.png" ... in the bundle and in the lesson's media folder
constexpr const char* kMediaFolder = "xcode9_m2_l4";

// Builds "prefixN.png", for example numbered("ring", 2) gives "ring2.png".
std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n) + ".png"; }

/// Every sheet frame the tests use; each sits on a texture of its own so that its filtering can
/// be checked alone.
std::vector<std::string> sheetFrameNames() {
    // These names are added with addFrame in SetUp and then aliased, so any test expecting
    // isAliased() false shows that the kind switched the sampling itself.
    std::vector<std::string> names{"caret.png", "cursor_4.png", "bar.png", "cursor.png", "ani_m1l9_a1.png",
                                   "ani_m1l9_a2.png"};
    for (int n = 1; n <= 3; ++n) names.push_back(numbered("ring", n));
    for (int n = 1; n <= 13; ++n) names.push_back(numbered("progressBar", n));
    for (int n = 1; n <= 17; ++n) names.push_back(numbered("row", n));
    return names;
}

/// A picture file `size` units square.
engine::Image squarePicture(int size) { return plainImage(size, size, 90); }

/// A content layer in a running scene with the background screenshot (tag 1990, "screen.png"),
/// on lesson 4 of chapter 2, with picture files in the bundle and in the lesson's media folder.
class FrameKinds : public KindFixture {
protected:
    // The order matters: createFolder installs the image codec and sets dir before any picture is
    // written, the search and writable paths point into that folder, and the event log is opened
    // before the scene and lesson start.
    void SetUp() override {
        KindFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(createFolder("velocade-frames"));
        useSearchPath(dir / "bundle");
        useWritablePath(dir / "data");
        fs::create_directories(dir / "bundle");
        fs::create_directories(dir / "data" / kMediaFolder);
        // Pictures of different sizes, so that a kept texture rectangle shows.
        for (int n = 1; n <= kFilePictures; ++n) {
            // Picture n is 10n units square (10, 20, 30), so a texture rectangle of 10 x 10 can
            // only come from shot1.
            writePicture(dir / "bundle" / numbered("shot", n), squarePicture(10 * n));
            writePicture(dir / "data" / kMediaFolder / numbered("shot", n), squarePicture(10 * n));
        }
        writePicture(dir / "bundle" / "screen.png", squarePicture(40));
        writePicture(dir / "bundle" / "screen2.png", squarePicture(40));
        // Each name gets its own 4 x 4 texture, aliased, so a test can read one frame's filtering
        // without the others affecting it.
        for (const std::string& name : sheetFrameNames())
            addFrame(name, plainImage(4, 4, 200))->setAliasTexParameters();
        ASSERT_NO_FATAL_FAILURE(openEventLog());
        startScene();
        startLesson(2, 4);
        // useScreen rebuilds the layer through buildLayer, so the background is created here and
        // again on each later useScreen call.
        useScreen({1334, 750});
    }

    // Adds the screenshot at z 0 under tag 1990, anchored at the origin, on top of the base layer.
    void buildLayer() override {
        KindFixture::buildLayer();
        background = Sprite::create("screen.png");
        background->setAnchorPoint({0, 0});
        layer->addChild(background, 0, 1990);
    }

    /// Which of the picture files `sprite` shows: "shotN.png" from the bundle, "media shotN.png"
    /// from the lesson's media folder, or "other".
    std::string pictureOf(const Sprite* sprite) const {
        // Compares texture pointers: bundle files are cached under their bare name, and media
        // files under their full path below the writable folder.
        auto* cache = engine::TextureCache::getInstance();
        for (int n = 1; n <= kFilePictures; ++n) {
            const std::string name = numbered("shot", n);
            if (sprite->getTexture() == cache->getTextureForKey(name)) return name;
            if (sprite->getTexture() == cache->getTextureForKey((dir / "data" / kMediaFolder / name).string()))
                return "media " + name;
        }
        return "other";
    }

    Sprite* background = nullptr;
};

// Defaults to a single-play frame kind over ring1..ring3; keys in extra overwrite these through
// withKeys.
ValueMap frameMap(ValueMap extra = {}) {
    return withKeys({{"aniType", "frame"}, {"count", 1}, {"imgPrefix", "ring"}, {"imgCount", 3}}, extra);
}

// ---- frame ------------------------------------------------------------------------------------------------

TEST_F(FrameKinds, FrameStepsThroughItsPicturesAtItsPace) {
    struct Case {
        const char* name;
        ValueMap keys;
        double delay;
        std::vector<std::string> shown;  // at the middle of each delay
    };
    // Each expected list is sampled half a delay in, so with 0.2 s the checks fall at 0.1, 0.3,
    // 0.5 and 0.7 s: indices 0, 1, 2 and then 3, which wraps back to the first frame.
    const Case cases[] = {
        {"no duration: 0.2 s", {}, 0.2, {"ring1.png", "ring2.png", "ring3.png", "ring1.png"}},
        {"its own duration", {{"duration", 0.3}}, 0.3, {"ring1.png", "ring2.png", "ring3.png", "ring1.png"}},
        {"a cursor takes 0.5 s whatever its duration", {{"isCursor", true}, {"duration", 2.0}}, 0.5,
         {"ring1.png", "ring2.png", "ring3.png", "ring1.png"}},
        {"reversed", {{"shouldReverse", true}}, 0.2, {"ring3.png", "ring2.png", "ring1.png", "ring3.png"}},
    };
    // Each case plays on the same layer, so the sprite under kSequenceTag belongs to the latest
    // play call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(frameMap(c.keys));
        advance(c.delay / 2);
        for (const std::string& expected : c.shown) {
            EXPECT_EQ(frameOf(child(kSequenceTag)), expected);
            advance(c.delay);
        }
    }
}

TEST_F(FrameKinds, FrameSpriteCoversTheScreenFromTheOrigin) {
    // At 2436 x 1125 the expected scale is 1.5, which is 1125 / 750.
    useScreen({2436, 1125});
    play(frameMap());
    ASSERT_NE(child(kSequenceTag), nullptr);
    EXPECT_EQ(placement(child(kSequenceTag)), "anchor (0, 0) at (0, 0) scale (1.5, 1.5)");
}

// The map asks for every ending (kept shown, a caret blink, a new background), yet none of them
// happens when repeatTime is left unset.
TEST_F(FrameKinds, FrameWithRepeatTimeZeroLoopsForEverWhateverItsEnding) {
    play(frameMap({{"showWhenDone", true}, {"blinkPrefix", "caret.png"}, {"changeBg", true},
                   {"background", "screen2.png"}}));
    // At 60.1 s, 300.5 frame periods of 0.2 s have passed, so the index is 300 mod 3 = 0 (ring1);
    // 0.2 s later it is 301 mod 3 = 1 (ring2).
    advance(60.1);
    Sprite* image = sprite(kSequenceTag);
    EXPECT_EQ(frameOf(image), "ring1.png");
    advance(0.2);
    EXPECT_EQ(frameOf(image), "ring2.png");
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(child(kBlinkTag), nullptr);
    EXPECT_EQ(background->getTexture(), engine::TextureCache::getInstance()->getTextureForKey("screen.png"));
}

TEST_F(FrameKinds, FramePlayedSomeTimesEndsAsItsMapSays) {
    struct Case {
        const char* name;
        ValueMap keys;
        bool staysShown;
        bool blinks;
        const char* backgroundPicture;
    };
    const Case cases[] = {
        {"hidden", {}, false, false, "screen.png"},
        {"kept on its last frame", {{"showWhenDone", true}}, true, false, "screen.png"},
        {"kept, then the caret blinks", {{"showWhenDone", true}, {"blinkPrefix", "caret.png"}}, true, true,
         "screen.png"},
        {"kept: showWhenDone wins over changeBg", {{"showWhenDone", true}, {"changeBg", true},
                                                   {"background", "screen2.png"}}, true, false, "screen.png"},
        {"hidden over a new background", {{"changeBg", true}, {"background", "screen2.png"}}, false, false,
         "screen2.png"},
        {"hidden, the background kept when the new one is missing",
         {{"changeBg", true}, {"background", "missing.png"}}, false, false, "screen.png"},
    };
    auto* cache = engine::TextureCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the screen rebuilds the layer and background for each case, so one case's
        // background change does not carry into the next.
        useScreen({2436, 1125});
        const engine::Rect backgroundRect = background->getTextureRect();
        // Two loops of three 0.2 s frames end at 1.2 s.
        play(frameMap(withKeys({{"repeatTime", 2}, {"position", "{100,50}"}}, c.keys)));
        const double start = now();
        // At 1.1 s the sequence is on its sixth frame, index 5 mod 3 = 2, so ring3 is shown just
        // before the end.
        advance(1.1);
        Sprite* image = sprite(kSequenceTag);
        EXPECT_EQ(frameOf(image), "ring3.png");
        EXPECT_TRUE(image->isVisible());
        EXPECT_EQ(child(kBlinkTag), nullptr);

        // At 1.3 s the second loop has ended, and the sprite must still show its last frame
        // whether or not it is hidden.
        advance(0.2);
        EXPECT_EQ(frameOf(image), "ring3.png");
        EXPECT_EQ(image->isVisible(), c.staysShown);
        EXPECT_EQ(background->getTexture(), cache->getTextureForKey(c.backgroundPicture));
        // A replaced screenshot leaves the cache.
        EXPECT_EQ(cache->getTextureForKey("screen.png") != nullptr, std::string(c.backgroundPicture) == "screen.png");
        // The background keeps its old texture rectangle even when it takes the new picture.
        EXPECT_EQ(background->getTextureRect(), backgroundRect);
        Node* blink = child(kBlinkTag);
        ASSERT_EQ(blink != nullptr, c.blinks);
        if (!blink) continue;
        // The blink names its picture, so the step's cursor is never taken instead.
        EXPECT_EQ(frameOf(blink), "caret.png");
        // The blink is placed at the map's {100,50} scaled by 1.5, which gives (150, 75).
        EXPECT_EQ(placement(blink), "anchor (0, 0) at (150, 75) scale (1.5, 1.5)");
        // Once a second, for ever, from 1.2 s on.
        advance(start + 1.2 + 98.25 - now());
        EXPECT_FALSE(blink->isVisible());
        advance(0.5);
        EXPECT_TRUE(blink->isVisible());
    }
}

TEST_F(FrameKinds, FrameReadsPictureFilesCutToTheDesignArea) {
    // Loads shotN.png files instead of sheet frames; at 0.3 s the index is 1, so shot2 is shown.
    play(frameMap({{"isPNG", true}, {"imgPrefix", "shot"}}));
    advance(0.3);
    Sprite* image = sprite(kSequenceTag);
    EXPECT_EQ(pictureOf(image), "shot2.png");
    // Shot2 is only 20 units square, yet the rectangle is the 1334 x 750 design area.
    EXPECT_EQ(image->getTextureRect(), engine::Rect(0, 0, 1334, 750));
}

TEST_F(FrameKinds, FrameSkipsMissingPictures) {
    const int problemsBefore = engine::log::problemCount();
    // Only ring1..ring3 exist, so asking for 5 logs a problem, and the sequence keeps the 3 it
    // found.
    play(frameMap({{"imgCount", 5}}));
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
    advance(0.5);
    // At 0.5 s the index is 2 (ring3); at 0.7 s it is 3, which wraps to ring1 and not to a missing
    // ring4.
    EXPECT_EQ(frameOf(child(kSequenceTag)), "ring3.png");
    advance(0.2);
    EXPECT_EQ(frameOf(child(kSequenceTag)), "ring1.png");
}

// ---- frameAppend -------------------------------------------------------------------------------------------

ValueMap appendMap(int count, const char* prefix = "ring") {
    return {{"aniType", "frameAppend"}, {"count", 1}, {"imgPrefix", prefix}, {"imgCount", count}};
}

TEST_F(FrameKinds, FrameAppendFadesInOneImageASecondAndKeepsThemAll) {
    useScreen({2436, 1125});
    // Each image goes on the layer under kSequenceTag + i, in file order.
    play(appendMap(3));
    for (int i = 0; i < 3; ++i) {
        Sprite* image = sprite(kSequenceTag + i);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(frameOf(image), numbered("ring", i + 1));
        EXPECT_EQ(placement(image), "anchor (0, 0) at (0, 0) scale (1.5, 1.5)");
        // SetUp aliased these textures, so false means frameAppend switched them to smooth
        // sampling.
        EXPECT_FALSE(image->getTexture()->isAliased());
    }
    struct Moment {
        double at;
        std::vector<int> opacities;
    };
    // The first image is fully shown by 0.35 s, the second by 1.35 s and the third by 2.35 s. At
    // 0.9 s only the first is shown, and all three stay opaque at 60 s.
    const Moment moments[] = {{0.35, {255, 0, 0}}, {0.9, {255, 0, 0}}, {1.35, {255, 255, 0}}, {2.35, {255, 255, 255}},
                              {60, {255, 255, 255}}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        advance(m.at - now());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sprite(kSequenceTag + i)->getOpacity(), m.opacities[i]) << i;
    }
}

TEST_F(FrameKinds, FrameAppendSkipsAMissingImageAndKeepsTheOthersInTheirPlaces) {
    const int problemsBefore = engine::log::problemCount();
    // ring4 is missing, so only three images are added and a problem is logged.
    play(appendMap(4));
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
    EXPECT_NE(child(kSequenceTag + 2), nullptr);
    EXPECT_EQ(child(kSequenceTag + 3), nullptr);
    advance(2.35);
    // The third image still fades in at its own second, not earlier to fill the missing image's
    // place.
    EXPECT_EQ(sprite(kSequenceTag + 2)->getOpacity(), 255);
}

TEST_F(FrameKinds, FrameAppendImagesBeyondTheSixteenthOutliveTheNextStep) {
    // Seventeen images from row1..row17 take tags kSequenceTag through kSequenceTag + 16.
    play(appendMap(17, "row"));
    // A following step with count 0 clears tags up to kSequenceTag + 15, but the seventeenth image
    // stays in the layer.
    play({{"count", 0}});
    EXPECT_EQ(child(kSequenceTag), nullptr);
    EXPECT_EQ(child(kSequenceTag + 15), nullptr);
    EXPECT_EQ(frameOf(child(kSequenceTag + 16)), "row17.png");
}

// ---- frameBlink --------------------------------------------------------------------------------------------

ValueMap blinkMap(ValueMap extra) {
    // Every blink defaults to 0.6 s at {100,50}; the cases add their image name and endings.
    return withKeys({{"aniType", "frameBlink"}, {"count", 1}, {"duration", 0.6}, {"position", "{100,50}"}}, extra);
}

TEST_F(FrameKinds, FrameBlinkShowsItsNamedImageOrTheStepCursor) {
    struct Case {
        const char* name;
        const char* prefix;
        const char* shown;
    };
    const Case cases[] = {
        {"named frame", "caret.png", "caret.png"},
        {"no name on step 4", "", "cursor_4.png"},
    };
    useScreen({2436, 1125});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step number 4 is passed here, and with an empty name it selects "cursor_4.png".
        play(blinkMap({{"imgPrefix", c.prefix}}), 4);
        Node* image = child(kBlinkTag);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(frameOf(image), c.shown);
        EXPECT_EQ(placement(image), "anchor (0, 0) at (150, 75) scale (1.5, 1.5)");
    }
}

TEST_F(FrameKinds, FrameBlinkBlinksItsCountThenStaysOrHides) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hideWhenDone" : "stays");
        // Each loop plays on the same layer, so the image under kBlinkTag belongs to this case.
        play(blinkMap({{"imgPrefix", "caret.png"}, {"repeatTime", 3}, {"hideWhenDone", hide}}));
        Node* image = child(kBlinkTag);
        // Each 0.6 s blink is hidden for its first half.
        const double start = now();
        // With three 0.6 s blinks, 0.15 and 1.35 s fall in hidden first halves, and 0.45 and 1.65
        // s fall in shown second halves.
        const std::vector<std::pair<double, bool>> moments{{0.15, false}, {0.45, true}, {1.35, false}, {1.65, true}};
        for (const auto& [at, shown] : moments) {
            advance(start + at - now());
            EXPECT_EQ(image->isVisible(), shown) << at;
        }
        // Moves to 1.95 s, past the 1.8 s end of three blinks, where only hideWhenDone decides
        // visibility and no action is left running.
        advance(0.3);
        EXPECT_EQ(image->isVisible(), !hide);
        EXPECT_EQ(image->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(FrameKinds, FrameBlinkBelowOneBlinkBlinksForEver) {
    for (int times : {0, -1}) {
        SCOPED_TRACE(times);
        // A repeatTime of 0 or less means no end, checked here with 1 s blinks long after any
        // finite count would have stopped.
        play(blinkMap({{"imgPrefix", "caret.png"}, {"repeatTime", times}, {"duration", 1.0}}));
        Node* image = child(kBlinkTag);
        // At 100.25 s the image is a quarter into a one-second blink, so it is hidden, and at
        // 100.75 s it is shown.
        advance(100.25);
        EXPECT_FALSE(image->isVisible());
        advance(0.5);
        EXPECT_TRUE(image->isVisible());
    }
}

TEST_F(FrameKinds, FrameBlinkWithoutItsImageAddsNothing) {
    const int problemsBefore = engine::log::problemCount();
    // With no picture to load, nothing is added under kBlinkTag and a problem is logged.
    play(blinkMap({{"imgPrefix", "missing.png"}}));
    EXPECT_EQ(child(kBlinkTag), nullptr);
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
}

// ---- framePng ----------------------------------------------------------------------------------------------

ValueMap pngMap(ValueMap extra) {
    // Reads shot1..shot3 from the bundle as separate textures, not sheet frames.
    return withKeys({{"aniType", "framePng"}, {"count", 1}, {"imgPrefix", "shot"}, {"imgCount", 3}}, extra);
}

TEST_F(FrameKinds, FramePngOnceShowsEachPictureHalfASecondAndEndsOnTheFirst) {
    useScreen({2436, 1125});
    play(pngMap({{"onlyOnce", 1}}));
    Sprite* image = sprite(kSequenceTag);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(placement(image), "anchor (0, 0) at (0, 0) scale (1.5, 1.5)");
    // Unlike frameAppend and m1l8_ani1, framePng leaves its textures aliased.
    EXPECT_TRUE(image->getTexture()->isAliased());
    // The runner records the prefix and count it is stepping through.
    EXPECT_EQ(runner().pngFramePrefix, "shot");
    EXPECT_EQ(runner().pngFrameCount, 3);
    // The first step replaces picture 1 at once.
    const std::vector<std::pair<double, const char*>> moments{{0.25, "shot2.png"}, {0.75, "shot3.png"},
                                                                {1.25, "shot1.png"}, {3.0, "shot1.png"}};
    for (const auto& [at, picture] : moments) {
        // With 0.5 s per picture, 0.25 s already shows shot2, 0.75 s shows shot3 and 1.25 s shows
        // shot1, and it stays there at 3 s.
        advance(at - now());
        EXPECT_EQ(pictureOf(image), picture) << at;
    }
    EXPECT_EQ(image->getNumberOfRunningActions(), 0u);
    // When the sequence ends the index sits at 1, matching the first picture it shows.
    EXPECT_EQ(runner().pngFrameIndex, 1);
    // Every picture is shown through the first one's rectangle.
    EXPECT_EQ(image->getTextureRect(), engine::Rect(0, 0, 10, 10));
}

TEST_F(FrameKinds, FramePngCyclesForEverAtItsDelay) {
    struct Case {
        const char* name;
        double delayTime;
        double step;
    };
    // A delayTime of 0 falls back to 0.2 s per picture.
    const Case cases[] = {{"no delay: 0.2 s", 0, 0.2}, {"its own delay", 0.8, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(pngMap({{"delayTime", c.delayTime}}));
        Sprite* image = sprite(kSequenceTag);
        advance(c.step / 2);
        for (const char* picture : {"shot2.png", "shot3.png", "shot1.png", "shot2.png"}) {
            EXPECT_EQ(pictureOf(image), picture);
            advance(c.step);
        }
        // The loop ends half a step past the fourth change, on shot3. Thirty more steps is a
        // multiple of three, so shot3 is shown again.
        advance(c.step * 30);
        EXPECT_EQ(pictureOf(image), "shot3.png");
    }
}

TEST_F(FrameKinds, FramePngPlaysItsSoundOnceWhenItStarts) {
    play(pngMap({}));
    // The first play has no music, so only this call and the one with the missing prefix may add a
    // sound event.
    play(pngMap({{"music", "pages.mp3"}}));
    advance(2);
    // A missing first picture leaves the sound of the step.
    play(pngMap({{"music", "pages.mp3"}, {"imgPrefix", "missing"}}));
    EXPECT_EQ(child(kSequenceTag), nullptr);
    std::vector<std::string> sounds;
    for (const nlohmann::json& e : events())
        if (e["event"] == "sound") sounds.push_back(e["file"]);
    // Exactly two sounds: one per play with music, including the play whose pictures are missing.
    EXPECT_EQ(sounds, (std::vector<std::string>{"pages.mp3", "pages.mp3"}));
}

// ---- framePng2 ---------------------------------------------------------------------------------------------

ValueMap png2Map(ValueMap extra) {
    // Defaults to 0.7 s per picture at the origin; the cases set the picture count and direction.
    return withKeys({{"aniType", "framePng2"}, {"count", 1}, {"imgPrefix", "shot"}, {"duration", 0.7}}, extra);
}

TEST_F(FrameKinds, FramePng2StepsOnceThenHides) {
    struct Case {
        const char* name;
        int count;
        bool backward;
        std::vector<std::string> shown;  // first, then at the middle of each 0.7 s; "" = hidden
    };
    // The first picture comes from the lesson's media folder and the rest from the bundle. The
    // last picture stays one more period before the sprite hides; backward from 2 shows shot2 and
    // then shot1.
    const Case cases[] = {
        {"forward", 3, false, {"media shot1.png", "shot2.png", "shot3.png", "shot3.png", ""}},
        {"backward", 3, true, {"media shot3.png", "shot2.png", "shot1.png", "shot1.png", ""}},
        {"backward from 2", 2, true, {"media shot2.png", "shot1.png", "shot1.png", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(png2Map({{"imgCount", c.count}, {"shouldReverse", c.backward}}));
        Sprite* image = sprite(kSequenceTag);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(pictureOf(image), c.shown.front());
        // The checks fall at 0.35, 1.05, 1.75 and 2.45 s, half a period into each step.
        advance(0.35);
        for (std::size_t i = 1; i < c.shown.size(); ++i) {
            // A hidden sprite is reported as "", whatever picture it still holds.
            EXPECT_EQ(image->isVisible() ? pictureOf(image) : "", c.shown[i]) << i;
            advance(0.7);
        }
    }
}

TEST_F(FrameKinds, FramePng2SitsAtItsPositionWithNearestSampling) {
    useScreen({2436, 1125});
    play(png2Map({{"imgCount", 3}, {"position", "{100,50}"}}));
    Sprite* image = sprite(kSequenceTag);
    ASSERT_NE(image, nullptr);
    // The map's {100,50} is scaled by 1.5 to (150, 75), like the other positioned kinds.
    EXPECT_EQ(placement(image), "anchor (0, 0) at (150, 75) scale (1.5, 1.5)");
    EXPECT_TRUE(image->getTexture()->isAliased());
    EXPECT_EQ(runner().pngFrameIndex, 1);
}

TEST_F(FrameKinds, FramePng2WithoutItsFirstMediaPictureShowsNothing) {
    // Only the media copy is removed and the bundle's shot1 remains, yet nothing is added, so
    // framePng2 reads its first picture from the media folder alone.
    fs::remove(dir / "data" / kMediaFolder / "shot1.png");
    const int problemsBefore = engine::log::problemCount();
    play(png2Map({{"imgCount", 3}}));
    EXPECT_EQ(child(kSequenceTag), nullptr);
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
}

// ---- m1l8_ani1 ---------------------------------------------------------------------------------------------

TEST_F(FrameKinds, M1l8Ani1FillsTheBarOnceAndPointsForEver) {
    useScreen({2436, 1125});
    play({{"aniType", "m1l8_ani1"}, {"count", 1}});
    // The bar sits under kSequenceTag and the cursor under tag 10003.
    Sprite* bar = sprite(kSequenceTag);
    Sprite* cursor = sprite(10003);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(placement(bar), "anchor (0, 0) at (0, 0) scale (1.5, 1.5)");
    // The cursor is placed in screen units.
    EXPECT_EQ(placement(cursor), "anchor (0, 0) at (2, 0) scale (1.5, 1.5)");
    EXPECT_FALSE(bar->getTexture()->isAliased());
    EXPECT_FALSE(cursor->getTexture()->isAliased());
    struct Moment {
        double at;
        const char* bar;
        const char* cursor;
    };
    // The bar moves one frame a second, reaching progressBar13 at 12.5 s and staying there. The
    // cursor alternates between a1 and a2 each second, still doing so at 60.5 and 61.5 s.
    const Moment moments[] = {{0.5, "progressBar1.png", "ani_m1l9_a1.png"},
                              {1.5, "progressBar2.png", "ani_m1l9_a2.png"},
                              {12.5, "progressBar13.png", "ani_m1l9_a1.png"},
                              {60.5, "progressBar13.png", "ani_m1l9_a1.png"},
                              {61.5, "progressBar13.png", "ani_m1l9_a2.png"}};
    for (const Moment& m : moments) {
        advance(m.at - now());
        EXPECT_EQ(frameOf(bar), m.bar) << m.at;
        EXPECT_EQ(frameOf(cursor), m.cursor) << m.at;
    }
    // The bar's sequence ends, so no action runs on it, while the cursor keeps pointing.
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
    // Every frame of the bar is drawn smoothly, not only the first.
    EXPECT_FALSE(bar->getTexture()->isAliased());
}

// ---- progressBar -------------------------------------------------------------------------------------------

TEST_F(FrameKinds, ProgressBarFillsFromTheLeftInItsTimeAndStaysFull) {
    useScreen({2436, 1125});
    play({{"aniType", "progressBar"}, {"count", 1}, {"barName", "bar.png"}, {"barPosition", "{648,687}"},
          {"barTime", 3}});
    // The progress timer is found under tag 10004 and must be an engine::ProgressTimer.
    auto* bar = dynamic_cast<engine::ProgressTimer*>(child(10004));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frameOf(bar->getSprite()), "bar.png");
    // barPosition {648,687} is scaled by 1.5 to (972, 1030.5).
    EXPECT_EQ(placement(bar), "anchor (0, 0) at (972, 1030.5) scale (1.5, 1.5)");
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
    // A midpoint at the left edge with a change rate of (1, 0) fills the bar horizontally from the
    // left.
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    advance(1.5);
    // Halfway through the 3 s barTime the fill is 50 percent; it reaches 100 and stays there 10 s
    // later.
    EXPECT_NEAR(bar->getPercentage(), 50, 0.1);
    advance(10);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
}

TEST_F(FrameKinds, ProgressBarWithoutItsPictureAddsNothing) {
    const int problemsBefore = engine::log::problemCount();
    // A missing barName picture logs a problem and adds no timer under tag 10004.
    play({{"aniType", "progressBar"}, {"count", 1}, {"barName", "missing.png"}, {"barTime", 3}});
    EXPECT_EQ(child(10004), nullptr);
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
}

}  // namespace
