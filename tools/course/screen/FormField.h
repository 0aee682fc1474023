#pragma once
// One labelled field of a form (inspector, project settings, dialogs):
// {"label", "value", "kind"} where kind is "text" (default), "popup", "check" (default when the
// value is true or false), "stepper", "color" (value "#rrggbb") or "static" (plain text).

#include <nlohmann/json.hpp>

#include "Box.h"
#include "Painter.h"

namespace screens {

/// Draws the label right-aligned in the first `labelWidth` of `row` and the control after it;
/// returns the control's box.
Box drawFormField(const Painter& painter, const Box& row, double labelWidth, const nlohmann::json& field);

}  // namespace screens
