#pragma once
// A running scene, fingers placed in design coordinates, and a listener under everything that
// tells whether a touch got past the widgets.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "support/EngineFixture.h"

namespace testing_support {

class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override { startOver(); }

    /// A fresh engine and scene (each case of a table starts with one).
    void startOver() {
        EngineFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        touchesBelow = 0;
        listenBelowEverything();
    }

    /// Delivers one touch event at a design point in the next frame.
    static void touch(engine::TouchPhase phase, engine::Vec2 at, int id = 1) {
        auto* director = engine::Director::getInstance();
        const float height = director->getVisibleSize().height;
        director->queueTouches(phase, {{id, {at.x, height - at.y}}});
        runFrames(1);
    }

    /// One finger along `path`: down at the first point, a move a frame through the middle
    /// ones, up (or cancelled) at the last.
    static void stroke(const std::vector<engine::Vec2>& path, bool cancelAtEnd = false) {
        touch(engine::TouchPhase::Began, path.front());
        for (std::size_t i = 1; i + 1 < path.size(); ++i) touch(engine::TouchPhase::Moved, path[i]);
        touch(cancelAtEnd ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended, path.back());
    }

    /// A plain rectangle sprite of this size.
    static engine::Sprite* solid(float width, float height) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setTextureRect({0, 0, width, height});
        return sprite;
    }

    engine::Scene* scene = nullptr;
    /// Touches that began and reached the scene's own listener, the last to hear.
    int touchesBelow = 0;

private:
    void listenBelowEverything() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            return false;
        };
        engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    }
};

}  // namespace testing_support
