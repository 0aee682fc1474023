#pragma once
// The running scene's node tree as JSON: {"time", "scene", "visibleSize", "tree", "app"?}.

#include <nlohmann/json.hpp>

namespace engine {

class Node;

nlohmann::json dumpNode(const Node& node);
/// The scene the user sees (the incoming one during a transition) at virtual time `time`.
nlohmann::json dumpRunningScene(double time);

}  // namespace engine
