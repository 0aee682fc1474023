#pragma once
// What the phone itself draws over every app: the status bar and the home indicator.

#include "Colour.h"
#include "Painter.h"

namespace screens {

/// The time, the camera cut-out, signal and battery across the top, in phone points.
void drawStatusBar(const Painter& painter, Colour ink);
/// The bar at the bottom edge that stands for going home, in phone points.
void drawHomeIndicator(const Painter& painter, double screenHeight, Colour ink);

}  // namespace screens
