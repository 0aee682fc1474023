#pragma once
// The simulator window: a phone frame showing the app (or the home screen) over the tool, and
// the phone drawn on the preview canvas beside the code.

#include <nlohmann/json.hpp>

#include "IdeLayout.h"
#include "ScreenCanvas.h"

namespace screens {

void paintSimulator(ScreenCanvas& canvas, const nlohmann::json& state);
void paintPreviewCanvas(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout);

/// A phone body around `screen` (bezel, rim and side buttons), drawn over the screen's corners.
void drawPhoneFrame(const Painter& painter, const Box& screen, double scale);
/// The corner radius of a phone's screen at `scale` (1 in the simulator window).
double phoneScreenRadius(double scale);

/// The APP of a screen: the simulator's, else the canvas's, else the new project's.
const nlohmann::json& appOf(const nlohmann::json& state, const char* panel);

}  // namespace screens
