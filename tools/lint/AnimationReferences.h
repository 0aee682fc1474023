#pragma once
// The pictures and sounds that one step's animation map makes the program look up.

#include <string>
#include <vector>

#include "AnimationKinds.h"
#include "engine/base/Value.h"

namespace lint {

struct StepContext {
    int chapter = 0;
    int lesson = 0;
    int step = 0;  // 1-based
};

struct Reference {
    Source source = Source::Frame;
    std::string name;
    std::string origin;  // the routine and key that name it, for messages
};

/// The routines that run for a map: its kind when it plays, the player's own keys, the drag
/// frames, the slide show, and the routines these go on to.
std::vector<std::string> routinesOf(const engine::ValueMap& map);

/// Every name the routines of `map` look up, each once, in rule order.
std::vector<Reference> referencesOf(const engine::ValueMap& map, const StepContext& context);

}  // namespace lint
