// Headless runs draw a picture only when a shot asks for one, and that picture is the scene as
// it is at that moment.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/SdlRenderer.h"
#include "support/EngineFixture.h"
#include "engine/render/RendererProbe.h"

using namespace engine;

namespace {

/// Counts the pictures drawn; saving needs no file.
class CountingRenderer : public Renderer {
public:
    // Holds a reference to the caller's counter, so that int must outlive the renderer, which the
    // host owns once setRenderer takes it.
    explicit CountingRenderer(int& draws) : _draws(draws) {}
    // Each render call is one drawn picture, so the counter equals the number of pictures the host
    // asked for.
    void render(Scene*) override { ++_draws; }
    bool saveFrame(const std::string&) override { return true; }

private:
    int& _draws;
};

class HeadlessHostTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }

    // The folder is created only when a shot path is asked for, so tests that save under a bare
    // name leave no folder.
    std::string shotPath(const std::string& name) {
        std::filesystem::create_directories(folder);
        return (folder / name).string();
    }

    // The process id in the name keeps test processes running at once from sharing one folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velocade-headless-" + std::to_string(::getpid()));
};

TEST_F(HeadlessHostTest, FramesPassWithoutDrawingAndEachShotDrawsOnce) {
    int draws = 0;
    {
        HeadlessHost host;
        host.setRenderer(std::make_unique<CountingRenderer>(draws));
        Director::getInstance()->runWithScene(Scene::create());
        for (int i = 0; i < 30; ++i) host.advanceFrame();
        EXPECT_EQ(draws, 0);
        EXPECT_TRUE(host.saveShot("first.png"));
        EXPECT_EQ(draws, 1);
        host.advanceFrame();
        EXPECT_TRUE(host.saveShot("second.png"));
        EXPECT_EQ(draws, 2);
    }
    EXPECT_TRUE(Director::getInstance()->drawsEveryFrame()) << "a window after a headless run draws every frame";
}

TEST_F(HeadlessHostTest, AShotShowsTheSceneAsItIsAfterTimePassed) {
    const Color4B before{200, 30, 30, 255}, after{20, 60, 220, 255};
    HeadlessHost host;
    auto made = SdlRenderer::createHeadless({1334, 750});
    ASSERT_NE(made, nullptr);
    // The raw pointer is taken before the move gives ownership to the host, which keeps the
    // renderer alive for the rest of the test.
    SdlRenderer* renderer = made.get();
    host.setRenderer(std::move(made));

    Scene* scene = Scene::create();
    LayerColor* layer = LayerColor::create(before);
    scene->addChild(layer);
    // The colour changes only once the scene's time has passed the 0.5 s delay; the lambda holds
    // the layer pointer and the target colour by value.
    layer->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([layer, after] {
                                           layer->setColor({after.r, after.g, after.b});
                                       })}));
    Director::getInstance()->runWithScene(scene);

    struct Shot {
        int framesBefore;
        Color4B expected;
    };
    // Frames add up from shot to shot: the shots come after 1, 21, 41 and 46 frames in all, so the
    // first two fall before the change and the last two after it.
    for (const Shot& shot : {Shot{1, before}, Shot{20, before}, Shot{20, after}, Shot{5, after}}) {
        for (int i = 0; i < shot.framesBefore; ++i) host.advanceFrame();
        SCOPED_TRACE("at " + std::to_string(host.virtualTime()) + " s");
        ASSERT_TRUE(host.saveShot(shotPath("frame.png")));
        // 667 by 375 is the middle of the 1334 by 750 frame.
        EXPECT_TRUE(testing_support::hasColourAtDesign(renderer->readFrame(), {667, 375}, shot.expected));
    }
}

}  // namespace
