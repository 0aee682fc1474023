// The movement, fade, mask and sound kinds of a lesson step: where their images are, how they
// move, fade and turn over virtual time, how they are scaled and filtered, and which sounds
// they play.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "animation/GlobalSceanView.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/EventLog.h"
#include "engine/core/Director.h"
#include "engine/data/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "state/Global.h"
#include "support/EngineFixture.h"

using animation::GlobalSceanView;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A wide phone: the design space is stretched by 2 across and 1.5 up.
constexpr Size kScreen{2668, 1125};
constexpr float kSx = 2.0f;
constexpr float kSy = 1.5f;

constexpr const char* kFrames[] = {"pic.png",  "pic2.png",      "pic3.png", "ani.png",
                                   "mask.png", "guangbiao.png", "wheel.png"};
constexpr const char* kMaskFile = "maskFile.png";
constexpr uint8_t kMaskFileShade = 77;

constexpr int kMaskTag = 10000;
constexpr int kImageTag = 10001;
constexpr int kSecondTag = 10002;

engine::Image smallImage(uint8_t shade) { return {8, 4, std::vector<uint8_t>(8 * 4 * 4, shade)}; }

/// Each frame on a texture of its own, so that its filtering can be checked alone.
void addFrame(const std::string& name) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(name, engine::Texture2D::create(smallImage(200)), {0, 0, 8, 4}), name);
}

ValueVector list(std::initializer_list<const char*> items) {
    ValueVector values;
    for (const char* item : items) values.emplace_back(item);
    return values;
}

ValueMap kind(const std::string& name, ValueMap keys = {}) {
    keys["aniType"] = name;
    keys["count"] = 1;
    return keys;
}

Vec2 screen(Vec2 design) { return {design.x * kSx, design.y * kSy}; }

void expectAt(const Node* node, Vec2 expected) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getPositionX(), expected.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), expected.y, 1e-3);
}

void expectScale(const Node* node, float sx, float sy) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->getScaleX(), sx, 1e-4);
    EXPECT_NEAR(node->getScaleY(), sy, 1e-4);
}

std::string frameOf(const Sprite* sprite) {
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
}

/// A running scene holding the player's content layer, on the wide screen, with the events log
/// written to a temporary folder that also holds the bundle picture "maskFile.png".
class MotionKinds : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
        std::string pattern = (fs::temp_directory_path() / "velocade-motion-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::string error;
        ASSERT_TRUE(engine::ImageCodec::get()->writePng(smallImage(kMaskFileShade), (dir / kMaskFile).string(), &error))
            << error;
        savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({dir.string()});
        ASSERT_TRUE(engine::EventLog::instance().open((dir / "events.jsonl").string()));
        for (const char* name : kFrames) addFrame(name);

        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(kScreen.width, kScreen.height,
                                                                                  engine::ResolutionPolicy::Stretch);
        GlobalSceanView::destroyInstance();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        layer = Node::create();
        scene->addChild(layer);
    }

    void TearDown() override {
        engine::EventLog::instance().close();
        for (const char* name : kFrames) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
        GlobalSceanView::destroyInstance();
        state::Global::destroyInstance();
        EngineFixture::TearDown();
        engine::AutoreleasePool::instance().drain();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        fs::remove_all(dir);
    }

    void play(const ValueMap& anim) { GlobalSceanView::getInstance()->playAnimation(anim, layer, {}, 1); }

    /// Runs the frame loop for `seconds` of virtual time.
    static void wait(double seconds) { runFrames(static_cast<int>(std::lround(seconds * 60))); }

    Sprite* child(int tag) const { return dynamic_cast<Sprite*>(layer->getChildByTag(tag)); }

    int childrenTagged(int tag) const {
        int count = 0;
        for (const auto& node : layer->getChildren()) count += node->getTag() == tag;
        return count;
    }

    /// Position of the child in the layer's drawing order (later draws above).
    std::size_t drawingOrder(const Node* node) const {
        layer->sortAllChildren();
        const auto& children = layer->getChildren();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i].get() == node) return i;
        return children.size();
    }

    /// The logged sounds and music, without their time stamps.
    std::vector<json> sounds() const {
        std::vector<json> lines;
        std::ifstream in(dir / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            json event = json::parse(line);
            event.erase("t");
            if (event["event"] == "sound" || event["event"] == "music") lines.push_back(event);
        }
        return lines;
    }

    fs::path dir;
    std::vector<std::string> savedSearchPaths;
    engine::Scene* scene = nullptr;
    Node* layer = nullptr;
};

// ---- rotate and the fades ------------------------------------------------------------------------

TEST_F(MotionKinds, RotateTurnsTheImageAboutItsCentreToTheAngleInTwoSeconds) {
    play(kind("rotate", {{"image", "pic.png"}, {"position", "{100,200}"}, {"angle", 90}}));
    Sprite* image = child(kImageTag);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(frameOf(image), "pic.png");
    expectAt(image, screen({100, 200}));
    EXPECT_EQ(image->getAnchorPoint(), Vec2(0.5f, 0.5f));
    expectScale(image, kSx, kSy);
    wait(1.0);
    EXPECT_NEAR(image->getRotation(), 45, 1);  // eased in and out: half way at half time
    wait(1.05);
    EXPECT_FLOAT_EQ(image->getRotation(), 90);
}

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
        Sprite* image = child(kImageTag);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getAnchorPoint(), Vec2(0, 0));
        expectScale(image, kSx, kSy);
        double now = 0;
        for (const FadeCheck& check : c.checks) {
            wait(check.at - now);
            now = check.at;
            SCOPED_TRACE(check.at);
            expectAt(image, check.position);
            EXPECT_EQ(image->getOpacity(), check.opacity);
        }
        // A faded-out image stays until the next step clears it.
        EXPECT_EQ(child(kImageTag), image);
    }
}

// ---- masks -----------------------------------------------------------------------------------------

struct MaskSlideCase {
    const char* name;
    const char* from;
    const char* to;
    ValueMap flags;
    bool visibleAtEnd;
};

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
        ValueMap anim = kind("moveInMask", {{"image", "pic.png"},
                                            {"move_from", c.from},
                                            {"move_to", c.to},
                                            {"mask", "mask.png"},
                                            {"mask_location", "{10,20}"}});
        for (const auto& [key, value] : c.flags) anim[key] = value;
        play(anim);
        Sprite* image = child(kImageTag);
        Sprite* mask = child(kMaskTag);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(mask, nullptr);
        expectAt(image, screen(engine::pointFromString(c.from)));
        expectScale(image, kSx, kSy);
        EXPECT_EQ(frameOf(mask), "mask.png");
        expectAt(mask, screen({10, 20}));
        EXPECT_EQ(mask->getAnchorPoint(), Vec2(0, 0));
        expectScale(mask, kSx, kSy);
        EXPECT_GT(drawingOrder(mask), drawingOrder(image)) << "the mask covers the image";
        wait(0.4);
        EXPECT_TRUE(image->isVisible());
        wait(0.45);
        expectAt(image, screen(engine::pointFromString(c.to)));
        EXPECT_EQ(image->isVisible(), c.visibleAtEnd);
    }
}

TEST_F(MotionKinds, MoveInMaskTakesItsMaskFromAPictureFileWhenAsked) {
    play(kind("moveInMask", {{"image", "pic.png"},
                             {"move_from", "{0,80}"},
                             {"move_to", "{0,0}"},
                             {"mask", kMaskFile},
                             {"isMaskPng", true}}));
    Sprite* mask = child(kMaskTag);
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->getTexture(), nullptr);
    EXPECT_EQ(mask->getTexture()->getImage().rgba[0], kMaskFileShade);
}

// ---- moveAndScale -------------------------------------------------------------------------------------

struct MoveAndScaleCase {
    const char* name;
    ValueMap keys;
    Vec2 startScale;
    Vec2 anchor;
    double length;  ///< seconds until the change is over
    Vec2 end;       ///< design point
    int endOpacity;
};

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
        ValueMap anim = kind("moveAndScale",
                             {{"image", "pic.png"}, {"moveFrom", "{50,40}"}, {"moveTo", "{300,100}"}, {"scaleTo", 2}});
        for (const auto& [key, value] : c.keys) anim[key] = value;
        play(anim);
        Sprite* image = child(kImageTag);
        ASSERT_NE(image, nullptr);
        expectScale(image, c.startScale.x, c.startScale.y);
        expectAt(image, screen({50, 40}));
        EXPECT_EQ(image->getAnchorPoint(), c.anchor);
        wait(c.length - 0.1);
        EXPECT_GT(std::abs(image->getScaleY() - 2 * kSy), 0.05) << "not there yet";
        wait(0.15);
        expectScale(image, 2 * kSx, 2 * kSy);
        expectAt(image, screen(c.end));
        EXPECT_EQ(image->getOpacity(), c.endOpacity);
        EXPECT_EQ(child(kMaskTag), nullptr) << "no mask was asked for";
    }
}

TEST_F(MotionKinds, MoveAndScaleAddsItsMaskOverTheImage) {
    play(kind("moveAndScale",
              {{"image", "pic.png"}, {"mask", "mask.png"}, {"maskLocation", "{20,30}"}, {"scaleTo", 1}}));
    Sprite* mask = child(kMaskTag);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(frameOf(mask), "mask.png");
    expectAt(mask, screen({20, 30}));
    EXPECT_EQ(mask->getAnchorPoint(), Vec2(0, 0));
    expectScale(mask, kSx, kSy);
    EXPECT_GT(drawingOrder(mask), drawingOrder(child(kImageTag)));
}

TEST_F(MotionKinds, SpecialMoveAndScaleSlidesAniDownUnderItsMaskTwoSecondsAfterItsOwnMove) {
    play(kind(
        "moveAndScale",
        {{"image", "pic.png"}, {"moveTo", "{300,100}"}, {"scaleTo", 1}, {"isSpecial", true}, {"mask", "pic3.png"}}));
    wait(2.45);
    EXPECT_EQ(childrenTagged(kImageTag), 1) << "the slide starts 2 s after the 0.5 s move";
    wait(0.1);
    ASSERT_EQ(childrenTagged(kImageTag), 2);
    ASSERT_EQ(childrenTagged(kMaskTag), 2);
    Sprite* slide = nullptr;
    Sprite* slideMask = nullptr;
    for (const auto& node : layer->getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(node.get());
        if (frameOf(sprite) == "ani.png") slide = sprite;
        if (frameOf(sprite) == "mask.png") slideMask = sprite;
    }
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(slideMask, nullptr);
    EXPECT_GT(slide->getPositionY(), screen({0, 70}).y) << "it starts at (0, 80)";
    expectAt(slideMask, {0, 0});
    wait(0.85);
    expectAt(slide, {0, 0});
    EXPECT_TRUE(slide->isVisible());
    // The moved image and its mask stay under the slide.
    expectAt(child(kImageTag), screen({300, 100}));
    EXPECT_EQ(frameOf(child(kMaskTag)), "pic3.png");
}

TEST_F(MotionKinds, TheNextStepRemovesTheImagesAndCancelsThePendingSlide) {
    play(kind("moveAndScale", {{"image", "pic.png"}, {"scaleTo", 1}, {"isSpecial", true}, {"mask", "pic3.png"}}));
    wait(1.0);
    play({{"aniType", "fadeIn"}, {"count", 0}});
    wait(2.0);
    EXPECT_EQ(childrenTagged(kImageTag), 0);
    EXPECT_EQ(childrenTagged(kMaskTag), 0);
}

// ---- sounds -------------------------------------------------------------------------------------------

TEST_F(MotionKinds, SoundKindsPlayAnEffectOnceOrLoopTheMusicWithoutANode) {
    const std::size_t before = layer->getChildrenCount();
    play(kind("playAudio", {{"audioName", "ding.mp3"}}));
    play(kind("playBackgroundMusic", {{"audioName", "theme.mp3"}}));
    wait(0.5);
    EXPECT_EQ(layer->getChildrenCount(), before);
    const std::vector<json> expected{{{"event", "sound"}, {"file", "ding.mp3"}, {"volume", 0.8}},
                                     {{"event", "music"}, {"file", "theme.mp3"}, {"loop", true}}};
    EXPECT_EQ(sounds(), expected);
}

// ---- code cursor ----------------------------------------------------------------------------------------

TEST_F(MotionKinds, CodeCursorBlinksOnceASecondAtItsOwnSizeWhereverTheScreen) {
    play(kind("codeCursor", {{"location", "{100,200}"}}));
    Sprite* cursor = child(kImageTag);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(frameOf(cursor), "guangbiao.png");
    expectAt(cursor, screen({100, 200}));
    EXPECT_EQ(cursor->getAnchorPoint(), Vec2(0, 0));
    expectScale(cursor, 1, 1);
    // Seen every half second, between the switches: it changes every time.
    wait(0.25);
    bool before = cursor->isVisible();
    for (int half = 0; half < 6; ++half) {
        wait(0.5);
        EXPECT_NE(cursor->isVisible(), before) << "at " << now();
        before = cursor->isVisible();
    }
}

// ---- sequences ------------------------------------------------------------------------------------------

TEST_F(MotionKinds, MoveSequenceSlidesEachImageFromItsStartToItsEndInTurn) {
    play(kind("moveSequence", {{"aniImages", list({"pic.png", "pic2.png", "pic3.png"})},
                               {"aniFromLocations", list({"{0,0}", "{10,10}", "{20,20}"})},
                               {"aniToLocations", list({"{100,0}", "{110,10}", "{120,20}"})},
                               {"aniInterval", 0.5}}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(child(kImageTag + i), nullptr);
        EXPECT_EQ(frameOf(child(kImageTag + i)), kFrames[i]);
        expectScale(child(kImageTag + i), kSx, kSy);
    }
    wait(0.95);
    expectAt(child(kImageTag + 2), screen({20, 20}));  // starts at 1.0 s
    wait(0.1);
    expectAt(child(kImageTag), screen({100, 0}));
    EXPECT_LT(child(kImageTag + 1)->getPositionX(), screen({110, 0}).x);  // arrives at 1.5 s
    wait(1.0);
    expectAt(child(kImageTag + 1), screen({110, 10}));
    expectAt(child(kImageTag + 2), screen({120, 20}));
}

TEST_F(MotionKinds, SequencesSkipImagesThatHaveNoPointOrNoPicture) {
    play(kind("moveSequence", {{"aniImages", list({"pic.png", "missing.png", "pic3.png"})},
                               {"aniFromLocations", list({"{0,0}", "{10,10}"})},
                               {"aniToLocations", list({"{100,0}", "{110,10}", "{120,20}"})}}));
    EXPECT_NE(child(kImageTag), nullptr);
    EXPECT_EQ(child(kImageTag + 1), nullptr);
    EXPECT_EQ(child(kImageTag + 2), nullptr);
    play(kind("fadeInSequence", {{"aniImages", list({"pic.png", "pic2.png"})},
                                 {"hasMove", true},
                                 {"aniFromLocations", list({"{0,0}"})},
                                 {"aniToLocations", list({"{5,5}"})}}));
    EXPECT_NE(child(kImageTag), nullptr);
    EXPECT_EQ(child(kImageTag + 1), nullptr);
    wait(1.1);
}

TEST_F(MotionKinds, FadeInSequenceFadesImagesInTurnOrSlidesThemAllAtOnce) {
    const ValueMap images{{"aniImages", list({"pic.png", "pic2.png"})}, {"aniInterval", 1.0}};
    ValueMap fading = kind("fadeInSequence", images);
    play(fading);
    wait(0.35);
    EXPECT_EQ(child(kImageTag)->getOpacity(), 255);
    EXPECT_EQ(child(kImageTag + 1)->getOpacity(), 0);
    expectAt(child(kImageTag + 1), {0, 0});
    wait(1.0);
    EXPECT_EQ(child(kImageTag + 1)->getOpacity(), 255);

    ValueMap sliding = kind("fadeInSequence", images);
    sliding["hasMove"] = true;
    sliding["aniFromLocations"] = list({"{0,0}", "{10,10}"});
    sliding["aniToLocations"] = list({"{100,0}", "{110,10}"});
    play(sliding);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(child(kImageTag + i)->getOpacity(), 255);
        expectScale(child(kImageTag + i), kSx, kSy);
    }
    wait(1.05);
    expectAt(child(kImageTag), screen({100, 0}));
    expectAt(child(kImageTag + 1), screen({110, 10}));
}

TEST_F(MotionKinds, FadeInAndRotationFadesThePictureInAndSpinsTheImageOnItForEver) {
    play(kind("fadeInAndRotation",
              {{"fadeInImage", "pic.png"}, {"animationImage", "wheel.png"}, {"animationPos", "{300,200}"}}));
    Sprite* picture = child(kImageTag);
    Sprite* wheel = child(kSecondTag);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(picture->getOpacity(), 0);
    expectAt(wheel, screen({300, 200}));
    EXPECT_EQ(wheel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    expectScale(wheel, kSx, kSy);
    EXPECT_FALSE(wheel->isVisible());
    wait(0.55);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_TRUE(wheel->isVisible());
    wait(1.95);  // 2.5 s: two whole turns
    EXPECT_NEAR(wheel->getRotation(), 720, 2);
    wait(10);
    EXPECT_NEAR(wheel->getRotation(), 4320, 2);
}

TEST_F(MotionKinds, MoveInOneSequenceVisitsThePointsInOrderUnderItsMask) {
    play(kind(
        "moveInOneSequence",
        {{"imgPrefix", "pic.png"}, {"aniToLocations", list({"{100,0}", "{100,100}"})}, {"maskImage", "mask.png"}}));
    Sprite* image = child(kImageTag);
    Sprite* mask = child(kSecondTag);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(frameOf(image), "pic.png");
    EXPECT_EQ(frameOf(mask), "mask.png");
    EXPECT_GT(drawingOrder(mask), drawingOrder(image));
    expectScale(mask, kSx, kSy);
    wait(0.5);
    expectAt(image, {0, 0});
    wait(1.0);
    expectAt(image, screen({100, 0}));
    wait(1.0);
    expectAt(image, screen({100, 100}));

    play(kind("moveInOneSequence", {{"imgPrefix", "pic.png"}}));
    wait(2.0);
    expectAt(child(kImageTag), {0, 0});
    EXPECT_EQ(child(kSecondTag), nullptr);
}

// ---- filtering and missing pictures --------------------------------------------------------------------

enum class Sampling { kNearest, kLinear, kUnchanged };

struct SamplingCase {
    const char* name;
    ValueMap anim;
    int tag;
    Sampling sampling;
};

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
         kind("moveSequence", {{"aniImages", list({"pic.png"})},
                               {"aniFromLocations", list({"{0,0}"})},
                               {"aniToLocations", list({"{0,0}"})}}),
         kImageTag, Sampling::kUnchanged},
        {"moveInOneSequence", kind("moveInOneSequence", {{"imgPrefix", "pic.png"}}), kImageTag, Sampling::kUnchanged},
        {"fadeInSequence", kind("fadeInSequence", {{"aniImages", list({"pic.png"})}}), kImageTag, Sampling::kUnchanged},
    };
    for (const SamplingCase& c : cases) {
        for (bool aliasedBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (aliasedBefore ? ", pictures aliased before" : ", pictures smooth before"));
            for (const char* name : kFrames) {
                engine::Texture2D* texture =
                    engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)->getTexture();
                aliasedBefore ? texture->setAliasTexParameters() : texture->setAntiAliasTexParameters();
            }
            play(c.anim);
            Sprite* sprite = child(c.tag);
            ASSERT_NE(sprite, nullptr);
            const bool expected =
                c.sampling == Sampling::kNearest || (c.sampling == Sampling::kUnchanged && aliasedBefore);
            EXPECT_EQ(sprite->getTexture()->isAliased(), expected);
        }
    }
}

TEST_F(MotionKinds, AMissingPictureIsSkippedAndTheRestOfTheKindStillPlays) {
    play(kind("moveInMask", {{"image", "missing.png"}, {"mask", "mask.png"}}));
    EXPECT_EQ(child(kImageTag), nullptr);
    EXPECT_NE(child(kMaskTag), nullptr);
    play(kind("fadeInAndRotation", {{"fadeInImage", "missing.png"}, {"animationImage", "wheel.png"}}));
    EXPECT_EQ(child(kImageTag), nullptr);
    EXPECT_NE(child(kSecondTag), nullptr);
    play(kind("moveAndScale", {{"image", "missing.png"}, {"isSpecial", true}, {"mask", "mask.png"}}));
    EXPECT_EQ(child(kImageTag), nullptr);
    EXPECT_NE(child(kMaskTag), nullptr);
    for (const char* name : {"rotate", "fadeIn", "fadeOut", "fadeInOut"}) play(kind(name, {{"image", "missing.png"}}));
    wait(4);
    EXPECT_EQ(child(kImageTag), nullptr);
}

}  // namespace
