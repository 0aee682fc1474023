#pragma once
// The tool's own alert: a small window in the middle of the screen with an icon, a title, a
// message and buttons (the last one is the default).

#include <nlohmann/json.hpp>

#include "ScreenCanvas.h"

namespace screens {

void paintAlert(ScreenCanvas& canvas, const nlohmann::json& state);

/// The tool's icon (our own: a hammer on a blue tile), as the dock, alerts and the welcome
/// window show it.
void drawToolIcon(const Painter& painter, const Box& box);

}  // namespace screens
