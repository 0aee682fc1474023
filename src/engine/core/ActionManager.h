#pragma once
// The nodes that have running actions. Each node owns its actions; this list only tells
// the director whom to step each frame. A node leaves the list when it is destroyed.

#include <vector>

namespace engine {

class Node;

class ActionManager {
public:
    void add(Node* target);
    void remove(Node* target);
    /// Steps the actions of every listed node to the virtual time `now` (seconds).
    void update(double now);
    double now() const { return _now; }
    void setNow(double now) { _now = now; }
    std::size_t targetCount() const;

private:
    std::vector<Node*> _targets;
    double _now = 0;
    bool _updating = false;
};

}  // namespace engine
