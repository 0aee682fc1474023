// The slide bars kind: coloured bars that shrink toward their right ends one after another and
// remove themselves, the cursor that then blinks, the previous step's picture meanwhile and the
// fade-in that may follow.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "animation/GlobalSceanView.h"
#include "engine/base/Log.h"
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
using engine::ValueMap;
using engine::Vec2;
namespace fs = std::filesystem;

namespace {

constexpr int kFirstBarTag = 10001;
constexpr int kCursorTag = 10005;
constexpr int kPictureTag = 10006;
constexpr const char* kFrames[] = {"cursor_7.png", "caret.png", "panel.png"};
constexpr const char* kMediaFolder = "xcode9_m7_l2";
constexpr const char* kPreviousPicture = "menu7lesson2_6.png";  // step 7 of lesson 2 in chapter 7
constexpr int kStep = 7;

engine::Image plainImage(int size) {
    return {size, size, std::vector<uint8_t>(static_cast<std::size_t>(size * size * 4), 120)};
}

ValueMap slideMap(ValueMap extra) {
    ValueMap map{{"aniType", "slideAndCursor"}, {"count", 1}};
    for (const auto& [key, value] : extra) map[key] = value;
    return map;
}

std::string frameOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
}

/// Anchor, position and scale of a node, as one line.
std::string placement(const Node* node) {
    std::ostringstream out;
    out << "anchor (" << node->getAnchorPoint().x << ", " << node->getAnchorPoint().y << ") at ("
        << node->getPositionX() << ", " << node->getPositionY() << ") scale (" << node->getScaleX() << ", "
        << node->getScaleY() << ")";
    return out.str();
}

/// Size and colour of a bar, as one line.
std::string barLooks(const Sprite* bar) {
    std::ostringstream out;
    out << bar->getContentSize().width << " x " << bar->getContentSize().height << " rgb (" << int(bar->getColor().r)
        << ", " << int(bar->getColor().g) << ", " << int(bar->getColor().b) << ")";
    return out.str();
}

/// A content layer in a running scene, on lesson 2 of chapter 7, whose media folder holds the
/// picture of step 6.
class SlideKinds : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
        std::string pattern = (fs::temp_directory_path() / "velocade-slides-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        auto* files = engine::FileUtils::getInstance();
        savedWritablePath = files->getWritablePath();
        files->setWritablePath(dir.string());
        fs::create_directories(dir / kMediaFolder);
        std::string error;
        const std::string picture = (dir / kMediaFolder / kPreviousPicture).string();
        ASSERT_TRUE(engine::ImageCodec::get()->writePng(plainImage(16), picture, &error)) << error;
        for (const char* name : kFrames) {
            engine::Texture2D* texture = engine::Texture2D::create(plainImage(4));
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(name, texture, {0, 0, 4, 4}), name);
        }
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        state::Global::destroyInstance();
        state::Global::getInstance().currentChapter = 7;
        state::Global::getInstance().currentLesson = 2;
        useScreen({1334, 750});
    }

    void TearDown() override {
        for (const char* name : kFrames) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
        GlobalSceanView::destroyInstance();
        state::Global::destroyInstance();
        EngineFixture::TearDown();
        engine::TextureCache::getInstance()->removeAllTextures();
        if (!savedWritablePath.empty()) engine::FileUtils::getInstance()->setWritablePath(savedWritablePath);
        fs::remove_all(dir);
    }

    /// A screen of `size`, measured by a fresh runner, with a new content layer.
    void useScreen(Size size) {
        engine::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(size.width, size.height,
                                                                                 engine::ResolutionPolicy::Stretch);
        GlobalSceanView::destroyInstance();
        if (layer) layer->removeFromParent();
        layer = Node::create();
        scene->addChild(layer);
    }

    void play(const ValueMap& anim, Vec2 slideLocation = {100, 400}) {
        GlobalSceanView::getInstance()->playAnimation(anim, layer, slideLocation, kStep);
    }

    static void advance(double seconds) { runFrames(static_cast<int>(std::lround(seconds * 60))); }
    static void advanceTo(double at) { advance(at - now()); }

    Sprite* child(int tag) const { return dynamic_cast<Sprite*>(layer->getChildByTag(tag)); }
    int childrenTagged(int tag) const {
        int count = 0;
        for (const auto& node : layer->getChildren()) count += node->getTag() == tag ? 1 : 0;
        return count;
    }

    fs::path dir;
    std::string savedWritablePath;
    engine::Scene* scene = nullptr;
    Node* layer = nullptr;
};

TEST_F(SlideKinds, TwoBarsShrinkOneAfterTheOtherThenTheCursorBlinks) {
    useScreen({2436, 1125});
    play(slideMap({{"toPercents", "5,2"}}), {645, 148});
    Sprite* first = child(kFirstBarTag);
    Sprite* second = child(kFirstBarTag + 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Right ends at x 1130, the second bar 16 units below the first.
    EXPECT_EQ(placement(first), "anchor (1, 0.5) at (1695, 222) scale (1.5, 1.5)");
    EXPECT_EQ(placement(second), "anchor (1, 0.5) at (1695, 198) scale (1.5, 1.5)");
    EXPECT_EQ(barLooks(first), "826 x 23 rgb (33, 33, 33)");
    Sprite* cursor = child(kCursorTag);
    ASSERT_NE(cursor, nullptr);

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
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        advanceTo(m.at);
        ASSERT_EQ(child(kFirstBarTag) != nullptr, m.firstScaleX != 0);
        if (m.firstScaleX != 0) {
            EXPECT_NEAR(first->getScaleX(), m.firstScaleX, 1e-3);
        }
        ASSERT_EQ(child(kFirstBarTag + 1) != nullptr, m.secondScaleX != 0);
        if (m.secondScaleX != 0) {
            EXPECT_NEAR(second->getScaleX(), m.secondScaleX, 1e-3);
            EXPECT_FLOAT_EQ(second->getScaleY(), 1.5f);
        }
        EXPECT_EQ(cursor->isVisible(), m.cursorShown);
    }
}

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
        Sprite* first = child(kFirstBarTag);
        Sprite* second = child(kFirstBarTag + 1);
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
    const Case cases[] = {{"5", 0.5f}, {"0.5", 0.5f}, {"1", 0.1f}, {"0", 0}, {"7.5", 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        play(slideMap({{"toPercents", c.piece}}));
        Sprite* bar = child(kFirstBarTag);
        const double shrink = (1 - c.kept) * 2;
        const double start = now();
        advanceTo(start + shrink / 2);
        EXPECT_NEAR(bar->getScaleX(), 1 - (1 - c.kept) / 2, 0.01);
        advanceTo(start + shrink + 0.05);
        EXPECT_EQ(child(kFirstBarTag), nullptr);
    }
}

TEST_F(SlideKinds, AWholeBarGoesAtOnce) {
    play(slideMap({{"toPercents", "10"}}));
    ASSERT_NE(child(kFirstBarTag), nullptr);
    advance(1.0 / 60);
    EXPECT_EQ(child(kFirstBarTag), nullptr);
}

TEST_F(SlideKinds, WithoutFractionsTheCursorBlinksAtOnce) {
    play(slideMap({}));
    EXPECT_EQ(child(kFirstBarTag), nullptr);
    Sprite* cursor = child(kCursorTag);
    ASSERT_NE(cursor, nullptr);
    advance(0.25);
    EXPECT_FALSE(cursor->isVisible());
    advance(0.5);
    EXPECT_TRUE(cursor->isVisible());
}

TEST_F(SlideKinds, AnotherDurationMovesTheBarsButNotTheCursor) {
    play(slideMap({{"toPercents", "5"}, {"duration", 4}}));
    Sprite* cursor = child(kCursorTag);
    advanceTo(1.75);
    EXPECT_NE(child(kFirstBarTag), nullptr);
    EXPECT_TRUE(cursor->isVisible());
    EXPECT_NEAR(child(kFirstBarTag)->getScaleX(), 0.5625f, 1e-3);
    advanceTo(2.05);
    EXPECT_EQ(child(kFirstBarTag), nullptr);
}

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
        Sprite* cursor = child(kCursorTag);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(frameOf(cursor), c.shown);
        EXPECT_EQ(placement(cursor), "anchor (0, 0) at (928.5, 133.5) scale (1.5, 1.5)");
        EXPECT_FALSE(cursor->isVisible());
        EXPECT_TRUE(cursor->getTexture()->isAliased());
    }
}

TEST_F(SlideKinds, AMissingCursorLeavesTheBars) {
    const int problemsBefore = engine::log::problemCount();
    play(slideMap({{"cursorImage", "missing.png"}, {"toPercents", "5"}}));
    EXPECT_EQ(child(kCursorTag), nullptr);
    EXPECT_NE(child(kFirstBarTag), nullptr);
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
}

TEST_F(SlideKinds, ThePreviousStepsPictureShowsItsRightPartUntilTheBarsAreDone) {
    useScreen({2436, 1125});
    play(slideMap({{"toPercents", "0"}}));
    EXPECT_EQ(child(kPictureTag), nullptr);

    play(slideMap({{"toPercents", "0"}, {"shouldShowPreBg", true}}));
    Sprite* picture = child(kPictureTag);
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

TEST_F(SlideKinds, AMissingPreviousPictureLeavesTheRest) {
    fs::remove(dir / kMediaFolder / kPreviousPicture);
    const int problemsBefore = engine::log::problemCount();
    play(slideMap({{"toPercents", "0"}, {"shouldShowPreBg", true}}));
    EXPECT_EQ(child(kPictureTag), nullptr);
    EXPECT_NE(child(kFirstBarTag), nullptr);
    EXPECT_NE(child(kCursorTag), nullptr);
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
}

TEST_F(SlideKinds, TheFadeInFollowsHalfASecondAfterTheBars) {
    play(slideMap({{"toPercents", "0"}, {"hasFadeIn", true}, {"image", "panel.png"}}));
    advanceTo(2.45);
    EXPECT_EQ(child(kFirstBarTag), nullptr);
    advanceTo(2.55);
    Sprite* image = child(kFirstBarTag);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(frameOf(image), "panel.png");
    advanceTo(3.1);
    EXPECT_EQ(image->getOpacity(), 255);
}

TEST_F(SlideKinds, TheNextStepCancelsThePendingFadeIn) {
    play(slideMap({{"toPercents", "0"}, {"hasFadeIn", true}, {"image", "panel.png"}}));
    advance(1);
    play({{"count", 0}});
    advance(3);
    EXPECT_EQ(child(kFirstBarTag), nullptr);
}

TEST_F(SlideKinds, FromTheFifthBarOnTagsAreSharedWithTheCursorAndThePicture) {
    play(slideMap({{"toPercents", "0,0,0,0,0,0"}, {"shouldShowPreBg", true}}));
    EXPECT_EQ(childrenTagged(kCursorTag), 2);
    EXPECT_EQ(childrenTagged(kPictureTag), 2);
}

}  // namespace
