// The picture sequence that plays on the drag sprite after a step whose map asks for one.

#include <gtest/gtest.h>

#include "animation/GlobalSceanView.h"
#include "engine/actions/DelayTime.h"
#include "engine/core/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "state/Global.h"
#include "support/EngineFixture.h"

namespace {

using animation::GlobalSceanView;
using engine::Value;
using engine::ValueMap;

// Each test gets a fresh GlobalSceanView and a running scene whose layer holds the drag sprite,
// tag 2000 at (300, 200), and a second sprite tagged 10001.
class SlideShow : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GlobalSceanView::destroyInstance();
        // Frames are registered under their file names, so picture() returns those names; the
        // slides are the prefix plus 1 to 3 plus .png, which matches slides() with prefix slide
        // and aniCount 3.
        for (const char* name : {"hand.png", "slide1.png", "slide2.png", "slide3.png", "leftover.png"}) {
            engine::Image image{2, 2, std::vector<uint8_t>(16, 200)};
            auto* texture = engine::Texture2D::create(std::move(image));
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(name, texture, {0, 0, 2, 2}), name);
        }
        auto* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        dragSprite = engine::Sprite::createWithSpriteFrameName("hand.png");
        dragSprite->setPosition(300, 200);
        layer->addChild(dragSprite, 10, 2000);
        leftover = engine::Sprite::createWithSpriteFrameName("leftover.png");
        // A valid slide show removes the child with tag 10001; an ignored map leaves it in place.
        layer->addChild(leftover, 0, 10001);
        engine::Director::getInstance()->runWithScene(scene);
        runFrames(1);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        GlobalSceanView::destroyInstance();
        EngineFixture::TearDown();
    }

    // Type 99 plays. The tests use type 98, or a count of 0, to show that any other map is
    // ignored.
    static ValueMap slides(int type) {
        return {{"count", Value(1)}, {"type", Value(type)}, {"aniCount", Value(3)},
                {"prefixName", Value("slide")}, {"isPNG", Value(false)}};
    }
    std::string picture() const {
        return dragSprite->getSpriteFrame() ? dragSprite->getSpriteFrame()->getName() : "";
    }
    // The 1e-9 slack keeps a sum of frame times that lands a hair below t from costing one more
    // frame.
    void runUntil(double t) {
        while (now() < t - 1e-9) runFrames(1);
    }

    engine::Layer* layer = nullptr;
    engine::Sprite* dragSprite = nullptr;
    engine::Sprite* leftover = nullptr;
};

// The moments bracket each change: a lead of about 0.2 s, then three pictures of 0.5 s each, so
// 0.2 + 3 × 0.5 = 1.7, the duration the call returns.
TEST_F(SlideShow, ThreePicturesLast1Point7SecondsAndSwapEveryHalfSecondAfterALead) {
    const double start = now();
    EXPECT_FLOAT_EQ(GlobalSceanView::getInstance()->playSlideShow(slides(99), layer), 1.7f);
    EXPECT_EQ(dragSprite->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(dragSprite->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(layer->getChildByTag(10001), nullptr) << "the previous animation is cleared";
    const struct {
        double at;
        const char* shows;
    } moments[] = {{0.15, "hand.png"}, {0.25, "slide1.png"}, {0.65, "slide1.png"}, {0.75, "slide2.png"}, {1.25, "slide3.png"}};
    for (const auto& m : moments) {
        runUntil(start + m.at);
        EXPECT_EQ(picture(), m.shows) << "at " << m.at << " s";
    }
}

TEST_F(SlideShow, ThePicturesShowOnTheHiddenDragSpriteWhichIsHiddenAgainAfterTheLast) {
    // As the player leaves it between drags: hidden, and maybe transparent.
    dragSprite->setVisible(false);
    dragSprite->setOpacity(0);
    const double start = now();
    GlobalSceanView::getInstance()->playSlideShow(slides(99), layer);
    // Visibility comes with the first picture, not with the call.
    runUntil(start + 0.15);
    EXPECT_FALSE(dragSprite->isVisible()) << "not before the first picture";
    // Just after the first picture and just before the end, the sprite is shown fully opaque, even
    // though its opacity was set to 0 above.
    for (double at : {0.25, 1.65}) {
        runUntil(start + at);
        EXPECT_TRUE(dragSprite->isVisible()) << "at " << at << " s";
        EXPECT_EQ(dragSprite->getOpacity(), 255) << "at " << at << " s";
    }
    runUntil(start + 1.75);
    EXPECT_FALSE(dragSprite->isVisible());
}

TEST_F(SlideShow, TheDragSpriteStaysWhenTheNextStepHasTakenItOverFirst) {
    // The player may start the next step in the frame the slide show ends, before it ends.
    const double start = now();
    GlobalSceanView::getInstance()->playSlideShow(slides(99), layer);
    runUntil(start + 1.65);
    // Putting hand.png back before 1.7 s, as the next step would, keeps the sprite visible after
    // the end.
    dragSprite->setSpriteFrame("hand.png");
    runUntil(start + 1.75);
    EXPECT_TRUE(dragSprite->isVisible());
}

TEST_F(SlideShow, AMissingPictureLeavesTheDragSpriteAsItWas) {
    dragSprite->setVisible(false);
    ValueMap missing = slides(99);
    // There is no frame named missing1.png, so at 0.25 s the sprite keeps hand.png and stays
    // hidden.
    missing["prefixName"] = Value("missing");
    const double start = now();
    GlobalSceanView::getInstance()->playSlideShow(missing, layer);
    runUntil(start + 0.25);
    EXPECT_FALSE(dragSprite->isVisible());
    EXPECT_EQ(picture(), "hand.png");
}

TEST_F(SlideShow, AnyOtherMapChangesNothingAndTakesNoTime) {
    // The 5 s delay shows that an ignored map leaves the layer's actions running, and also leaves
    // the tag 10001 child and the drag sprite's place unchanged.
    layer->runAction(engine::DelayTime::create(5));
    EXPECT_EQ(GlobalSceanView::getInstance()->playSlideShow(slides(98), layer), 0.0f);
    ValueMap noCount = slides(99);
    noCount["count"] = Value(0);
    EXPECT_EQ(GlobalSceanView::getInstance()->playSlideShow(noCount, layer), 0.0f);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(layer->getChildByTag(10001), leftover);
    EXPECT_EQ(dragSprite->getPosition(), engine::Vec2(300, 200));
}

TEST_F(SlideShow, WithoutTheDragSpriteThereIsNoSlideShow) {
    layer->removeChild(dragSprite);
    // The map is valid and only the drag sprite is gone from the layer, yet the duration is zero.
    EXPECT_EQ(GlobalSceanView::getInstance()->playSlideShow(slides(99), layer), 0.0f);
}

}  // namespace
