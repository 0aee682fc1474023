/*
 * Paints the inspector panel: a centred row of seven tab glyphs with the selected tab in the focus
 * colour, then sections of labelled fields. Sections come from the "sections" array under
 * "inspector" when one is given. Otherwise the file tab builds default sections for the open file
 * and any other tab shows "No Selection". Each tab and each field control is marked on the canvas
 * by name.
 */
#include "Inspector.h"

#include "Controls.h"
#include "FormField.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kFieldHeight = 26;
constexpr double kLabelWidth = 92;
constexpr double kSectionHeight = 30;

struct InspectorTab {
    const char* name;
    Glyph glyph;
};

constexpr InspectorTab kTabs[]{
    {"file", Glyph::Document},           {"history", Glyph::Clock},      {"help", Glyph::Help},
    {"identity", Glyph::Info},           {"attributes", Glyph::Sliders}, {"size", Glyph::Ruler},
    {"connections", Glyph::ArrowCircle},
};

struct FileType {
    std::string_view kind;
    const char* type;
};

constexpr FileType kFileTypes[]{
    {"swift", "Default - Swift Source"},
    {"plist", "Default - Property List XML"},
    {"storyboard", "Default - Interface Builder Storyboard"},
    {"assets", "Default - Asset Catalog"},
    {"file", "Default - Data"},
};

// Kinds without a row here, such as "folder", "project", "app", "test" or "package", all report
// the folder type; "Main.storyboard" maps to the storyboard text.
const char* fileType(std::string_view file) {
    const std::string_view kind = kindOfFile(file);
    for (const FileType& entry : kFileTypes)
        if (entry.kind == kind) return entry.type;
    return "Default - Folder";
}

/// What the file tab shows for the open file when the screen names no sections.
nlohmann::json fileSections(const nlohmann::json& state) {
    // These defaults apply when the state names no open file or title; the full path joins the
    // title and file under a fixed home prefix.
    const std::string file = json::text(json::at(state, "editor"), "file", "ContentView.swift");
    const std::string title = json::text(state, "title", "HelloWorld");
    return nlohmann::json::array(
        {{{"title", "Identity and Type"},
          {"fields",
           {{{"label", "Name"}, {"value", file}},
            {{"label", "Type"}, {"value", fileType(file)}, {"kind", "popup"}},
            {{"label", "Location"}, {"value", "Relative to Group"}, {"kind", "popup"}},
            {{"label", "Full Path"}, {"value", "/Users/you/" + title + "/" + file}, {"kind", "static"}}}}},
         {{"title", "Text Settings"},
          {"fields",
           {{{"label", "Encoding"}, {"value", "Unicode (UTF-8)"}, {"kind", "popup"}},
            {{"label", "Indent Using"}, {"value", "Spaces"}, {"kind", "popup"}},
            {{"label", "Widths"}, {"value", "4"}, {"kind", "stepper"}}}}}});
}

void drawTabs(ScreenCanvas& canvas, const Box& bar, const std::string& selected) {
    const Painter& painter = canvas.painter();
    painter.line(bar.x, bar.bottom() - 0.5, bar.right(), bar.bottom() - 0.5, 1, kSeparator);
    const double spacing = 30;
    // The seven 30-wide slots are centred on the bar, so the first starts 105 left of its centre,
    // and each glyph box is inset 3 on every side.
    double x = bar.centreX() - spacing * std::size(kTabs) / 2;
    for (const InspectorTab& tab : kTabs) {
        const Box box{x + 3, bar.y + 3, spacing - 6, bar.h - 6};
        drawGlyph(painter, tab.glyph, box.centreX(), box.centreY(), 14, selected == tab.name ? kFocus : kTextMuted);
        // Every tab is marked by its name, such as "inspector.tab:attributes", whether or not it
        // is selected.
        canvas.mark(std::string("inspector.tab:") + tab.name, box);
        x += spacing;
    }
}

}  // namespace

void paintInspector(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout) {
    if (layout.inspector.empty()) return;
    const Painter& painter = canvas.painter();
    const json::json& inspector = json::at(state, "inspector");
    const Box panel = layout.inspector;
    painter.fill(panel, kWindow);
    painter.line(panel.x + 0.5, panel.y, panel.x + 0.5, panel.bottom(), 1, kSeparator);
    const std::string tab = json::text(inspector, "tab", "file");
    drawTabs(canvas, panel.row(0, geometry::kTabBarHeight), tab);

    const json::json& given = json::at(inspector, "sections");
    // A given array is used even when empty, which then shows "No Selection"; a missing or
    // non-array value gets default sections only on the file tab.
    const nlohmann::json sections = given.is_array() ? given
                                    : tab == "file"  ? fileSections(state)
                                                     : nlohmann::json::array();
    const Box content = panel.row(geometry::kTabBarHeight, panel.h - geometry::kTabBarHeight);
    if (sections.empty()) {
        painter.textIn(content, "No Selection", fonts::kTitle, kTextFaint, Align::Centre);
        return;
    }
    auto scope = painter.scope();
    // Everything below the tab row is clipped to the panel's content, so a long list of fields is
    // cut off at the bottom.
    painter.clip(content);
    double y = content.y + 6;
    for (const json::json& section : sections) {
        const Box header{content.x, y, content.w, kSectionHeight};
        drawSectionHeader(painter, header, json::text(section, "title"));
        drawGlyph(painter, Glyph::ChevronDown, header.right() - 18, header.centreY(), 9, kTextMuted);
        // Spacing: 6 above the first header, 36 per header, 30 per field and 6 after each section,
        // so a section with three fields ends 132 below its top.
        y += kSectionHeight + 6;
        for (const json::json& field : json::at(section, "fields")) {
            const Box row{content.x + 8, y, content.w - 20, kFieldHeight};
            const Box control = drawFormField(painter, row, kLabelWidth, field);
            // The mark covers the control box that drawFormField returns, not the whole row, and
            // is named by the field's label.
            canvas.mark("inspector.field:" + json::text(field, "label"), control);
            y += kFieldHeight + 4;
        }
        y += 6;
    }
}

}  // namespace screens
