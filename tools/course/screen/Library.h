#pragma once
// The object library: a floating panel with a search field, the matching views and the
// selected one's description.

#include <nlohmann/json.hpp>

#include "ScreenCanvas.h"

namespace screens {

void paintLibrary(ScreenCanvas& canvas, const nlohmann::json& state);

}  // namespace screens
