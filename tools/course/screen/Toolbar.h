#pragma once
// The project window's toolbar: window buttons, panel toggles, run and stop, the scheme and
// device selector, the activity pill and the library button.

#include <nlohmann/json.hpp>

#include "ScreenCanvas.h"

namespace screens {

void paintToolbar(ScreenCanvas& canvas, const nlohmann::json& state);

}  // namespace screens
