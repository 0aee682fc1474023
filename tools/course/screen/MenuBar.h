#pragma once
// The menu bar across the top of the screen, and an open menu (pulled down from the bar or
// popped up at an element).

#include <nlohmann/json.hpp>

#include "ScreenCanvas.h"

namespace screens {

/// The menu bar of the front application: the tool's menus, or the desktop's when `window`
/// is "desktop"; "menubar": {"app", "menus"} replaces them.
void paintMenuBar(ScreenCanvas& canvas, const nlohmann::json& state);
/// The menu of "menu", if one is open.
void paintOpenMenu(ScreenCanvas& canvas, const nlohmann::json& state);

}  // namespace screens
