/*
 * Draws one labelled form row: the label right-aligned in the first labelWidth, then a control
 * chosen from the field's "kind". controlOf looks the kind up in the kControls table. Without a
 * "kind", a boolean "value" means a checkbox and anything else a text field, and unknown kinds
 * also become text fields. Each draw function gets the control box (the row after the label, inset
 * 2 at top and bottom) and returns the box the control actually covers.
 */
#include "FormField.h"

#include <string>

#include "Controls.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

Box drawText(const Painter& painter, const Box& control, const nlohmann::json& field) {
    drawTextField(painter, control, json::text(field, "value"), json::text(field, "placeholder"),
                  json::flag(field, "focused"));
    return control;
}

// Returns a box only as wide as drawCheckbox reports, the box plus its text, so callers mark less
// than the full control width.
Box drawCheck(const Painter& painter, const Box& control, const nlohmann::json& field) {
    const bool checked = json::flag(field, "value");
    const double width = drawCheckbox(painter, control.x, control.centreY(), checked, json::text(field, "text"));
    return Box{control.x, control.y, width, control.h};
}

Box drawPopup(const Painter& painter, const Box& control, const nlohmann::json& field) {
    drawPopupButton(painter, control, json::text(field, "value"));
    return control;
}

// The text field is 26 narrower than the control, followed by a 6-pixel gap and an 18-wide
// stepper; the whole control box is returned.
Box drawStepper(const Painter& painter, const Box& control, const nlohmann::json& field) {
    const Box text{control.x, control.y, control.w - 26, control.h};
    drawTextField(painter, text, json::text(field, "value"));
    const Box stepper{text.right() + 6, control.y, 18, control.h};
    painter.fillRound(stepper, 4, kRaisedHigh);
    drawGlyph(painter, Glyph::ChevronUpDown, stepper.centreX(), stepper.centreY(), 12, kText);
    return control;
}

// Draws an empty popup, then a swatch of the value's colour, which is white when the value does
// not parse, then the raw value as text from 34 pixels in.
Box drawColour(const Painter& painter, const Box& control, const nlohmann::json& field) {
    const std::string value = json::text(field, "value");
    drawPopupButton(painter, control, "");
    const Colour swatch = parseColour(value).value_or(rgb(0xffffff));
    painter.fillRound(Box{control.x + 5, control.y + 4, 22, control.h - 8}, 3, swatch);
    painter.textIn(Box{control.x + 34, control.y, control.w - 60, control.h}, value, fonts::kUi, kText);
    return control;
}

Box drawStatic(const Painter& painter, const Box& control, const nlohmann::json& field) {
    painter.textIn(control, json::text(field, "value"), fonts::kUi, kText);
    return control;
}

struct ControlKind {
    const char* name;
    Box (*draw)(const Painter&, const Box& control, const nlohmann::json& field);
};

constexpr ControlKind kControls[]{
    {"text", drawText},       {"check", drawCheck},  {"popup", drawPopup},
    {"stepper", drawStepper}, {"color", drawColour}, {"static", drawStatic},
};

const ControlKind& controlOf(const nlohmann::json& field) {
    // The default kind is chosen before the lookup, so an explicit "kind" always overrides the
    // boolean-to-checkbox rule.
    const std::string name = json::text(field, "kind", json::at(field, "value").is_boolean() ? "check" : "text");
    for (const ControlKind& kind : kControls)
        if (name == kind.name) return kind;
    return kControls[0];
}

}  // namespace

Box drawFormField(const Painter& painter, const Box& row, double labelWidth, const nlohmann::json& field) {
    const std::string label = json::text(field, "label");
    // An empty label draws nothing, but the control still starts at labelWidth so controls line up
    // in a column.
    if (!label.empty())
        painter.textIn(Box{row.x, row.y, labelWidth - 8, row.h}, label, fonts::kUi, kTextMuted.shaded(0.15),
                       Align::Right);
    const Box control{row.x + labelWidth, row.y + 2, row.w - labelWidth, row.h - 4};
    return controlOf(field).draw(painter, control, field);
}

}  // namespace screens
