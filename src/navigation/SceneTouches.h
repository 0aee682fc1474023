#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace navigation {

/// The touch handling of the menu-like scenes: a one-by-one listener on `node` that takes
/// every touch (nothing beneath hears it) and calls `ended` when the finger lifts.
void listenForTouchEnds(engine::Node* node, std::function<void(engine::Touch* touch)> ended);

/// The keyboard of such a scene: `pressed` gets every physical key that goes down (named like
/// "escape", "1", "enter") and returns true when it used the key, which then reaches no
/// listener below `node`.
void listenForKeys(engine::Node* node, std::function<bool(const std::string& key)> pressed);

}  // namespace navigation
