#pragma once
// The hit rules shared by the touch widgets (menus, buttons, table views): a widget takes a
// touch only where the user can see it.

#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// True when the node and every one of its ancestors are visible.
bool isVisibleWithAncestors(const Node& node);

/// True when the design-space point falls on the node's content rectangle (edges included)
/// and inside the view of every table view that holds the node, so that a widget scrolled
/// out of a table's clip cannot be touched.
bool isTouchOnNode(const Node& node, const Vec2& worldPoint);

}  // namespace engine
