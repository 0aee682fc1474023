#pragma once

#include "engine/nodes/Node.h"

namespace engine {

/// A node that covers the visible area (anchor (0, 0)).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
