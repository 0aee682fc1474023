#pragma once

#include <nlohmann/json.hpp>

#include "engine/nodes/Node.h"

namespace engine {

/// The root of what the director shows; it fills the visible area.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
    bool init() override;

    /// Called once when the transition that brought this scene in has ended (or at once when
    /// it arrived without one).
    virtual void transitionFinished() {}
    void onEnterTransitionDidFinish() override;
    /// The scene's own state for a dump (the "app" object), or null for none.
    virtual nlohmann::json appState() const;
};

}  // namespace engine
