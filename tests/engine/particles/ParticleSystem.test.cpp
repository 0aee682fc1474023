// Particle systems: what a particle file sets, how particles are emitted and change over their
// lives, and what a frame draws of them.

#include "engine/particles/ParticleSystemQuad.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextureCache.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The codec lets texture files decode, the search paths point at the particle fixtures,
        // and the seed of 7 makes every variance give the same particles on each run.
        ImageCodec::install(std::make_unique<SdlImageCodec>());
        savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({VELOCADE_FIXTURES "/engine/particles"});
        Random::instance().seed(7);
    }
    void TearDown() override {
        // Cached textures are removed so the next test loads its own, and the saved search paths
        // are restored.
        EngineFixture::TearDown();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
    }

    /// Runs `system` in a scene of its own for `seconds`.
    RefPtr<Scene> running(ParticleSystemQuad* system) {
        // The returned RefPtr keeps the scene alive, and callers hold it for the rest of the test.
        RefPtr<Scene> scene = Scene::create();
        scene->addChild(system);
        Director::getInstance()->runWithScene(scene.get());
        return scene;
    }

    static std::vector<DrawCommand> drawn(const ParticleSystemQuad& system) {
        // A fresh queue, the identity transform and full opacity of 255 make the returned commands
        // only those of this system's own particles.
        RenderQueue queue;
        system.draw(queue, AffineTransform::identity(), 255);
        return queue.commands();
    }

    std::vector<std::string> savedSearchPaths;
};

}  // namespace

TEST_F(ParticleSystemTest, ParticleFileSetsEveryKeyItNames) {
    ParticleSystemQuad* system = ParticleSystemQuad::create("sparks.plist");
    ASSERT_NE(system, nullptr);
    const ParticleSettings& s = system->settings();
    EXPECT_EQ(s.totalParticles, 40);
    EXPECT_FLOAT_EQ(s.duration, 0.5f);
    EXPECT_FLOAT_EQ(s.emissionRate, 200);
    EXPECT_FLOAT_EQ(s.lifeVariance, 0.25f);
    EXPECT_FLOAT_EQ(s.angle, 90);
    EXPECT_EQ(s.gravity, Vec2(0, -50));
    EXPECT_EQ(s.positionVariance, Vec2(4, 2));
    EXPECT_FLOAT_EQ(s.endSize, -1);
    EXPECT_FLOAT_EQ(s.startColor.g, 0.8f);
    EXPECT_FLOAT_EQ(s.endColor.a, 0);
    EXPECT_FLOAT_EQ(s.startSpin, 10);
    EXPECT_TRUE(s.additive);
    ASSERT_NE(system->getTexture(), nullptr);
    const std::vector<DrawCommand> none = drawn(*system);
    EXPECT_TRUE(none.empty()) << "nothing is emitted before the first frame";
}

TEST_F(ParticleSystemTest, FileWithoutARateKeepsItsPoolFullOverOneLife) {
    ParticleSystemQuad* system = ParticleSystemQuad::create("defaults.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->settings().emissionRate, 15);  // 30 particles over 2 s
    EXPECT_FLOAT_EQ(system->settings().duration, -1);
    EXPECT_FALSE(system->settings().additive);
}

TEST_F(ParticleSystemTest, FilesWithoutParticlesMakeNoSystem) {
    // A count of 0 or of 20000 falls outside 1 to 10000, and the third file does not exist; each
    // one yields no system.
    for (const char* file : {"count-0.plist", "count-20000.plist", "no-such-file.plist"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ParticleSystemQuad::create(file), nullptr);
    }
}

TEST(ParticleSettings, TheParticleCountIsAcceptedUpToItsLimitAndRefusedJustOver) {
    // The limit of 10000 is inclusive: 10000 is accepted, while 10001 and 0 give the same error.
    for (const auto& [count, accepted] : {std::pair{1, true}, {10000, true}, {10001, false}, {0, false}}) {
        SCOPED_TRACE(count);
        std::string error;
        const auto settings = ParticleSettings::fromValueMap({{"maxParticles", Value(count)}}, &error);
        EXPECT_EQ(settings.has_value(), accepted);
        EXPECT_EQ(error, accepted ? "" : "\"maxParticles\" must be 1 to 10000");
    }
}

TEST(ParticleSettings, SizesAndSpinsAreHeldToTheirLimitsVarianceIncludedWithOneWarning) {
    struct Case {
        const char* key;
        const char* variance;
        float value, spread;        // in the file
        float heldValue, heldSpread;  // as read
    };
    const Case cases[] = {
        {"startSize", "startSizeVariance", 10000, 0, 256, 0},
        {"endSize", "endSizeVariance", 200, 1000, 200, 56},
        {"startSpin", "startSpinVariance", -1e9f, 180, -1440, 0},
        {"endSpin", "endSpinVariance", 0, 1e30f, 0, 1440},
        {"startSize", "startSizeVariance", 9, 4, 9, 4},  // the shipped fireworks, untouched
    };
    // Each case must hold the value and then its spread within limits: 10000 becomes 256; 200 with
    // a spread of 1000 keeps a spread of 56, so it reaches at most 256; -1e9 becomes -1440 and
    // loses its spread of 180; a spread of 1e30 becomes 1440.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const ValueMap file{{"maxParticles", Value(10)}, {c.key, Value(c.value)}, {c.variance, Value(c.spread)}};
        const int problemsBefore = log::problemCount();
        std::string error;
        // The file name is passed so the warning can name the file.
        const auto settings = ParticleSettings::fromValueMap(file, &error, "hostile.plist");
        ASSERT_TRUE(settings);
        // Collecting the fields under their file keys lets each case look its own two up by name.
        const ValueMap held{{"startSize", Value(settings->startSize)},
                            {"startSizeVariance", Value(settings->startSizeVariance)},
                            {"endSize", Value(settings->endSize)},
                            {"endSizeVariance", Value(settings->endSizeVariance)},
                            {"startSpin", Value(settings->startSpin)},
                            {"startSpinVariance", Value(settings->startSpinVariance)},
                            {"endSpin", Value(settings->endSpin)},
                            {"endSpinVariance", Value(settings->endSpinVariance)}};
        EXPECT_FLOAT_EQ(valueAt(held, c.key).asFloat(), c.heldValue);
        EXPECT_FLOAT_EQ(valueAt(held, c.variance).asFloat(), c.heldSpread);
        const bool changed = c.heldValue != c.value || c.heldSpread != c.spread;
        EXPECT_EQ(log::problemCount(), problemsBefore + (changed ? 1 : 0)) << "one warning for the file";
    }
}

TEST_F(ParticleSystemTest, ATextureOutsideTheResourcesIsLeftOutWithAWarning) {
    const std::pair<const char*, const char*> cases[] = {
        {"/etc/passwd", ""}, {"../../../home/x.png", ""}, {"stars/../../x.png", ""}, {"fire.png", "fire.png"}};
    // An absolute path and paths that climb out through ".." become empty, each with one warning;
    // a plain file name is kept without one.
    for (const auto& [named, kept] : cases) {
        SCOPED_TRACE(named);
        const int problemsBefore = log::problemCount();
        std::string error;
        const auto settings =
            ParticleSettings::fromValueMap({{"maxParticles", Value(10)}, {"texture", Value(named)}}, &error, "hostile.plist");
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->texture, kept);
        EXPECT_EQ(log::problemCount(), problemsBefore + (*kept ? 0 : 1));
    }
}

TEST_F(ParticleSystemTest, EmissionIsCappedAndEndsWithTheDuration) {
    ParticleSystemQuad* system = ParticleSystemQuad::create("sparks.plist");
    ASSERT_NE(system, nullptr);
    // The system removes itself once finished, so held keeps it alive for the checks after
    // removal.
    system->setAutoRemoveOnFinish(true);
    RefPtr<ParticleSystemQuad> held = system;
    RefPtr<Scene> scene = running(system);
    runFrames(6);  // 0.1 s at 200 a second: about 20
    EXPECT_NEAR(system->getParticleCount(), 20, 2);
    runFrames(24);  // 0.5 s: the pool of 40 is full
    EXPECT_EQ(system->getParticleCount(), 40);
    // Six more frames take it to 0.6 s, past the 0.5 s duration, so emission has stopped.
    runFrames(6);
    EXPECT_FALSE(system->isActive());
    runFrames(120);  // every life (1.5 s ± 0.25 s) is over
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), nullptr) << "a finished system removes itself";
}

TEST_F(ParticleSystemTest, ParticlesMoveAndChangeTowardTheirEndValues) {
    // A pool of one and a rate of 1000 make the single particle appear in the first frame and
    // never be replaced while it lives.
    ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(1);
    ParticleSettings& s = system->settings();
    s.emissionRate = 1000;
    s.life = 1;
    s.gravity = {0, -60};
    s.startSize = 10;
    s.endSize = 30;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {0, 0, 0, 1};
    s.startSpin = 0;
    s.endSpin = 90;
    RefPtr<Scene> scene = running(system);
    runFrames(30);  // born and moved in the first frame: half a second old after the 30th
    const std::vector<DrawCommand> commands = drawn(*system);
    ASSERT_EQ(commands.size(), 1u);
    const DrawCommand& quad = commands[0];
    // At half of a 1 s life the size is halfway from 10 to 30, that is 20, and red is halfway from
    // 1 to 0, about 128 of 255.
    EXPECT_NEAR(quad.quad.size.width, 20, 0.5);
    EXPECT_NEAR(quad.color.r, 128, 3);
    // Falling from rest in steps of 1/60 s: y = -g dt² n (n + 1) / 2 after n frames.
    EXPECT_NEAR(quad.transform.ty, -60.0 / 3600 * 30 * 31 / 2, 0.05);
    // Turned 45° clockwise.
    EXPECT_NEAR(quad.transform.a, 0.7071, 0.02);
    // The spin is halfway from 0 to 90 degrees, that is 45; a and b are its cosine and negative
    // sine, about 0.7071 and -0.7071.
    EXPECT_NEAR(quad.transform.b, -0.7071, 0.02);
    // No texture was set, so the quad has none and uses alpha blending.
    EXPECT_EQ(quad.blend, BlendMode::Alpha);
    EXPECT_EQ(quad.texture, nullptr);
}

TEST_F(ParticleSystemTest, AdditiveParticlesShowTheTextureRectangle) {
    ParticleSystemQuad* system = ParticleSystemQuad::create("sparks.plist");
    ASSERT_NE(system, nullptr);
    RefPtr<Scene> scene = running(system);
    runFrames(3);
    const std::vector<DrawCommand> commands = drawn(*system);
    ASSERT_FALSE(commands.empty());
    for (const DrawCommand& quad : commands) {
        // sparks.plist sets additive blending, so every quad drawn is additive and uses the
        // texture rectangle from (0, 0) to (4, 4).
        EXPECT_EQ(quad.blend, BlendMode::Additive);
        EXPECT_EQ(quad.textureRect, Rect(0, 0, 4, 4));
        EXPECT_NEAR(quad.quad.size.width, 12, 1e-4);
    }
}
