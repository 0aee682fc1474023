#pragma once
// The project's settings page: the project and its targets on the left, the tabs (General,
// Signing & Capabilities, Build Settings …) across the top and the fields of the chosen tab.

#include <nlohmann/json.hpp>
#include <string>

#include "ScreenCanvas.h"

namespace screens {

void paintProjectSettings(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body,
                          const std::string& title);

}  // namespace screens
