/*
 * Implements the shared hit rules by walking up the parent chain: once for visibility, and once to
 * test the point against the view of every enclosing TableView.
 */
#include "engine/widgets/TouchHitTest.h"

#include "engine/nodes/Node.h"
#include "engine/widgets/TableView.h"

namespace engine {

namespace {

bool isOnContent(const Node& node, const Vec2& worldPoint) {
    const Size& size = node.getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(node.convertToNodeSpace(worldPoint));
}

}  // namespace

bool isVisibleWithAncestors(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool isTouchOnNode(const Node& node, const Vec2& worldPoint) {
    if (!isOnContent(node, worldPoint)) return false;
    // Starts at the parent, so a node that is itself a TableView is tested only once, by the
    // content check above.
    for (const Node* n = node.getParent(); n; n = n->getParent())
        if (const auto* table = dynamic_cast<const TableView*>(n); table && !isOnContent(*table, worldPoint))
            return false;
    return true;
}

}  // namespace engine
