#pragma once
// A property list shown as the tool's key / type / value table.

#include <nlohmann/json.hpp>
#include <string>

#include "ScreenCanvas.h"

namespace screens {

/// "rows": {"key", "type", "value", "depth"}; "selected": the selected row's key.
void paintPropertyList(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body, const std::string& title);

}  // namespace screens
