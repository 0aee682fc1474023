#pragma once
// The organizer's archives list: the archives of the app by date, the selected one's details
// and the buttons that distribute or validate it.

#include <nlohmann/json.hpp>
#include <string>

#include "ScreenCanvas.h"

namespace screens {

/// "archives": strings or {"name", "date", "version"}; "selected": index (default 0).
void paintOrganizer(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body, const std::string& title);

}  // namespace screens
