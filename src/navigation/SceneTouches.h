#pragma once

#include <functional>

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace navigation {

/// The touch handling of the menu-like scenes: a one-by-one listener on `node` that takes
/// every touch (nothing beneath hears it) and calls `ended` when the finger lifts.
void listenForTouchEnds(engine::Node* node, std::function<void(engine::Touch* touch)> ended);

}  // namespace navigation
