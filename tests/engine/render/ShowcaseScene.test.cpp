// A scene with a bit of everything the lessons draw (a sheet of sprites, labels in both
// languages, a radial progress timer, additive particles) drawn headless at two frame sizes.
// The frames are written as PNG (to $VELOCADE_SHOTS_DIR when set) so that a person can look
// at them; the test checks the pixels that show each kind of node.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "RendererProbe.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/platform/SdlTextRasterizer.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/SpriteSheetPacker.h"
#include "engine/text/Label.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::hasColourAtDesign;
namespace fs = std::filesystem;

namespace {

// kGround is also the "nothing drawn here" colour that inkIn compares against.
constexpr Color4B kGround{50, 56, 64, 255}, kRing{70, 200, 120, 255}, kStar{250, 200, 60, 255};

// A disc of `colour` on transparent texels, with a soft edge.
Image disc(int size, Color4B colour) {
    // Each texel's alpha is the distance from its centre to the disc's rim, clamped to 0..1, which
    // gives a one-texel soft edge. For size 64, r = 32. The corner texel lies at d ≈ 44.5 and gets
    // alpha 0; a texel at the middle gets full alpha.
    return testing_support::paintedImage(size, size, [&](int x, int y) {
        const float r = static_cast<float>(size) / 2;
        const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
        const float inside = std::clamp(r - d, 0.0f, 1.0f);
        return Color4B{colour.r, colour.g, colour.b, static_cast<uint8_t>(inside * colour.a)};
    });
}

// A thick ring, the way completion rings are drawn.
Image ring(int size, Color4B colour) {
    return testing_support::paintedImage(size, size, [&](int x, int y) {
        const float r = static_cast<float>(size) / 2;
        const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
        // Alpha is positive only while r * 0.7 < d < r. For size 160 that is the band d = 56..80.
        // At d = 68, min(12, 12) clamps to full opacity, which is the radius the test probes.
        const float inside = std::clamp(std::min(r - d, d - r * 0.7f), 0.0f, 1.0f);
        return Color4B{colour.r, colour.g, colour.b, static_cast<uint8_t>(inside * 255)};
    });
}

// Three frames packed into a sheet, one of them long enough to be stored turned.
void addShowcaseSheet() {
    std::vector<SheetPicture> pictures{
        {"star.png", disc(64, kStar)},
        {"bar.png", testing_support::solidImage(24, 160, {90, 140, 230, 255})},
        {"ring.png", ring(160, kRing)},
    };
    std::string error;
    // The options are left at their defaults, and a failure text comes back through error.
    // ASSERT_TRUE in this void helper returns from the helper only.
    auto packed = packSpriteSheet(pictures, {}, &error);
    ASSERT_TRUE(packed) << error;
    // All frames share the one packed texture. Each frame is registered in the shared
    // SpriteFrameCache under its file name, and TearDown removes them again.
    Texture2D* texture = Texture2D::create(packed->texture);
    for (const SheetFrame& f : packed->sheet.frames)
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::create(f.name, texture, f.rect, f.rotated, f.offset, f.sourceSize), f.name);
}

Scene* showcaseScene(Size visible) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kGround));
    // The scale is 1 for the 1334 x 750 frame and 1.5 for 2436 x 1125, so the layout keeps its
    // proportions.
    const float s = visible.height / 750;  // layout scale
    for (int i = 0; i < 5; ++i) {
        Sprite* star = Sprite::createWithSpriteFrameName("star.png");
        // The stars start at 10 % of the width and step by 8 %. Their scale grows from 0.6 to 1.4
        // times s, and their rotation from 0 to 80 degrees.
        star->setPosition(visible.width * (0.1f + 0.08f * static_cast<float>(i)), visible.height * 0.8f);
        star->setScale(s * (0.6f + 0.2f * static_cast<float>(i)));
        star->setRotation(static_cast<float>(i) * 20);
        scene->addChild(star);
    }
    Sprite* bar = Sprite::createWithSpriteFrameName("bar.png");
    bar->setPosition(visible.width * 0.55f, visible.height * 0.8f);
    bar->setRotation(90);
    bar->setScale(s);
    scene->addChild(bar);

    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithSpriteFrameName("ring.png"));
    timer->setPercentage(65);
    timer->setPosition(visible.width * 0.8f, visible.height * 0.7f);
    timer->setScale(s * 1.5f);
    // The ring is 65 % swept. Tag 7 is how the test finds it again.
    scene->addChild(timer, 0, 7);

    const char* texts[] = {"点击左上角的运行按钮，开始构建", "Tap the Run button at the top left to build"};
    for (int i = 0; i < 2; ++i) {
        // Each label is laid out in a box 55 % of the frame wide and 60 * s tall. The first label
        // is given an empty font name, the second a TrueType file.
        Label* label = Label::create(texts[i], i == 0 ? "" : "fonts/arial.ttf", 34 * s,
                                     {visible.width * 0.55f, 60 * s}, TextHAlignment::Left, TextVAlignment::Center);
        label->setAnchorPoint({0, 0.5f});
        // With the anchor at the left middle, the labels sit at 6 % of the width, at 45 % and 33 %
        // of the height. Tags 10 and 11 let the test measure them.
        label->setPosition(visible.width * 0.06f, visible.height * (0.45f - 0.12f * static_cast<float>(i)));
        label->setTextColor({235, 235, 235, 255});
        scene->addChild(label, 0, 10 + i);
    }

    // At 120 per second and a life of 1.2 ± 0.3 s, emission fills the 120-particle pool within
    // about a second. Particles start upward within ±40 degrees of straight up and are pulled back
    // by gravity.
    ParticleSystemQuad* sparks = ParticleSystemQuad::createWithTotalParticles(120);
    ParticleSettings& p = sparks->settings();
    p.emissionRate = 120;
    p.life = 1.2f;
    p.lifeVariance = 0.3f;
    p.angle = 90;
    p.angleVariance = 40;
    p.speed = 160;
    p.speedVariance = 40;
    p.gravity = {0, -120};
    p.startSize = 22;
    p.startSizeVariance = 6;
    p.endSize = 4;
    p.startColor = {1, 0.75f, 0.3f, 1};
    p.endColor = {1, 0.2f, 0.1f, 0};
    sparks->setTexture(Texture2D::create(disc(32, {255, 255, 255, 255})));
    // The sparks are added at z 1, so they draw over the other nodes.
    sparks->setBlendAdditive(true);
    sparks->setPosition(visible.width * 0.8f, visible.height * 0.2f);
    sparks->setScale(s);
    scene->addChild(sparks, 1, 20);
    return scene;
}

// The folder comes from the environment variable when set, otherwise from a fixed folder under the
// system temp directory.
fs::path shotsFolder() {
    if (const char* dir = std::getenv("VELOCADE_SHOTS_DIR")) return dir;
    return fs::temp_directory_path() / "velocade-shots";
}

class ShowcaseScene : public testing_support::EngineFixture, public ::testing::WithParamInterface<Size> {
protected:
    // The PNG codec and text rasterizer are installed for every size the suite runs at. TearDown
    // removes the sheet's frames, so the next size registers them afresh.
    void SetUp() override {
        EngineFixture::SetUp();
        ImageCodec::install(std::make_unique<SdlImageCodec>());
        TextRasterizer::install(std::make_unique<SdlTextRasterizer>());
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextRasterizer::install(nullptr);
        EngineFixture::TearDown();
    }
};

// The share of pixels inside a design rectangle that differ from the ground.
float inkIn(const Image& frame, const Rect& r) {
    // The count covers the integer pixels from minX/minY up to maxX/maxY. Any pixel more than 12
    // away from kGround on some channel counts as ink. An empty rectangle yields 0, not a division
    // by zero.
    int inked = 0, all = 0;
    for (int y = static_cast<int>(r.minY()); y < static_cast<int>(r.maxY()); ++y)
        for (int x = static_cast<int>(r.minX()); x < static_cast<int>(r.maxX()); ++x, ++all)
            if (!hasColourAtDesign(frame, {static_cast<float>(x), static_cast<float>(y)}, kGround, 12)) ++inked;
    return all ? static_cast<float>(inked) / static_cast<float>(all) : 0;
}

}  // namespace

TEST_P(ShowcaseScene, EveryKindOfNodeShows) {
    const Size frameSize = GetParam();
    Director* director = Director::getInstance();
    director->setOpenGLView(std::make_unique<GLView>(frameSize));
    // The renderer is not given to the director. The frame is drawn once by the explicit render
    // call after the scene has run.
    auto renderer = SdlRenderer::createHeadless(frameSize);
    ASSERT_NE(renderer, nullptr);
    addShowcaseSheet();
    director->runWithScene(showcaseScene(frameSize));
    runFrames(60);  // a second of sparks
    Scene* scene = director->getRunningScene();
    renderer->render(scene);
    const Image frame = renderer->readFrame();

    const std::string name = "showcase-" + std::to_string(static_cast<int>(frameSize.width)) + "x" +
                             std::to_string(static_cast<int>(frameSize.height)) + ".png";
    fs::create_directories(shotsFolder());
    std::string error;
    // A failed write only marks the test failed; the pixel checks below still run.
    EXPECT_TRUE(ImageCodec::get()->writePng(frame, (shotsFolder() / name).string(), &error)) << error;

    // The ring shows from 12 o'clock clockwise to 65 %: right side yes, upper left no.
    const Node* timer = scene->getChildByTag(7);
    // In ring.png's node space the centre is (80, 80) and y grows upward. Radius 68 lies inside
    // the band 56..80. 3 o'clock is 25 % of the sweep and 6 o'clock is 50 %, both within 65 %.
    // Half past ten, at (32, 128), is about 87.5 % of the sweep and must show ground.
    const AffineTransform ringToWorld = timer->getNodeToWorldTransform();
    EXPECT_TRUE(hasColourAtDesign(frame, ringToWorld.apply({80 + 68, 80}), kRing, 20));    // 3 o'clock
    EXPECT_TRUE(hasColourAtDesign(frame, ringToWorld.apply({80, 80 - 68}), kRing, 20));    // 6 o'clock
    EXPECT_TRUE(hasColourAtDesign(frame, ringToWorld.apply({80 - 48, 80 + 48}), kGround, 4));  // half past ten
    // Both labels left ink on the ground.
    for (int tag : {10, 11}) {
        const Node* label = scene->getChildByTag(tag);
        const AffineTransform toWorld = label->getNodeToWorldTransform();
        const Size size = label->getContentSize();
        // The label's content box is mapped to the frame through its transform. More than 2 % of
        // its pixels must differ from the ground.
        const Vec2 corner = toWorld.apply({0, 0}), far = toWorld.apply({size.width, size.height});
        EXPECT_GT(inkIn(frame, {corner.x, corner.y, far.x - corner.x, far.y - corner.y}), 0.02f) << "label " << tag;
    }
    // Sparks above their emitter.
    const Vec2 emitter = scene->getChildByTag(20)->getPosition();
    const float s = frameSize.height / 750;
    // The box is 240 * s wide, centred on the emitter, and reaches 160 * s above it.
    EXPECT_GT(inkIn(frame, {emitter.x - 120 * s, emitter.y, 240 * s, 160 * s}), 0.02f);
    director->reset();  // the scene goes while the renderer that drew it is still there
}

// The name generator turns each size into a test name such as "1334x750".
INSTANTIATE_TEST_SUITE_P(FrameSizes, ShowcaseScene, ::testing::Values(Size{1334, 750}, Size{2436, 1125}),
                         [](const ::testing::TestParamInfo<Size>& sizeInfo) {
                             return std::to_string(static_cast<int>(sizeInfo.param.width)) + "x" +
                                    std::to_string(static_cast<int>(sizeInfo.param.height));
                         });
