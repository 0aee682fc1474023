// `type TEXT` of an automation script reaches the keyboard listeners as text, a character a
// frame, in order, multi-byte characters whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/headless/AutomationScript.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/HeadlessHost.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TypedTextTest : public testing_support::EngineFixture {};

// Typed text goes to the keyboard listener one UTF-8 character per frame. So each arrival's frame
// number must be exactly one more than the one before.
TEST_F(TypedTextTest, EachCharacterArrivesInItsOwnFrame) {
    HeadlessHost host;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    struct Arrival {
        std::string text;
        uint64_t frame;
    };
    std::vector<Arrival> arrivals;
    auto* listener = EventListenerKeyboard::create();
    listener->onTextEntered = [&arrivals](const std::string& text, Event*) {
        arrivals.push_back({text, Director::getInstance()->getTotalFrames()});
    };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    // Runs a frame with the scene and listener in place before any text is sent.
    host.advanceFrame();

    std::string error;
    // The text after `type ` is four characters: `a`, a space, `你` (three bytes) and `é` (two
    // bytes). So four arrivals are expected, not seven.
    const auto commands = parseAutomationScript("type a 你é\n", &error);
    ASSERT_TRUE(commands) << error;
    EXPECT_EQ(ScriptRunner(host).run(*commands), 0);
    ASSERT_EQ(arrivals.size(), 4u);
    const std::vector<std::string> expected{"a", " ", "你", "é"};
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        EXPECT_EQ(arrivals[i].text, expected[i]) << i;
        if (i > 0) {
            EXPECT_EQ(arrivals[i].frame, arrivals[i - 1].frame + 1) << i;
        }
    }
}

}  // namespace
