#include "navigation/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/sprites/Sprite.h"

namespace navigation {

namespace {

struct Arrow {
    const char* key;
    int dx, dy;  // +y is up, as on screen
};

constexpr Arrow kArrows[] = {{"leftarrow", -1, 0}, {"rightarrow", 1, 0}, {"uparrow", 0, 1}, {"downarrow", 0, -1}};

const engine::Color3B kFrameColour{255, 255, 255};
constexpr uint8_t kFrameOpacity = 110;
constexpr float kFrameMargin = 0.08f;  // of the target's shorter side, on every side
constexpr float kEdgeShare = 0.5f;     // of the margin: the edge's width, on its outer side

engine::Vec2 centreOf(const engine::Rect& box) { return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2}; }

engine::Vec2 centreOf(const engine::Node* node) { return centreOf(node->getBoundingBox()); }

}  // namespace

void KeyFocus::setTargets(engine::Node* owner, const std::vector<engine::Node*>& targets) {
    _owner = owner;
    _targets.clear();
    for (engine::Node* target : targets)
        if (target) _targets.push_back(target);
    _chosen = -1;
    if (_frame) _frame->setVisible(false);
}

bool KeyFocus::arrowPressed(const std::string& key) {
    const Arrow* arrow = nullptr;
    for (const Arrow& a : kArrows)
        if (key == a.key) arrow = &a;
    if (!arrow) return false;
    if (_targets.empty()) return true;
    _chosen = _chosen < 0 ? 0 : nextInDirection(arrow->dx, arrow->dy);
    showFrame();
    return true;
}

int KeyFocus::nextInDirection(int dx, int dy) const {
    const int last = static_cast<int>(_targets.size()) - 1;
    if (dx != 0) return std::clamp(_chosen + dx, 0, last);
    // Up and Down: the nearest target on that side, the sideways distance counting double so
    // that the one straight above or below wins over a closer one off to the side.
    const engine::Vec2 from = centreOf(_targets[static_cast<std::size_t>(_chosen)]);
    int best = _chosen;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i <= last; ++i) {
        const engine::Vec2 to = centreOf(_targets[static_cast<std::size_t>(i)]);
        const float along = (to.y - from.y) * static_cast<float>(dy);
        if (along <= 0.5f) continue;
        const float score = along + 2 * std::abs(to.x - from.x);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

void KeyFocus::showFrame() {
    engine::Node* target = _targets[static_cast<std::size_t>(_chosen)];
    if (!_frame) {
        _frame = engine::Node::create();
        for (int edge = 0; edge < 4; ++edge) {
            auto* line = engine::Sprite::create();
            line->setColor(kFrameColour);
            line->setOpacity(kFrameOpacity);
            line->setAnchorPoint({0, 0});
            _frame->addChild(line, 0, edge);
        }
        _owner->addChild(_frame);
    }
    // Edges round the target, above everything at its depth: a plate behind it would vanish
    // behind a scene's opaque background, and a plate in front would dim the target.
    const engine::Rect box = target->getBoundingBox();
    const float margin = kFrameMargin * std::min(box.size.width, box.size.height);
    const float width = box.size.width + 2 * margin, height = box.size.height + 2 * margin;
    const float thickness = std::max(2.0f, std::round(margin * kEdgeShare));
    const engine::Rect edges[4] = {{0, 0, width, thickness},
                                   {0, height - thickness, width, thickness},
                                   {0, thickness, thickness, height - 2 * thickness},
                                   {width - thickness, thickness, thickness, height - 2 * thickness}};
    for (int edge = 0; edge < 4; ++edge) {
        auto* line = static_cast<engine::Sprite*>(_frame->getChildByTag(edge));
        line->setTextureRect({0, 0, edges[edge].size.width, edges[edge].size.height});
        line->setPosition(edges[edge].origin);
    }
    _frame->setPosition(box.origin.x - margin, box.origin.y - margin);
    _frame->setLocalZOrder(target->getLocalZOrder() + 1);
    _frame->setVisible(true);
}

}  // namespace navigation
