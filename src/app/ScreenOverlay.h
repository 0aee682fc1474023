#pragma once
// What the platform shows over the scenes (preview overlays, the share sheet, alerts) is drawn
// by the engine as nodes on top of the running scene. They are kept by their owner between
// uses and moved onto whichever scene runs when they are shown again.

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace app {

/// Above every node a scene makes, so the overlay is drawn last and touched first.
constexpr int kOverlayZ = 1000000;

/// The phone platform lays its own views out in points of 2 or 3 pixels; our visible area is in
/// pixels of the device frame. Design units of one point on this screen.
float designUnitsPerPoint();
/// The platform's view frame (in points, from the top-left corner of the screen) as a
/// rectangle in design units of the visible area (origin bottom-left).
engine::Rect rectFromTopLeftPoints(float x, float y, float width, float height);
/// The visible area in points (the platform's "main screen bounds").
engine::Size screenBoundsInPoints();

/// Puts `overlay` on top of the scene the user sees (or the one fading in), visible; it leaves
/// the scene it was on without losing its actions. A scene being made is not shown yet: the
/// overlay moves onto the current scene again at the start of the next frame.
void showOverRunningScene(engine::Node* overlay);

/// Makes `overlay` take every touch that begins while it is visible, so the scene beneath hears
/// none; `onEnded` gets where the finger lifted, in the overlay's own space.
void takeTouchesWhileVisible(engine::Node* overlay, std::function<void(const engine::Vec2&)> onEnded);

/// Makes `overlay` take every key pressed while it is visible, so the scene beneath hears none;
/// Esc calls `onEscape`, which closes the overlay the way its own cancelling touch does, and
/// Enter `onEnter`, when given: the overlay's own first choice.
void takeKeysWhileVisible(engine::Node* overlay, std::function<void()> onEscape, std::function<void()> onEnter = {});

}  // namespace app
