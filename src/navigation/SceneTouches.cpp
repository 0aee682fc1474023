/*
 * Attaches touch and key listeners to a node through the director's event dispatcher, at that
 * node's scene-graph priority.
 */
#include "navigation/SceneTouches.h"

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"

namespace navigation {

void listenForTouchEnds(engine::Node* node, std::function<void(engine::Touch* touch)> ended) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming every touch when it begins is what lets this listener receive the touch's end.
    // Because swallowing is on, no listener beneath sees the touch.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [ended = std::move(ended)](engine::Touch* touch, engine::Event*) { ended(touch); };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace navigation

namespace navigation {

void listenForKeys(engine::Node* node, std::function<bool(const std::string& key)> pressed) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [pressed = std::move(pressed)](const std::string& key, engine::Event* event) {
        // Only keys the callback used stop propagating; all others go on to later listeners.
        if (pressed(key)) event->stopPropagation();
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace navigation
