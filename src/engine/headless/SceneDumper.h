#pragma once
// The running scene's node tree as JSON: {"time", "scene", "visibleSize", "resident", "tree",
// "app"?}.

#include <nlohmann/json.hpp>

namespace engine {

class Node;

nlohmann::json dumpNode(const Node& node);
/// What the process holds now: the number of textures alive (cached or not) and their bytes,
/// the keys of the cached textures, the number of sprite frames in the cache, and the
/// process's resident memory in bytes (`processBytes`).
nlohmann::json residentResources();
/// The scene the user sees (the incoming one during a transition) at virtual time `time`.
nlohmann::json dumpRunningScene(double time);

}  // namespace engine
