#pragma once
// The frame that both preview overlays (the picture and the video) share: a full-screen node
// over the running scene with a black veil, "Loading..." in the middle and the close icon in
// the top-left corner. A touch anywhere on it closes it. Frames and sizes are given in the
// platform's points (ScreenOverlay converts them).

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace app::preview {

// Drawing order inside the container: what the platform adds later lies on top.
constexpr int kVeilZ = 0;
constexpr int kLoadingZ = 1;
constexpr int kPictureZ = 2;
constexpr int kCloseIconZ = 3;
constexpr int kVideoZ = 4;

engine::Vec2 centreOf(const engine::Rect& rect);
/// The uniform scale that fits `content` inside `box`, up or down, keeping its proportions.
float fitScale(const engine::Size& content, const engine::Size& box);

/// A new container named `name` (autoreleased, hidden until shown) covering the visible area,
/// with its children "veil", "loading" and "iconClose.png".
/// `onTouched` runs when a touch that began on the visible container ends.
engine::Node* makeContainer(const std::string& name, std::function<void()> onTouched);

}  // namespace app::preview
