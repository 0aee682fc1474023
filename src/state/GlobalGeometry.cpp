// Global: screen classification, design-space scaling, node rectangles and child placement.

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "state/BuildLabelMetrics.h"
#include "state/Global.h"

namespace state {

namespace {

constexpr engine::Size kDesignSize{1334, 750};
constexpr float kMinimumHitWidth = 50;
constexpr int kTabletClass = 3;

// Wide phones whose design space is scaled uniformly by height.
constexpr std::array kUniformByHeightWidths{1792.0f, 2436.0f, 2688.0f};

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

/// Content size of a touch target, raised to the narrowest width a finger can hit.
engine::Size hitSize(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {std::max(size.width, kMinimumHitWidth), size.height};
}

/// NOTE: textures have no sampling setting yet; sprites placed as aliased draw with the
/// engine's default filtering until they do.
void requestNearestFiltering(engine::Node* /*child*/) {}

}  // namespace

int Global::screenClass() {
    const engine::Size size = visibleSize();
    if (size.height <= 0) return 2;  // no view yet: treat it as the common phone screen
    const float ratio = size.width / size.height * 10.0f;
    switch (static_cast<int>(ratio)) {
        case 13:
        case 14: return kTabletClass;
        case 15: return 1;
        default: return 2;
    }
}

DesignScale Global::getScale() {
    const engine::Size size = visibleSize();
    DesignScale scale;
    scale.sy = screenClass() == kTabletClass ? size.width / kDesignSize.width : size.height / kDesignSize.height;
    const bool uniformByHeight =
        std::find(kUniformByHeightWidths.begin(), kUniformByHeightWidths.end(), size.width) !=
        kUniformByHeightWidths.end();
    if (uniformByHeight)
        scale.sx = scale.sy = size.height / kDesignSize.height;
    else
        scale.sx = size.width / kDesignSize.width;
    return scale;
}

engine::Vec2 Global::scalePoint(const engine::Vec2& designPoint) {
    const DesignScale scale = getScale();
    return {designPoint.x * scale.sx, designPoint.y * scale.sy};
}

void Global::applyScale(engine::Node* node) {
    assert(node && "applyScale needs a node");
    const DesignScale scale = getScale();
    node->setScale(scale.sx, scale.sy);
}

engine::Rect Global::nodeRect(const engine::Node* node, bool centred) {
    assert(node && "nodeRect needs a node");
    const engine::Vec2 position = node->getPosition();
    const engine::Size size = node->getContentSize();
    if (centred) return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
    return {position.x, position.y, size.width, size.height};
}

engine::Rect Global::hitRect(const engine::Node* parent, const engine::Node* node) const {
    assert(parent && node && "hitRect needs a parent and a node");
    const float psx = parent->getScaleX(), psy = parent->getScaleY();
    const engine::Size size = hitSize(node);
    // NOTE: only a parent that enlarges scales the position; a shrunk one leaves it as it is.
    const float x = node->getPositionX() * std::max(psx, 1.0f) + parent->getPositionX();
    const float y = node->getPositionY() * std::max(psy, 1.0f) + parent->getPositionY();
    if (node->getAnchorPoint() == engine::Vec2(0.5f, 0.5f)) {
        const float w = size.width * psx * node->getScaleX(), h = size.height * psy * node->getScaleY();
        return {x - w / 2, y - h / 2, w, h};
    }
    return {x, y, size.width * psx, size.height * psy};
}

engine::Rect Global::centredHitRect(const engine::Node* parent, const engine::Node* node) const {
    assert(parent && node && "centredHitRect needs a parent and a node");
    const float psx = parent->getScaleX(), psy = parent->getScaleY();
    const engine::Size size = hitSize(node);
    const float x = node->getPositionX() * psx + parent->getPositionX();
    const float y = node->getPositionY() * psy + parent->getPositionY();
    const float w = size.width * psx, h = size.height * psy;
    return {x - w / 2, y - h / 2, w, h};
}

void Global::placeChild(engine::Node* parent, engine::Node* child, int tag, bool aliased, float x, float y) {
    assert(parent && child && "placeChild needs a parent and a child");
    child->setPosition(x, y);
    if (tag != 0) child->setTag(tag);
    if (aliased) requestNearestFiltering(child);
    parent->addChild(child);
}

engine::Vec2 Global::buildLabelOffset() { return buildLabelMetricsForWidth(visibleSize().width).offset; }

int Global::buildLabelFontSize() { return buildLabelMetricsForWidth(visibleSize().width).fontSize; }

}  // namespace state
