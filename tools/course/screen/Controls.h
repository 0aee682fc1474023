#pragma once
// The tool's standard controls (buttons, fields, pop-up buttons, check boxes, windows), drawn
// the same way wherever they appear.

#include <string>
#include <string_view>
#include <vector>

#include "Box.h"
#include "Icons.h"
#include "Painter.h"

namespace screens {

enum class ButtonStyle { Normal, Default, Plain };

void drawButton(const Painter& painter, const Box& box, std::string_view title,
                ButtonStyle style = ButtonStyle::Normal);
/// A square toolbar button with a glyph; `active` tints it with the accent colour.
void drawIconButton(const Painter& painter, const Box& box, Glyph glyph, bool active = false, bool enabled = true);
/// A text field; shows `placeholder` in faint text while `value` is empty.
void drawTextField(const Painter& painter, const Box& box, std::string_view value, std::string_view placeholder = "",
                   bool focused = false);
void drawPopupButton(const Painter& painter, const Box& box, std::string_view value);
void drawSearchField(const Painter& painter, const Box& box, std::string_view query, std::string_view placeholder);
/// A check box at (x, cy) followed by its label; returns the width taken.
double drawCheckbox(const Painter& painter, double x, double cy, bool checked, std::string_view label);
/// The close, minimise and zoom buttons, the first centred at (x, cy).
void drawWindowButtons(const Painter& painter, double x, double cy);
/// A floating window with a title bar of `titleHeight` (title centred) and a shadow.
void drawWindow(const Painter& painter, const Box& box, std::string_view title, double titleHeight = 28);
/// A section header with a hairline under it, as in inspectors and settings.
void drawSectionHeader(const Painter& painter, const Box& box, std::string_view title);
/// A segmented control; returns nothing, segments share the width evenly.
void drawSegments(const Painter& painter, const Box& box, const std::vector<std::string>& titles, size_t selected);

}  // namespace screens
