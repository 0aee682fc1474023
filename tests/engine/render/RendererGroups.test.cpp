// Groups are laid over the frame at their opacity; the cross-fade draws two scenes that way.

#include <gtest/gtest.h>

#include <memory>

#include "RendererProbe.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/render/RenderQueue.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::solidQuad;
using testing_support::hasColourAtDesign;

namespace {

// Only the kind and the alpha of the colour are set; every other field keeps DrawCommand's
// defaults. A BeginGroup takes its opacity from that alpha in the cases below, and every EndGroup
// is passed with the default 255.
DrawCommand groupCommand(DrawCommand::Kind kind, uint8_t alpha = 255) {
    DrawCommand group;
    group.kind = kind;
    group.color.a = alpha;
    return group;
}

// Linear mix rounded to the nearest step. The bytes are promoted to int, so a falling channel
// works: mix(200, 0, 0.5) = lround(200 - 100) = 100, and mix(40, 80, 0.5) = 60.
uint8_t mix(uint8_t from, uint8_t to, float amount) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * amount));
}

// Each test gets a 200 x 200 view and a headless renderer of the same size, so design units are
// frame pixels, as hasColourAtDesign requires.
class RendererGroups : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Director::getInstance()->setOpenGLView(std::make_unique<GLView>(Size(200, 200)));
        renderer = SdlRenderer::createHeadless({200, 200});
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The cross-fade test hands the director a raw pointer to the renderer this fixture owns.
        // Clearing it here leaves the director with no pointer to the renderer, which is destroyed
        // with the fixture after TearDown.
        Director::getInstance()->setRenderer(nullptr);
        EngineFixture::TearDown();
    }
    // The commands go into a fresh queue in the given order, so what each group encloses is set by
    // where its Begin and End stand in the list.
    Image draw(const std::vector<DrawCommand>& commands) {
        RenderQueue queue;
        for (const DrawCommand& c : commands) queue.add(c);
        renderer->renderQueue(queue);
        return renderer->readFrame();
    }

    std::unique_ptr<SdlRenderer> renderer;
};

// Worked values: red under a half group over white keeps r 255 and gives g = b = 255 * (1 -
// 128/255) = 127. Half-black contents in a half group leave white at 1 - 0.5 * 0.5, which is 191.
// Two nested half groups multiply to a quarter of white over black, giving 64. An outer group at 0
// hides even a fully opaque inner one. A group with no EndGroup is still laid over the frame at
// its opacity.
TEST_F(RendererGroups, AGroupMixesItsContentsWithWhatLiesUnderByItsOpacity) {
    using Kind = DrawCommand::Kind;
    const Color4B white{255, 255, 255, 255}, red{255, 0, 0, 255}, black{0, 0, 0, 255};
    struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
        Color4B expected;  // at the frame's centre
    };
    const Case cases[] = {
        {"half", {solidQuad({0, 0, 200, 200}, white), groupCommand(Kind::BeginGroup, 128),
                  solidQuad({0, 0, 200, 200}, red), groupCommand(Kind::EndGroup)},
         {255, 127, 127, 255}},
        {"translucent contents",
         {solidQuad({0, 0, 200, 200}, white), groupCommand(Kind::BeginGroup, 128),
          solidQuad({0, 0, 200, 200}, {0, 0, 0, 128}), groupCommand(Kind::EndGroup)},
         {191, 191, 191, 255}},
        {"nested groups multiply",
         {solidQuad({0, 0, 200, 200}, black), groupCommand(Kind::BeginGroup, 128), groupCommand(Kind::BeginGroup, 128),
          solidQuad({0, 0, 200, 200}, white), groupCommand(Kind::EndGroup), groupCommand(Kind::EndGroup)},
         {64, 64, 64, 255}},
        {"opacity zero hides everything in it",
         {solidQuad({0, 0, 200, 200}, black), groupCommand(Kind::BeginGroup, 0), groupCommand(Kind::BeginGroup, 255),
          solidQuad({0, 0, 200, 200}, white), groupCommand(Kind::EndGroup), groupCommand(Kind::EndGroup),
          solidQuad({0, 0, 100, 100}, red)},
         black},
        {"left open, still shown",
         {solidQuad({0, 0, 200, 200}, black), groupCommand(Kind::BeginGroup, 128), solidQuad({0, 0, 200, 200}, white)},
         {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The probe stands at design (150, 150), frame pixel (150, 50). The red quad of the
        // "opacity zero" case spans design 0..100, so it does not reach the probe.
        EXPECT_TRUE(hasColourAtDesign(draw(c.commands), {150, 150}, c.expected));
    }
}

TEST_F(RendererGroups, CrossFadeMidwayMixesBothScenes) {
    const Color4B outgoing{200, 40, 0, 255}, incoming{0, 80, 240, 255};
    auto* director = Director::getInstance();
    // From here the director draws each frame into the fixture's renderer, which TearDown detaches
    // again.
    director->setRenderer(renderer.get());
    Scene* first = Scene::create();
    first->addChild(LayerColor::create(outgoing));
    director->runWithScene(first);
    // After two frames the first scene has been drawn, so readFrame shows only the outgoing
    // colour.
    runFrames(2);
    EXPECT_TRUE(hasColourAtDesign(renderer->readFrame(), {100, 100}, outgoing));
    Scene* second = Scene::create();
    second->addChild(LayerColor::create(incoming));
    auto* fade = TransitionCrossFade::create(1.0f, second);
    director->replaceScene(fade);
    // The expected colour comes from the transition's own incoming opacity, not from the frame
    // count. The two bounds only check that the fade is somewhere near its middle.
    runFrames(31);
    ASSERT_EQ(director->getRunningScene(), fade);
    const float shown = fade->incomingOpacity() / 255.0f;
    ASSERT_GT(shown, 0.3f);
    ASSERT_LT(shown, 0.7f);
    // Each channel is mixed on its own. At shown = 0.5 this gives (100, 60, 120).
    const Color4B mixed{mix(outgoing.r, incoming.r, shown), mix(outgoing.g, incoming.g, shown),
                        mix(outgoing.b, incoming.b, shown), 255};
    EXPECT_TRUE(hasColourAtDesign(renderer->readFrame(), {100, 100}, mixed));
    // After 40 more frames the fade is over and only the incoming layer is seen.
    runFrames(40);
    EXPECT_TRUE(hasColourAtDesign(renderer->readFrame(), {100, 100}, incoming));
}

}  // namespace
