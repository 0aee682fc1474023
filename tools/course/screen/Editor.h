#pragma once
// The editor area: its tab bar and jump bar, and the body in the mode of "editor.mode" (code,
// storyboard, settings, organizer or plist).

#include <nlohmann/json.hpp>

#include "IdeLayout.h"
#include "ScreenCanvas.h"

namespace screens {

void paintEditor(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout);

/// What the editor draws over the panels around it (the completion list).
void paintEditorOverlays(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout);

/// The file a new project opens with.
std::vector<std::string> defaultCode();

}  // namespace screens
