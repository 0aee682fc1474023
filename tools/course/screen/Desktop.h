#pragma once
// The desktop behind the tool's windows: a wallpaper and the dock of applications, and the
// welcome window the tool opens with.

#include <nlohmann/json.hpp>

#include "ScreenCanvas.h"

namespace screens {

/// The wallpaper and the dock ("dock": application names).
void paintDesktop(ScreenCanvas& canvas, const nlohmann::json& state);
/// The welcome window: the three starting actions and the recent projects ("recent").
void paintWelcome(ScreenCanvas& canvas, const nlohmann::json& state);

}  // namespace screens
