#pragma once
// Reading a step's animation map with the program's rules (missing keys read as 0, false or
// empty; strings, numbers and booleans convert leniently), and what kind of step it makes.

#include <string>

#include "engine/base/Value.h"

namespace lint {

int intOf(const engine::ValueMap& map, const std::string& key);
bool boolOf(const engine::ValueMap& map, const std::string& key);
std::string stringOf(const engine::ValueMap& map, const std::string& key);
std::string kindOf(const engine::ValueMap& map);

/// The runner plays something: "count" is 1 or more.
bool playsAnimation(const engine::ValueMap& map);
/// The player loads the lesson's animation sheets for it: it plays frames from sheets.
bool needsLessonSheets(const engine::ValueMap& map);
/// The learner drags: a kind with "drag" in its name, or a drag flag.
bool isDragStep(const engine::ValueMap& map);
/// A drag whose pictures follow the finger frame by frame.
bool isDragFrameStep(const engine::ValueMap& map);
/// The slide show played after the step: "count" above 0 and "type" 99.
bool isSlideShow(const engine::ValueMap& map);

}  // namespace lint
