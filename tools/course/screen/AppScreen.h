#pragma once
// The app being built, as a phone shows it: status bar, navigation title, the items laid out
// top-down, tab bar, alert and keyboard. Drawn in the phone's own points scaled into a screen
// box, so the simulator, the preview canvas and the storyboard all show the same app.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PhoneSpace.h"
#include "ScreenCanvas.h"

namespace screens {

/// How the elements of one drawn app are named: `items` + index for its items, `controls` +
/// "tab:<name>", "alert.button:<text>", "key:<key>", "app:<name>" for the rest.
struct AppNames {
    std::string items;
    std::string controls;
};

struct AppChrome {
    bool statusBar = true;
    bool homeIndicator = true;
};

/// Paints an APP into `screen`.
void paintApp(ScreenCanvas& canvas, const nlohmann::json& app, const Box& screen, const AppNames& names,
              AppChrome chrome = {});

/// The app a new project shows: a globe and "Hello, world!".
nlohmann::json defaultApp();

}  // namespace screens
