/*
 * Keeps the nodes with running actions in insertion order, without duplicates, and steps each one
 * once per update.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace engine {

void ActionManager::add(Node* target) {
    if (std::find(_targets.begin(), _targets.end(), target) == _targets.end()) _targets.push_back(target);
}

void ActionManager::remove(Node* target) {
    auto it = std::find(_targets.begin(), _targets.end(), target);
    if (it == _targets.end()) return;
    // During update the slot is only nulled, so the index walk neither skips nor repeats a node.
    if (_updating)
        *it = nullptr;  // compacted after the walk
    else
        _targets.erase(it);
}

void ActionManager::update(double now) {
    _now = now;
    _updating = true;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Node* target = _targets[i];
        if (!target) continue;
        // Holds a reference so that a node released by its own action survives its step.
        RefPtr<Node> keepAlive(target);
        target->stepActions(now);
    }
    _updating = false;
    // After the walk, drop nulled slots and nodes whose actions have all finished.
    std::erase_if(_targets, [](Node* n) { return n == nullptr || !n->hasActions(); });
}

std::size_t ActionManager::targetCount() const {
    return static_cast<std::size_t>(std::count_if(_targets.begin(), _targets.end(), [](Node* n) { return n; }));
}

}  // namespace engine
