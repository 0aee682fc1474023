// The simulated build and device kinds: the build bar and its counting status line on every
// screen width, the simulator and the launched app, the after-launch effects, the resuming
// preview and the success that follows, all over virtual time.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/animation/KindTestSupport.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "state/Global.h"

using engine::Label;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

using namespace testing_support;
using namespace testing_support::wide_phone;

// These tags find the nodes in the content layer. One tag holds different nodes per kind: kAppTag
// is the launched app, the success picture or a spinner, and kStatusTag is the status line, the
// second launch picture or the success overlay.
constexpr int kBackgroundTag = 1990;
constexpr int kFrontTag = 1991;
constexpr int kMaskTag = 10000;
constexpr int kBarTag = 10001;
constexpr int kStatusTag = 10002;
constexpr int kScreenTag = 10003;
constexpr int kAppTag = 10004;
constexpr int kBarPictureTag = 10007;

// The progress track of the toolbar's status area in the tool's screenshots, and the area's
// inside above it, where the screenshot's own status text stands (design units).
constexpr Vec2 kStatusTrack{648, 687};
// The patch that hides the screenshot's own status text covers this rectangle, scaled per axis,
// with its position taken relative to the status line.
constexpr engine::Rect kStatusText{647, 690, 396, 23};

// Every name here becomes a sprite frame of shade 200, so frames are told apart by name and not by
// shade. "0" is a frame too, so a step naming "0" still shows a picture. ani.png, mask.png,
// movingStar.png, resuming.png and runSuccess.png are also named by effects 9 and 10 and by the
// resume and success tests.
constexpr const char* kFrames[] = {
    "moniqiBar.png", "simulator.png", "app.png",   "runSuccess.png", "done.png",       "0",
    "picture.png",   "maskA.png",     "ani.png",   "mask.png",       "movingStar.png", "resuming.png",
    "step1.png",     "step2.png",     "step3.png", "f1.png",         "f2.png"};

/// Bundle pictures, each of its own shade so that a texture tells which one it is.
struct PictureFile {
    const char* name;
    uint8_t shade;
};
// Each shade differs from the others and from 200, so shadeOf tells which file a texture came
// from. runSuccess.png is both a file (60) and a frame (200), so a shade of 60 proves the file was
// used.
constexpr PictureFile kFiles[] = {
    {"screenshot.png", 10},
    {"moniqiBack.png", 20},
    {"newBack.png", 30},
    {"loadingCircle.png", 40},
    {"loadingCircle2.png", 50},
    {"runSuccess.png", 60},
    {"menu8lesson19_moniqiBg2.png", 70},
    {"seq1.png", 81},
    {"seq2.png", 82},
    {"seq3.png", 83},
};
// 90 is unused elsewhere, so this shade proves the picture came from the lesson's media folder and
// not the search path.
constexpr uint8_t kLessonMediaShade = 90;  // "later.png" in the lesson's media folder

engine::Image smallImage(uint8_t shade) { return plainImage(8, 4, shade); }

/// A moniqi step that shows the simulator and launches the app.
ValueMap simulatorStep(ValueMap keys = {}) {
    // The simulator's background is moniqiBack.png, shade 20, which is how tests see the
    // background change. simulator.png and app.png are sprite frames.
    return kind("moniqi", withKeys({{"moniqiBackScreen", "moniqiBack.png"}, {"moniqi", "simulator.png"},
                                    {"moniqiScreen", "app.png"}},
                                   keys));
}

/// A moniqi step whose launch runs sub-kind `type`.
ValueMap launchStep(int type, ValueMap keys = {}) {
    // Without afterLauch set to true the animationType is not acted on, as the last effect test
    // shows.
    keys["afterLauch"] = true;
    keys["animationType"] = type;
    return simulatorStep(keys);
}

/// Positions here are checked to a hundredth.
void expectAt(const Node* node, Vec2 expected) { testing_support::expectAt(node, expected, 1e-2); }

/// The shade of the picture file a sprite shows; 0 for none.
int shadeOf(const Node* node) {
    // The images are one shade throughout, so the first byte (red of the first pixel) is the
    // shade. A node that is not a sprite, or has no texture, gives 0.
    auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getImage().rgba[0] : 0;
}

std::string statusText(int tasks) {
    // The line must match this exactly, including the spelling "Compilling" and the total of 32.
    return "Building DemoApp | Compilling " + std::to_string(tasks) + " of 32 tasks...";
}

/// The player's content layer in a running scene: the background screenshot (a picture file)
/// and the front screenshot, in lesson 1 of chapter 5, whose media folder holds "later.png".
class BuildKinds : public KindFixture {
protected:
    // Pictures are written before the folder becomes the search path. Lesson 5:1 is chosen, so its
    // media folder xcode9_m5_l1 serves "later.png". Each kFrames name becomes a frame. The scene
    // then starts on kScreen.
    void SetUp() override {
        KindFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(createFolder("velocade-build"));
        for (const PictureFile& file : kFiles) writePicture(dir / file.name, smallImage(file.shade));
        fs::create_directories(dir / "data" / "xcode9_m5_l1");
        writePicture(dir / "data" / "xcode9_m5_l1" / "later.png", smallImage(kLessonMediaShade));
        useSearchPath(dir);
        useWritablePath(dir / "data");
        ASSERT_NO_FATAL_FAILURE(openEventLog());
        for (const char* name : kFrames) addFrame(name, smallImage(200));
        startLesson(5, 1);
        startScene();
        useScreen(kScreen);
    }

    void buildLayer() override {
        // The background (screenshot.png, shade 10) is at z -2 and the front at z -1, so tests can
        // see each being swapped, hidden or kept.
        KindFixture::buildLayer();
        background = Sprite::create("screenshot.png");
        layer->addChild(background, -2, kBackgroundTag);
        front = Sprite::create();
        layer->addChild(front, -1, kFrontTag);
    }

    /// Runs the frame loop until `seconds` after the test's first `play`.
    void waitUntil(double seconds) { advance(seconds - (now() - started)); }
    // The start is taken on each call, so waitUntil counts from the latest play. For example,
    // started at 4.0 and now 4.5, waitUntil(2.02) advances 1.52 s.
    void playAndStartClock(const ValueMap& anim) {
        started = now();
        play(anim);
    }

    // This is null whenever the kStatusTag node is not a Label, such as the success overlay
    // sprite.
    Label* statusLine() const { return dynamic_cast<Label*>(layer->getChildByTag(kStatusTag)); }

    Sprite* background = nullptr;
    Sprite* front = nullptr;
    double started = 0;
};

// ---- build bar and status line -------------------------------------------------------------------

struct BarCase {
    const char* name;
    ValueMap anim;
    // It is in design units; screen() gives the expected position on kScreen.
    Vec2 position;  ///< design point of the left end
    // The width is the texture width in design units; the screen scale is carried by scaleX
    // instead.
    float width;
};

// The bar starts with scaleX 0.1 and scaleY kSy, and reaches kSx within a second.
// "progressBarPosY" given as the string "200" is read like a number.
TEST_F(BuildKinds, TheBuildBarGrowsFromATenthToItsFullWidthInOneSecond) {
    const BarCase cases[] = {
        {"moniqi defaults", kind("moniqi"), {344, 588}, 465},
        {"moniqi with its own bar",
         kind("moniqi", {{"progressBarPosX", 100}, {"progressBarPosY", "200"}, {"progressBarWidth", 300}}),
         {100, 200},
         300},
        // These two build over the tool's screenshots: along the toolbar's status area.
        {"resumeCanvas", kind("resumeCanvas"), kStatusTrack, 394},
        {"runAndStop", kind("runAndStop"), kStatusTrack, 394},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.anim);
        Sprite* bar = sprite(kBarTag);
        ASSERT_NE(bar, nullptr);
        expectAt(bar, screen(c.position));
        EXPECT_EQ(bar->getTextureRect().size, Size(c.width, 2));
        EXPECT_EQ(bar->getColor(), (engine::Color3B{91, 183, 249}));
        EXPECT_EQ(bar->getAnchorPoint(), Vec2(0, 0));
        // The start is an absolute 0.1, not a tenth of kSx.
        expectScale(bar, 0.1f, kSy);
        advance(0.5);
        // The middle is only bounded loosely, so any easing that is strictly between the ends
        // passes.
        EXPECT_GT(bar->getScaleX(), 0.2f);
        EXPECT_LT(bar->getScaleX(), kSx - 0.2f);
        // 0.5 + 0.55 = 1.05 s, just past the full second.
        advance(0.55);
        expectScale(bar, kSx, kSy);
    }
}

struct Metrics {
    Vec2 offset;
    int size;
};

struct MetricsCase {
    Size screen;
    Metrics moniqi;
    Metrics resumeCanvas;
    Metrics runAndStop;
};

// Font size and offset depend on both screen width and kind. The last three rows stand for the
// width ranges noted beside them. For example, on a 1334-wide screen resumeCanvas puts a 14-point
// line at scalePoint(kStatusTrack) + (9, 5).
TEST_F(BuildKinds, TheStatusLineSizeAndOffsetFollowTheScreenWidthPerKind) {
    const MetricsCase cases[] = {
        {{1024, 768}, {{7, 3}, 10}, {{8, 4}, 10}, {{8, 4}, 10}},
        {{1334, 750}, {{7, 3}, 12}, {{9, 5}, 14}, {{9, 5}, 14}},
        {{1704, 960}, {{14, 7}, 18}, {{18, 10}, 20}, {{8, 4}, 12}},
        {{1792, 828}, {{8, 4}, 13}, {{11, 5}, 16}, {{14, 6}, 15}},
        {{2048, 1536}, {{10, 5}, 17}, {{16, 7}, 22}, {{16, 7}, 22}},
        {{2208, 1242}, {{12, 5}, 20}, {{16, 8}, 23}, {{16, 8}, 23}},
        {{2224, 1668}, {{12, 5}, 20}, {{16, 8}, 23}, {{16, 8}, 23}},
        {{2436, 1125}, {{11, 4}, 17}, {{16, 7}, 22}, {{16, 8}, 23}},
        {{2688, 1242}, {{11, 4}, 20}, {{16, 8}, 23}, {{16, 8}, 23}},
        {{2732, 2048}, {{13, 7}, 20}, {{16, 8}, 23}, {{16, 8}, 23}},  // any other width from 2208 on
        {{960, 640}, {{8, 4}, 12}, {{8, 4}, 12}, {{8, 4}, 10}},       // any other below 1024
        {{1136, 640}, {{8, 4}, 12}, {{8, 4}, 12}, {{8, 4}, 12}},      // any other in between
    };
    for (const MetricsCase& c : cases) {
        useScreen(c.screen);
        const struct {
            const char* kind;
            Vec2 bar;
            Metrics metrics;
        } kinds[] = {{"moniqi", {344, 588}, c.moniqi},
                     {"resumeCanvas", kStatusTrack, c.resumeCanvas},
                     {"runAndStop", kStatusTrack, c.runAndStop}};
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(k.kind) + " on a screen " + std::to_string(int(c.screen.width)) + " wide");
            play(kind(k.kind));
            Label* line = statusLine();
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->getSystemFontSize(), k.metrics.size);
            // The offset is added after scalePoint, so it is in screen units and is not scaled
            // again.
            expectAt(line, state::Global::scalePoint(k.bar) + k.metrics.offset);
        }
    }
}

TEST_F(BuildKinds, TheStatusLineCountsTheTasksTenTimesInTheBarsSecondAndStops) {
    // A leftover count of 7 must not carry over: the first string says 1 task and the count ends
    // at 10.
    state::Global::getInstance().buildTick = 7;  // left over from an earlier build
    play(kind("runAndStop"));
    Label* line = statusLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getString(), statusText(1));
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(line->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(line->getVerticalAlignment(), engine::TextVAlignment::Top);
    EXPECT_EQ(line->getDimensions(), Size(0, 0));
    // The 0.05 s offset places each reading inside a tick. At 0.15 s it reads 3, at 0.25 s it
    // reads 6, and so on by threes. The tenth reading jumps to 32 instead of 30.
    advance(0.05);
    for (int tasks : {3, 6, 9, 12, 15, 18, 21, 24, 27, 32}) {
        advance(0.1);
        EXPECT_EQ(line->getString(), statusText(tasks)) << "at " << now();
    }
    // After 0.8 s more the line holds 32 and buildTick is 10, so the ticker stopped after its
    // tenth tick.
    advance(0.8);
    EXPECT_EQ(line->getString(), statusText(32));
    EXPECT_EQ(state::Global::getInstance().buildTick, 10);
}

TEST_F(BuildKinds, ABuildOverTheToolsScreenshotCoversItsStatusTextWithTheStatusAreasColour) {
    for (const char* name : {"resumeCanvas", "runAndStop"}) {
        SCOPED_TRACE(name);
        play(kind(name));
        Label* line = statusLine();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->getChildrenCount(), 1u);
        auto* patch = dynamic_cast<Sprite*>(line->getChildren().front().get());
        ASSERT_NE(patch, nullptr);
        EXPECT_LT(patch->getLocalZOrder(), 0) << "behind the line's own text";
        EXPECT_EQ(patch->getColor(), (engine::Color3B{54, 54, 59}));
        // The patch's position is the status text's scaled origin minus the line's position, i.e.
        // in the line's own coordinates.
        expectAt(patch, screen(kStatusText.origin) - line->getPosition());
        EXPECT_EQ(patch->getContentSize(), Size(kStatusText.size.width * kSx, kStatusText.size.height * kSy));
    }
    play(kind("moniqi"));
    EXPECT_EQ(statusLine()->getChildrenCount(), 0u) << "moniqi builds on a picture of its own";
}

struct ColourCase {
    const char* name;
    ValueMap anim;
    engine::Color4B colour;
};

// The line is dark only when isTextColorBlack is set (as true or "1") and the kind is not
// resumeCanvas.
TEST_F(BuildKinds, TheStatusLineIsDarkOnlyWhereTheStepAsksAndTheKindAllows) {
    const engine::Color4B dark{30, 30, 30, 255}, light{235, 235, 235, 255};
    const ColourCase cases[] = {
        {"moniqi", kind("moniqi"), light},
        {"moniqi dark", kind("moniqi", {{"isTextColorBlack", true}}), dark},
        {"runAndStop dark", kind("runAndStop", {{"isTextColorBlack", "1"}}), dark},
        {"resumeCanvas is always light", kind("resumeCanvas", {{"isTextColorBlack", true}}), light},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.anim);
        ASSERT_NE(statusLine(), nullptr);
        EXPECT_EQ(statusLine()->getTextColor(), c.colour);
    }
}

// ---- moniqi ----------------------------------------------------------------------------------------

TEST_F(BuildKinds, MoniqiBuildsThenShowsTheSimulatorAndLaunchesTheApp) {
    // The bar picture covers the screen from the origin during the build. Up to 1.95 s the bar is
    // there and the background keeps shade 10.
    playAndStartClock(simulatorStep());
    Sprite* barPicture = sprite(kBarPictureTag);
    ASSERT_NE(barPicture, nullptr);
    EXPECT_EQ(frameOf(barPicture), "moniqiBar.png");
    EXPECT_EQ(barPicture->getAnchorPoint(), Vec2(0, 0));
    expectAt(barPicture, {0, 0});
    expectScale(barPicture, kSx, kSy);

    waitUntil(1.95);
    EXPECT_NE(child(kBarTag), nullptr);
    EXPECT_EQ(shadeOf(background), 10);
    // Between 1.95 and 2.02 s the build nodes go, the background turns to the simulator's (20),
    // the front hides, and the simulator pops in at the centre from below 0.9 of kSx.
    waitUntil(2.02);
    for (int tag : {kBarPictureTag, kBarTag, kStatusTag}) EXPECT_EQ(child(tag), nullptr) << tag;
    EXPECT_EQ(shadeOf(background), 20) << "the background is the simulator's";
    EXPECT_FALSE(front->isVisible());
    Sprite* simulator = sprite(kScreenTag);
    ASSERT_NE(simulator, nullptr);
    EXPECT_EQ(frameOf(simulator), "simulator.png");
    expectAt(simulator, screen({667, 375}));
    EXPECT_EQ(simulator->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_LT(simulator->getScaleX(), kSx * 0.9f);
    waitUntil(2.35);
    expectScale(simulator, kSx, kSy);

    // The app screen appears between 2.98 and 3.02 s, 1 s after the simulator.
    waitUntil(2.98);
    EXPECT_EQ(child(kAppTag), nullptr);
    waitUntil(3.02);
    Sprite* app = sprite(kAppTag);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(frameOf(app), "app.png");
    EXPECT_FALSE(app->getTexture()->isAliased());
    // kSy is the app's end scale on both axes, so it is the reference for "still growing".
    EXPECT_LT(app->getScaleX(), kSy * 0.9f);
    waitUntil(3.35);
    expectAt(app, screen({667, 375}));
    expectScale(app, kSy, kSy);  // the app keeps its proportions
    EXPECT_EQ(child(kBarTag), nullptr) << "no after-launch effect was asked for";
}

struct AppPlaceCase {
    const char* name;
    ValueMap keys;
    Vec2 simulatorCentre;
    Vec2 appStart;
    Vec2 appEnd;
};

// moniqiPosY moves only the simulator's y. appLocationFrom and appLocationTo give the app's start
// and end. An x of 0 or -5, as in the last case, makes the default point apply whatever y says.
TEST_F(BuildKinds, TheSimulatorAndTheAppScreenTakeTheirPlacesFromTheStepOrTheDefaults) {
    const AppPlaceCase cases[] = {
        {"defaults", {}, {667, 375}, {570, 500}, {667, 375}},
        {"given places",
         {{"moniqiPosY", 300}, {"appLocationFrom", "{100,200}"}, {"appLocationTo", "{600,350}"}},
         {667, 300},
         {100, 200},
         {600, 350}},
        {"x 0 takes the default point whatever y says",
         {{"appLocationFrom", "{0,200}"}, {"appLocationTo", "{-5,100}"}},
         {667, 375},
         {570, 500},
         {667, 375}},
    };
    for (const AppPlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        playAndStartClock(simulatorStep(c.keys));
        waitUntil(2.02);
        expectAt(child(kScreenTag), screen(c.simulatorCentre));
        // The app screen is checked at exactly 3.0 s to see its start point before it moves.
        waitUntil(3.0);  // the frame in which the app screen appears
        expectAt(child(kAppTag), screen(c.appStart));
        waitUntil(3.35);
        expectAt(child(kAppTag), screen(c.appEnd));
    }
}

struct OnlyBuildCase {
    const char* name;
    ValueMap keys;
    const char* picture;
    int backgroundShade;
};

// With isOnlyBuild there is no simulator: the success picture appears between 1.45 and 1.52 s, is
// opaque by 2.05 s and has faded to 0 by 4.05 s. Only a buildImage that reads as true also swaps
// the background to 20.
TEST_F(BuildKinds, AnOnlyBuildStepShowsItsSuccessPictureAndMayChangeTheBackground) {
    const OnlyBuildCase cases[] = {
        {"a named picture also changes the background", {{"buildImage", "done.png"}}, "done.png", 20},
        {"no picture: the default, background kept", {}, "runSuccess.png", 10},
        {"\"0\" names the picture but reads as false", {{"buildImage", "0"}}, "0", 10},
    };
    for (const OnlyBuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        useScreen(kScreen);
        playAndStartClock(withKeys(
            kind("moniqi",
                 {{"isOnlyBuild", true}, {"moniqiBackScreen", "moniqiBack.png"}, {"moniqi", "simulator.png"}}),
            c.keys));
        waitUntil(1.45);
        EXPECT_EQ(child(kAppTag), nullptr);
        waitUntil(1.52);
        for (int tag : {kBarPictureTag, kBarTag, kStatusTag}) EXPECT_EQ(child(tag), nullptr) << tag;
        Sprite* success = sprite(kAppTag);
        ASSERT_NE(success, nullptr);
        EXPECT_EQ(frameOf(success), c.picture);
        EXPECT_EQ(success->getAnchorPoint(), Vec2(0, 0));
        expectScale(success, kSx, kSy);
        EXPECT_LT(success->getOpacity(), 60);
        EXPECT_EQ(shadeOf(background), c.backgroundShade);
        waitUntil(2.05);
        EXPECT_EQ(success->getOpacity(), 255);
        waitUntil(4.05);
        EXPECT_EQ(success->getOpacity(), 0);
        EXPECT_EQ(child(kScreenTag), nullptr) << "no simulator";
        EXPECT_TRUE(front->isVisible());
    }
}

TEST_F(BuildKinds, TheNextStepCancelsWhatTheBuildHasNotDoneYet) {
    // This is a launch step with a sound, cancelled at 0.45 s by a step with count 0.
    playAndStartClock(simulatorStep({{"afterLauch", true}, {"animationType", 5}, {"audioName", "ding.mp3"}}));
    waitUntil(0.45);
    // The tick is taken before the cancelling play. Equality at 4.0 s then proves no tick came
    // after it.
    const int tick = state::Global::getInstance().buildTick;
    play({{"aniType", "moniqi"}, {"count", 0}});
    EXPECT_EQ(child(kBarTag), nullptr);
    EXPECT_EQ(child(kStatusTag), nullptr);
    // By 4.0 s nothing scheduled by the cancelled build has happened: no simulator, app,
    // background swap, front hiding or sound.
    waitUntil(4.0);
    EXPECT_EQ(state::Global::getInstance().buildTick, tick) << "the ticker stopped";
    EXPECT_EQ(child(kScreenTag), nullptr);
    EXPECT_EQ(child(kAppTag), nullptr);
    EXPECT_EQ(shadeOf(background), 10);
    EXPECT_TRUE(front->isVisible());
    EXPECT_TRUE(sounds().empty());
}

// ---- after-launch effects (the launch is 3.0 s after the start) -----------------------------------------

TEST_F(BuildKinds, LaunchEffectsOneAndElevenFadeAPictureIn) {
    // Effect 1 puts the picture on kBarTag at the origin, full-screen scale and not aliased. It
    // waits 0.5 s after the 3.0 s launch and fades in over 2 s, so it is partial at 4.5 s and full
    // by 5.5 s.
    playAndStartClock(launchStep(1, {{"animationImage", "picture.png"}}));
    waitUntil(3.02);
    Sprite* picture = sprite(kBarTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(frameOf(picture), "picture.png");
    expectAt(picture, {0, 0});
    expectScale(picture, kSx, kSy);
    EXPECT_FALSE(picture->getTexture()->isAliased());
    EXPECT_EQ(child(kStatusTag), nullptr) << "no second picture without specialForM8l19";
    waitUntil(3.3);
    EXPECT_EQ(picture->getOpacity(), 0) << "0.5 s wait by default";
    waitUntil(4.5);
    EXPECT_GT(picture->getOpacity(), 0);
    EXPECT_LT(picture->getOpacity(), 255) << "2 s fade by default";
    waitUntil(5.55);
    EXPECT_EQ(picture->getOpacity(), 255);

    // delayTime 1.0 and FadeInTime 0.5 give full opacity at 3.0 + 1.0 + 0.5 = 4.5 s.
    // specialForM8l19 adds the shade-70 picture at z -1, hidden until between 4.55 and 5.05 s.
    playAndStartClock(launchStep(
        1, {{"animationImage", "picture.png"}, {"delayTime", 1.0}, {"FadeInTime", 0.5}, {"specialForM8l19", true}}));
    waitUntil(3.02);
    Sprite* second = sprite(kStatusTag);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(shadeOf(second), 70);
    EXPECT_EQ(second->getLocalZOrder(), -1);
    EXPECT_FALSE(second->isVisible());
    waitUntil(4.55);
    EXPECT_EQ(sprite(kBarTag)->getOpacity(), 255);
    EXPECT_FALSE(second->isVisible());
    waitUntil(5.05);
    EXPECT_TRUE(second->isVisible());

    // Effect 11 is transparent at 3.45 s and opaque by 4.05 s. It stays opaque through 4.95 s and
    // is back at 0 by 5.55 s.
    playAndStartClock(launchStep(11, {{"animationImage", "picture.png"}, {"delayTime", 0.5}, {"duration", 1.0}}));
    waitUntil(3.45);
    EXPECT_EQ(sprite(kBarTag)->getOpacity(), 0);
    waitUntil(4.05);
    EXPECT_EQ(sprite(kBarTag)->getOpacity(), 255);
    waitUntil(4.95);
    EXPECT_EQ(sprite(kBarTag)->getOpacity(), 255);
    waitUntil(5.55);
    EXPECT_EQ(sprite(kBarTag)->getOpacity(), 0);
}

TEST_F(BuildKinds, LaunchEffectsTwoThreeAndNineMovePicturesUnderAMask) {
    // Effect 2 slides the picture in from design x -320, transparent, under maskA.png at the
    // origin. By 5.55 s it is at the origin and opaque.
    playAndStartClock(launchStep(2, {{"animationImage", "picture.png"}, {"mask", "maskA.png"}}));
    waitUntil(3.02);
    expectAt(child(kBarTag), screen({-320, 0}));
    EXPECT_EQ(child(kBarTag)->getOpacity(), 0);
    EXPECT_EQ(frameOf(child(kMaskTag)), "maskA.png");
    expectAt(child(kMaskTag), {0, 0});
    EXPECT_TRUE(child(kMaskTag)->isVisible());
    waitUntil(5.55);
    expectAt(child(kBarTag), {0, 0});
    EXPECT_EQ(child(kBarTag)->getOpacity(), 255);

    // Effect 3 starts hidden at design (32, 613) with an aliased texture. It shows by 4.05 s and
    // ends at (352, 133) by 6.05 s.
    playAndStartClock(launchStep(3, {{"animationImage", "picture.png"}, {"mask", "maskA.png"}}));
    waitUntil(3.02);
    expectAt(child(kBarTag), screen({32, 613}));
    EXPECT_FALSE(child(kBarTag)->isVisible());
    EXPECT_TRUE(sprite(kBarTag)->getTexture()->isAliased());
    EXPECT_EQ(frameOf(child(kMaskTag)), "maskA.png");
    waitUntil(4.05);
    EXPECT_TRUE(child(kBarTag)->isVisible());
    waitUntil(6.05);
    expectAt(child(kBarTag), screen({352, 133}));

    // Effect 9 takes no keys: ani.png and mask.png are fixed names. Nothing appears until about
    // 4.0 s. By 4.85 s the picture has risen to (0, 108) and stays visible.
    playAndStartClock(launchStep(9));
    waitUntil(3.95);
    EXPECT_EQ(child(kBarTag), nullptr);
    waitUntil(4.02);
    EXPECT_EQ(frameOf(child(kBarTag)), "ani.png");
    EXPECT_EQ(frameOf(child(kMaskTag)), "mask.png");
    waitUntil(4.85);
    expectAt(child(kBarTag), screen({0, 108}));
    EXPECT_TRUE(child(kBarTag)->isVisible()) << "the rise stays";
}

struct SequenceCheck {
    // It counts from the start of the play, so the launch is at 3.0 s.
    double at;  ///< seconds after the start
    const char* frame;
    bool visible;
    int opacity;
};

struct ImageSequenceCase {
    const char* name;
    ValueMap keys;
    std::vector<SequenceCheck> checks;
};

// The frame index at a time t is (t - 3.6) / 0.2: 3.7 s gives step1, 3.9 s step2, 4.1 s step3, and
// 4.3 s step1 again when looping. Before 3.6 s the sprite is hidden and has no frame. With
// hideAfterAnimation the last frame holds 0.5 s after 4.2 s, then fades to 0 by 5.05 s.
TEST_F(BuildKinds, LaunchEffectFourPlaysAnImageSequenceOnItsOwnSprite) {
    // The sequence starts 0.6 s after the launch, at 3.6 s, with 0.2 s a frame.
    const ValueMap frames{{"imagePrefix", "step"}, {"imageCount", 3}, {"duration", 0.2}, {"imageLocation", "{100,50}"}};
    const ImageSequenceCase cases[] = {
        {"repeatTime 0 loops",
         {{"repeatTime", 0}},
         {{3.55, "", false, 255},
          {3.7, "step1.png", true, 255},
          {3.9, "step2.png", true, 255},
          {4.1, "step3.png", true, 255},
          {4.3, "step1.png", true, 255}}},
        {"repeatTime 3 plays once and stays on the last frame",
         {{"repeatTime", 3}},
         {{4.1, "step3.png", true, 255}, {4.3, "step3.png", true, 255}, {6.0, "step3.png", true, 255}}},
        {"hideAfterAnimation holds, then fades out",
         {{"repeatTime", 1}, {"hideAfterAnimation", true}, {"holdTime", 0.5}},
         {{4.65, "step3.png", true, 255}, {5.05, "step3.png", true, 0}}},
    };
    for (const ImageSequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        playAndStartClock(launchStep(4, withKeys(frames, c.keys)));
        waitUntil(3.02);
        Sprite* target = sprite(kBarTag);
        ASSERT_NE(target, nullptr);
        // The sprite is anchored bottom-left at imageLocation, scaled like the screen.
        expectAt(target, screen({100, 50}));
        EXPECT_EQ(target->getAnchorPoint(), Vec2(0, 0));
        expectScale(target, kSx, kSy);
        for (const SequenceCheck& check : c.checks) {
            waitUntil(check.at);
            SCOPED_TRACE(check.at);
            EXPECT_EQ(frameOf(target), check.frame);
            EXPECT_EQ(target->isVisible(), check.visible);
            EXPECT_EQ(target->getOpacity(), check.opacity);
        }
    }
}

// With isPng the whole files seq1 to seq3 (shades 81 to 83) are loaded instead of frames. 3.7 s
// shows the first and 4.1 s the third.
TEST_F(BuildKinds, LaunchEffectFourTakesWholePicturesWhenAsked) {
    playAndStartClock(launchStep(
        4, {{"imagePrefix", "seq"}, {"imageCount", 3}, {"duration", 0.2}, {"repeatTime", 1}, {"isPng", true}}));
    waitUntil(3.7);
    EXPECT_EQ(shadeOf(child(kBarTag)), 81);
    waitUntil(4.1);
    EXPECT_EQ(shadeOf(child(kBarTag)), 83);

    // No frame of that name: the sprite stays empty and hidden.
    playAndStartClock(launchStep(4, {{"imagePrefix", "nothing"}, {"imageCount", 2}, {"duration", 0.2}}));
    // With no frame named "nothing1" or "nothing2" the sprite stays hidden past the sequence's
    // start.
    waitUntil(4.0);
    EXPECT_FALSE(child(kBarTag)->isVisible());
}

TEST_F(BuildKinds, LaunchEffectsFiveAndSixPlayASoundOrMusic) {
    // Effect 5 plays nothing before the launch. The check at 3.05 s lets its sound be logged
    // before the next play starts.
    playAndStartClock(launchStep(5, {{"audioName", "ding.mp3"}}));
    waitUntil(2.95);
    EXPECT_TRUE(sounds().empty());
    waitUntil(3.05);
    playAndStartClock(launchStep(6, {{"audioName", "theme.mp3"}}));
    waitUntil(3.05);
    const std::vector<json> expected{{{"event", "sound"}, {"file", "ding.mp3"}, {"volume", 0.8}},
                                     {{"event", "music"}, {"file", "theme.mp3"}, {"loop", true}}};
    // The sounds list holds both plays' events: a sound at volume 0.8 and looping music.
    EXPECT_EQ(sounds(), expected);
}

TEST_F(BuildKinds, LaunchEffectSevenShowsAPictureBehindTheFrontScreenshotTwoSecondsLater) {
    // With isPng the picture comes from the lesson's media folder (shade 90); otherwise it is a
    // sprite frame.
    for (bool fromMedia : {true, false}) {
        SCOPED_TRACE(fromMedia ? "from the lesson media folder" : "a sprite frame");
        playAndStartClock(launchStep(7, {{"delayChangeBackground", fromMedia ? "later.png" : "picture.png"},
                                         {"isPng", fromMedia},
                                         {"imagePosition", "{10,20}"}}));
        waitUntil(3.02);
        Sprite* picture = sprite(kBarTag);
        ASSERT_NE(picture, nullptr);
        if (fromMedia)
            EXPECT_EQ(shadeOf(picture), kLessonMediaShade);
        else
            EXPECT_EQ(frameOf(picture), "picture.png");
        expectAt(picture, screen({10, 20}));
        expectScale(picture, kSx, kSy);
        // The picture sits at z -1, aliased, at imagePosition. It is hidden until between 4.95 and
        // 5.05 s, 2 s after the launch.
        EXPECT_EQ(picture->getLocalZOrder(), -1);
        EXPECT_TRUE(picture->getTexture()->isAliased());
        EXPECT_FALSE(picture->isVisible());
        waitUntil(4.95);
        EXPECT_FALSE(picture->isVisible());
        waitUntil(5.05);
        EXPECT_TRUE(picture->isVisible());
    }
}

TEST_F(BuildKinds, LaunchEffectsEightAndTenSpinAPictureAndMoveAStar) {
    // Effect 8 centres the spinner at animationPos and hides it until about 1 s after the launch.
    // At 5.5 s its rotation is 540, i.e. 360 degrees a second from about 4.0 s.
    playAndStartClock(launchStep(8, {{"animationImage", "picture.png"}, {"animationPos", "{300,200}"}}));
    waitUntil(3.02);
    Sprite* spinner = sprite(kBarTag);
    ASSERT_NE(spinner, nullptr);
    expectAt(spinner, screen({300, 200}));
    EXPECT_EQ(spinner->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(spinner->isVisible());
    waitUntil(4.02);
    EXPECT_TRUE(spinner->isVisible());
    waitUntil(5.5);
    EXPECT_NEAR(spinner->getRotation(), 540, 10) << "360 degrees a second";

    // Effect 10 starts movingStar.png hidden at (472, 462). It reaches (656, 462), (472, 260) and
    // (656, 260) by 6, 7 and 9 s, each checked to within 1 unit.
    playAndStartClock(launchStep(10));
    waitUntil(3.02);
    Sprite* star = sprite(kBarTag);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(frameOf(star), "movingStar.png");
    expectAt(star, screen({472, 462}));
    EXPECT_FALSE(star->isVisible());
    const struct {
        double at;
        Vec2 design;
    } stops[] = {{6.0, {656, 462}}, {7.0, {472, 260}}, {9.0, {656, 260}}};
    for (const auto& stop : stops) {
        waitUntil(stop.at);
        SCOPED_TRACE(stop.at);
        EXPECT_TRUE(star->isVisible());
        EXPECT_NEAR(star->getPositionX(), screen(stop.design).x, 1);
        EXPECT_NEAR(star->getPositionY(), screen(stop.design).y, 1);
    }
}

// When afterLauch is unset, or the type is 0 or 12, no effect node and no sound appear, yet the
// app still launches.
TEST_F(BuildKinds, NoEffectFollowsTheLaunchUnlessAskedForByAKnownNumber) {
    const ValueMap cases[] = {
        simulatorStep({{"animationType", 5}, {"audioName", "ding.mp3"}}),  // afterLauch not set
        launchStep(0, {{"audioName", "ding.mp3"}}),
        launchStep(12, {{"audioName", "ding.mp3"}}),
    };
    for (const ValueMap& anim : cases) {
        playAndStartClock(anim);
        waitUntil(5.0);
        EXPECT_EQ(child(kBarTag), nullptr);
        EXPECT_NE(child(kAppTag), nullptr);
    }
    EXPECT_TRUE(sounds().empty());
}

// ---- resumeCanvas, resumeLivePreview, runAndStop ---------------------------------------------------------------

/// Where `node` comes in the layer's drawing order.
std::ptrdiff_t drawingPlace(const Node* layer, const Node* node) {
    // This is the child's index in the layer's children, and later means drawn on top. A node that
    // is not a child gives the child count.
    const auto& children = layer->getChildren();
    return std::find_if(children.begin(), children.end(), [node](const auto& c) { return c.get() == node; }) -
           children.begin();
}

// The resuming preview fills the screen on kScreenTag. The loadingCircle.png spinner (40) on
// kAppTag turns 360 degrees a second, so it reads 540 at 1.5 s.
TEST_F(BuildKinds, ResumeCanvasBuildsOverTheResumingPreviewThenShowsItsSuccessOverlay) {
    playAndStartClock(kind("resumeCanvas", {{"resumingImage", "resuming.png"}, {"shouldShowLoading", true}}));
    Sprite* resuming = sprite(kScreenTag);
    Sprite* spinner = sprite(kAppTag);
    ASSERT_NE(resuming, nullptr);
    ASSERT_NE(spinner, nullptr);
    // The preview covers the whole screen: the bar and its line must come after it.
    for (int tag : {kBarTag, kStatusTag}) EXPECT_GT(drawingPlace(layer, child(tag)), drawingPlace(layer, resuming)) << tag;
    EXPECT_EQ(frameOf(resuming), "resuming.png");
    expectAt(resuming, {0, 0});
    EXPECT_EQ(resuming->getAnchorPoint(), Vec2(0, 0));
    expectScale(resuming, kSx, kSy);
    EXPECT_EQ(shadeOf(spinner), 40);
    expectAt(spinner, screen({946, 306}));
    EXPECT_EQ(spinner->getAnchorPoint(), Vec2(0.5f, 0.5f));
    expectScale(spinner, kSx, kSy);
    waitUntil(1.5);
    EXPECT_NEAR(spinner->getRotation(), 540, 1) << "two turns in two seconds";
    EXPECT_TRUE(resuming->isVisible());

    // By 2.02 s the bar, the preview and the spinner are gone and the front is hidden. The success
    // overlay on kStatusTag fades in by 2.55 s and out by 4.55 s.
    waitUntil(2.02);
    for (int tag : {kBarTag, kScreenTag, kAppTag}) EXPECT_EQ(child(tag), nullptr) << tag;
    EXPECT_FALSE(front->isVisible());
    Sprite* overlay = sprite(kStatusTag);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(shadeOf(overlay), 60) << "the bundle picture runSuccess.png";
    EXPECT_EQ(overlay->getAnchorPoint(), Vec2(0, 0));
    expectScale(overlay, kSx, kSy);
    EXPECT_LT(overlay->getOpacity(), 60);
    waitUntil(2.55);
    EXPECT_EQ(overlay->getOpacity(), 255);
    waitUntil(4.55);
    EXPECT_EQ(overlay->getOpacity(), 0);
}

// resumeLivePreview has no bar or line. Its spinner is loadingCircle2.png (50) at imagePosition.
// At 2.02 s the preview is gone, no overlay follows and the front shows again.
TEST_F(BuildKinds, ResumeLivePreviewShowsOnlyThePreviewAndItsOwnSpinner) {
    playAndStartClock(
        kind("resumeLivePreview",
             {{"resumingImage", "resuming.png"}, {"shouldShowLoading", true}, {"imagePosition", "{100,100}"}}));
    EXPECT_EQ(child(kBarTag), nullptr);
    EXPECT_EQ(child(kStatusTag), nullptr);
    EXPECT_NE(child(kScreenTag), nullptr);
    EXPECT_EQ(shadeOf(child(kAppTag)), 50);
    expectAt(child(kAppTag), screen({100, 100}));
    waitUntil(2.02);
    EXPECT_EQ(child(kScreenTag), nullptr);
    EXPECT_EQ(child(kStatusTag), nullptr) << "the success overlay is resumeCanvas's";
    EXPECT_TRUE(front->isVisible());

    playAndStartClock(kind("resumeLivePreview", {{"resumingImage", "resuming.png"}}));
    EXPECT_EQ(child(kAppTag), nullptr) << "no spinner unless asked for";
}

struct RunSuccessCase {
    const char* name;
    ValueMap keys;
    bool framesPlay;
};

// For each of the three kinds, frames play on kBarTag at 2.05 s only when a prefix is given. The
// one exception is endless frames (repeatTime 0) before a drag frame; a single run still plays.
TEST_F(BuildKinds, TheRunSuccessPlaysTheStepsFramesUnlessADragFrameFollows) {
    const RunSuccessCase cases[] = {
        {"no prefix", {}, false},
        {"frames played once", {{"imgPrefix", "f"}, {"imgCount", 2}, {"repeatTime", 1}}, true},
        {"endless frames before a drag frame",
         {{"imgPrefix", "f"}, {"imgCount", 2}, {"repeatTime", 0}, {"hasDragFrame", true}},
         false},
        {"frames played once before a drag frame",
         {{"imgPrefix", "f"}, {"imgCount", 2}, {"repeatTime", 1}, {"hasDragFrame", true}},
         true},
    };
    for (const char* kindName : {"resumeCanvas", "resumeLivePreview", "runAndStop"}) {
        for (const RunSuccessCase& c : cases) {
            SCOPED_TRACE(std::string(kindName) + ": " + c.name);
            playAndStartClock(kind(kindName, c.keys));
            waitUntil(2.05);
            EXPECT_EQ(child(kBarTag) != nullptr, c.framesPlay);
        }
    }
}

// The background is hidden before the play to show the swap makes it visible again. The frames are
// skipped (endless, before a drag frame), yet the background keeps shade 10 until between 3.45 and
// 3.55 s, then shows newBack.png (30).
TEST_F(BuildKinds, RunAndStopSwapsTheBackgroundAfterItsSuccessEvenWithoutFrames) {
    background->setVisible(false);
    playAndStartClock(kind(
        "runAndStop",
        {{"frame", "newBack.png"}, {"imgPrefix", "f"}, {"imgCount", 2}, {"repeatTime", 0}, {"hasDragFrame", true}}));
    waitUntil(2.05);
    for (int tag : {kBarTag, kStatusTag}) EXPECT_EQ(child(tag), nullptr) << tag;
    EXPECT_TRUE(front->isVisible());
    waitUntil(3.45);
    EXPECT_EQ(shadeOf(background), 10);
    waitUntil(3.55);
    EXPECT_EQ(shadeOf(background), 30);
    EXPECT_TRUE(background->isVisible());
}

}  // namespace
