#pragma once
// The source editor: line numbers, highlighted Swift, the cursor and selection, breakpoints,
// the debugger's current line, inline issues and the completion list.

#include <nlohmann/json.hpp>
#include <string>

#include "ScreenCanvas.h"

namespace screens {

/// Paints the "editor" object's code into `body`. Line numbers count from "firstLine" (the
/// number of the first line of "code"); every other line reference uses those numbers.
void paintCodeEditor(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body, const std::string& title);

/// The completion list of the "editor" object, drawn over every panel (after the debug area).
void paintCodeCompletion(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body);

/// The byte where 1-based character `column` of a UTF-8 line starts (its end past the last).
size_t byteOfColumn(std::string_view line, int column);

}  // namespace screens
