#pragma once
// The interface canvas: phone-sized scenes side by side on a dotted board, the entry arrow,
// the selected item and the canvas's bottom bar.

#include <nlohmann/json.hpp>
#include <string>

#include "ScreenCanvas.h"

namespace screens {

void paintStoryboard(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body, const std::string& title);

}  // namespace screens
