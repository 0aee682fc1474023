#pragma once
// The phone's home screen: a wallpaper, a grid of app icons with their names and the dock.

#include <string>
#include <vector>

#include "AppScreen.h"
#include "ScreenCanvas.h"

namespace screens {

/// Paints the home screen with `apps` (the last four in the dock); elements are named
/// `names.controls` + "app:<name>".
void paintHomeScreen(ScreenCanvas& canvas, const std::vector<std::string>& apps, const Box& screen,
                     const AppNames& names);

}  // namespace screens
