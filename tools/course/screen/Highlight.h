#pragma once
// Rings around the elements named in "highlight", so that the learner sees what to hit.

#include <nlohmann/json.hpp>

#include "ScreenCanvas.h"

namespace screens {

void paintHighlights(ScreenCanvas& canvas, const nlohmann::json& state);

}  // namespace screens
