#pragma once
// The navigator on the left of the project window: its tab icons, the tree of items with
// file icons and disclosure triangles, the selection and the filter bar.

#include <nlohmann/json.hpp>

#include "IdeLayout.h"
#include "ScreenCanvas.h"

namespace screens {

void paintNavigator(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout);

/// The items a new project shows: the project, its folder, its two Swift files, the asset
/// catalogue and the preview folder.
nlohmann::json defaultNavigatorItems(const std::string& title);

}  // namespace screens
