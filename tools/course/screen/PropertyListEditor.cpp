/*
 * Paints a property list as a key / type / value table under a header row. Its rows come from the
 * editor's "rows" or, when that is not an array, from a built-in sample. Each row drawn records
 * its box on the canvas as "plist.row:" plus its key, so lessons can aim at it.
 */
#include "PropertyListEditor.h"

#include "Icons.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kRowHeight = 22;
constexpr double kIndent = 16;

nlohmann::json defaultRows() {
    return nlohmann::json::array({
        {{"key", "Information Property List"}, {"type", "Dictionary"}, {"value", "(2 items)"}},
        {{"key", "Application Scene Manifest"}, {"type", "Dictionary"}, {"value", "(1 item)"}, {"depth", 1}},
        {{"key", "Enable Multiple Windows"}, {"type", "Boolean"}, {"value", "NO"}, {"depth", 2}},
        {{"key", "Bundle display name"}, {"type", "String"}, {"value", "$(PRODUCT_NAME)"}, {"depth", 1}},
    });
}

}  // namespace

void paintPropertyList(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body, const std::string&) {
    const Painter& painter = canvas.painter();
    painter.fill(body, kEditor);
    // The key column takes 45% of the body and the type column a fixed 110 pixels; the value
    // column gets what remains.
    const double keyWidth = body.w * 0.45;
    const double typeWidth = 110;
    const Box header = body.row(0, 24);
    painter.fill(header, kBar);
    painter.line(header.x, header.bottom() - 0.5, header.right(), header.bottom() - 0.5, 1, kSeparator);
    painter.textIn(header.column(14, keyWidth), "Key", fonts::kSmallBold, kTextMuted);
    painter.textIn(header.column(keyWidth, typeWidth), "Type", fonts::kSmallBold, kTextMuted);
    painter.textIn(header.column(keyWidth + typeWidth, body.w - keyWidth - typeWidth), "Value", fonts::kSmallBold,
                   kTextMuted);

    const json::json& given = json::at(editor, "rows");
    // When "rows" is not an array, the four sample rows are shown instead.
    const nlohmann::json rows = given.is_array() ? given : defaultRows();
    const std::string selected = json::text(editor, "selected");
    for (size_t i = 0; i < rows.size(); ++i) {
        const json::json& entry = rows[i];
        const Box row = body.row(24 + kRowHeight * static_cast<double>(i), kRowHeight);
        // Rows start 24 pixels down, under the header, at 22 pixels each. The first row that would
        // overrun the body ends the loop, so it and all later rows are neither drawn nor marked.
        if (row.bottom() > body.bottom()) break;
        const std::string key = json::text(entry, "key");
        // A row with an empty key is never highlighted, whatever "selected" holds.
        const bool isSelected = key == selected && !key.empty();
        if (isSelected)
            painter.fill(row, kAccent);
        else if (i % 2 == 1)
            painter.fill(row, rgb(0xffffff, 0.03));
        // Depth indents by 16 per level from a 14-pixel margin, so depth 2 gives 46. The
        // disclosure glyph sits 2 pixels left of the indent and the key 8 pixels right of it.
        const double indent = 14 + kIndent * json::integer(entry, "depth");
        const std::string type = json::text(entry, "type", "String");
        if (type == "Dictionary" || type == "Array")
            drawGlyph(painter, Glyph::DisclosureOpen, row.x + indent - 2, row.centreY(), 9, kTextMuted);
        painter.textIn(Box{row.x + indent + 8, row.y, keyWidth - indent - 10, row.h}, key, fonts::kUi, kText);
        painter.textIn(row.column(keyWidth, typeWidth), type, fonts::kUi, isSelected ? kTextStrong : kTextMuted);
        painter.textIn(row.column(keyWidth + typeWidth, body.w - keyWidth - typeWidth - 10), json::text(entry, "value"),
                       fonts::kUi, kText);
        // Rows with the same key are kept apart by the canvas, which gives later ones "#2", "#3"
        // and so on.
        canvas.mark("plist.row:" + key, row);
    }
}

}  // namespace screens
