#pragma once
// The debug area under the editor: the debugger's bar (continue, step over / into / out), the
// variables view and the console.

#include <nlohmann/json.hpp>

#include "IdeLayout.h"
#include "ScreenCanvas.h"

namespace screens {

void paintDebugArea(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout);

}  // namespace screens
