#pragma once
// The inspector on the right of the project window: tab icons and sections of fields.

#include <nlohmann/json.hpp>

#include "IdeLayout.h"
#include "ScreenCanvas.h"

namespace screens {

void paintInspector(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout);

}  // namespace screens
