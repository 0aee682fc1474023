// Keys from the platform to the key listeners of the running scene, topmost node first; a
// handler that used a key can keep it from the listeners below (an overlay over its scene).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class KeyDispatch : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }

    /// A listener on `node` that logs "name:key" for presses and "name:-key" for releases and
    /// keeps the pressed keys in `kept` from the listeners below.
    void listen(Node* node, const std::string& name, std::vector<std::string> kept = {}) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [this, name, kept](const std::string& key, Event* event) {
            log.push_back(name + ":" + key);
            if (std::find(kept.begin(), kept.end(), key) != kept.end()) event->stopPropagation();
        };
        l->onKeyReleased = [this, name](const std::string& key, Event*) { log.push_back(name + ":-" + key); };
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    }

    static void key(const std::string& name, bool pressed) {
        Director::getInstance()->queueKey(name, pressed);
        runFrames(1);
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(KeyDispatch, TheTopmostListenerHearsFirstAndMayKeepTheKey) {
    Node* overlay = Node::create();
    scene->addChild(overlay, 10);
    listen(scene, "scene");
    listen(overlay, "overlay", {"escape"});
    key("escape", true);
    key("s", true);
    key("s", false);
    EXPECT_EQ(log, (std::vector<std::string>{"overlay:escape", "overlay:s", "scene:s", "overlay:-s", "scene:-s"}));
}

}  // namespace
