#pragma once
// Sheets the tool shows over its window: the new-project template chooser and its options
// page, and a generic dialog with a title, a message, fields and buttons.

#include <nlohmann/json.hpp>

#include "ScreenCanvas.h"

namespace screens {

void paintDialog(ScreenCanvas& canvas, const nlohmann::json& state);

}  // namespace screens
