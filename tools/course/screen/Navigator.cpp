/*
 * Paints the navigator pane inside layout.navigator: a strip of tab glyphs, a flat item list drawn
 * as a tree from each item's "depth", and a filter bar at the bottom. Items come from
 * navigator.items when that is an array, otherwise from defaultNavigatorItems for the window
 * title. Selection goes by name: navigator.selected, otherwise editor.file, and only the first
 * item with that name is highlighted. Tabs and items are marked on the canvas. Nothing is drawn
 * when the layout gives the navigator an empty box.
 */
#include "Navigator.h"

#include <string>

#include "Controls.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;
using geometry::kRowHeight;
using geometry::kTabBarHeight;

namespace {

// Each depth level shifts the row's content 14 right, so depth 2 starts 28 in.
constexpr double kIndent = 14;
// Tab boxes are 24 wide and 26 apart, which leaves a 2-pixel gap.
constexpr double kTabSpacing = 26;

struct NavigatorTab {
    const char* name;
    Glyph glyph;
};

constexpr NavigatorTab kTabs[]{
    {"project", Glyph::Folder}, {"source", Glyph::Branch},           {"symbols", Glyph::Grid},
    {"find", Glyph::Search},    {"issues", Glyph::Warning},          {"tests", Glyph::TestFile},
    {"debug", Glyph::Sliders},  {"breakpoints", Glyph::Breakpoints}, {"reports", Glyph::Document},
};

void drawTabs(ScreenCanvas& canvas, const Box& bar, const std::string& selected) {
    const Painter& painter = canvas.painter();
    painter.fill(bar, kWindow);
    painter.line(bar.x, bar.bottom() - 0.5, bar.right(), bar.bottom() - 0.5, 1, kSeparator);
    double x = bar.x + 9;
    for (const NavigatorTab& tab : kTabs) {
        const Box box{x, bar.y + 3, 24, bar.h - 6};
        const bool active = selected == tab.name;
        drawGlyph(painter, tab.glyph, box.centreX(), box.centreY(), 14, active ? kFocus : kTextMuted);
        canvas.mark(std::string("navigator.tab:") + tab.name, box);
        x += kTabSpacing;
    }
}

// An explicit "kind" wins. Otherwise the kind is guessed from the file name.
std::string kindOf(const json::json& item) {
    const std::string name = json::text(item, "name");
    return json::text(item, "kind", std::string(kindOfFile(name)));
}

// The tree lives only in the order of the list: an item has children when the item after it is
// deeper. The last item never does. In the default list the project (depth 0) is followed by its
// folder (depth 1), so the project has children.
bool hasChildren(const json::json& items, size_t index) {
    if (index + 1 >= items.size()) return false;
    return json::integer(items[index + 1], "depth") > json::integer(items[index], "depth");
}

void drawItem(ScreenCanvas& canvas, const Box& row, const json::json& items, size_t index, bool selected) {
    const Painter& painter = canvas.painter();
    const json::json& item = items[index];
    const std::string name = json::text(item, "name");
    const std::string kind = kindOf(item);
    const double x = row.x + 6 + kIndent * json::integer(item, "depth");
    if (selected) painter.fillRound(row.inset(5, 1), 5, kAccent);
    // Project, folder and asset items count as containers even with nothing under them, as does
    // any item followed by a deeper one.
    const bool container = kind == "project" || kind == "folder" || kind == "assets" || hasChildren(items, index);
    // Asset catalogues get no disclosure triangle.
    if (container && kind != "assets") {
        // Open by default when children follow. This flag only picks the triangle; the following
        // rows are drawn either way.
        const bool open = json::flag(item, "expanded", hasChildren(items, index));
        drawGlyph(painter, open ? Glyph::DisclosureOpen : Glyph::DisclosureClosed, x + 5, row.centreY(), 10,
                  selected ? kTextStrong : kTextMuted);
    }
    drawGlyph(painter, fileGlyph(kind), x + 20, row.centreY(), 15, fileColour(kind));
    // The label stops 24 short of the row's right end, which leaves room for the 16-wide status
    // badge.
    const Box label{x + 32, row.y, row.right() - x - 56, row.h};
    painter.textIn(label, name, kind == "project" ? fonts::kUiBold : fonts::kUi, selected ? kTextStrong : kText);
    const std::string badge = json::text(item, "status");
    if (!badge.empty())
        painter.textIn(Box{row.right() - 26, row.y, 16, row.h}, badge, fonts::kSmallBold,
                       selected ? kTextStrong : kTextMuted, Align::Centre);
    // Marked by name, so the default list's project and folder, which share the title, get the
    // same mark name.
    canvas.mark("navigator.item:" + name, row.inset(5, 0));
}

void drawFilterBar(const Painter& painter, const Box& bar) {
    painter.fill(bar, kWindow);
    painter.line(bar.x, bar.y + 0.5, bar.right(), bar.y + 0.5, 1, kSeparator);
    drawGlyph(painter, Glyph::Plus, bar.x + 16, bar.centreY(), 12, kTextMuted);
    drawSearchField(painter, Box{bar.x + 32, bar.y + 5, bar.w - 44, bar.h - 10}, "", "Filter");
}

}  // namespace

// The project row and its folder both carry `title` as their name.
nlohmann::json defaultNavigatorItems(const std::string& title) {
    return nlohmann::json::array({
        {{"name", title}, {"kind", "project"}},
        {{"name", title}, {"kind", "folder"}, {"depth", 1}},
        {{"name", title + "App.swift"}, {"depth", 2}},
        {{"name", "ContentView.swift"}, {"depth", 2}},
        {{"name", "Assets.xcassets"}, {"depth", 2}},
        {{"name", "Preview Content"}, {"kind", "folder"}, {"depth", 2}, {"expanded", false}},
    });
}

void paintNavigator(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout) {
    if (layout.navigator.empty()) return;
    const Painter& painter = canvas.painter();
    const json::json& navigator = json::at(state, "navigator");
    const json::json& editor = json::at(state, "editor");
    const Box panel = layout.navigator;
    painter.fill(panel, kWindow);
    painter.line(panel.right() - 0.5, panel.y, panel.right() - 0.5, panel.bottom(), 1, kSeparator);

    drawTabs(canvas, panel.row(0, kTabBarHeight), json::text(navigator, "tab", "project"));

    const json::json& given = json::at(navigator, "items");
    const nlohmann::json items =
        given.is_array() ? given : defaultNavigatorItems(json::text(state, "title", "HelloWorld"));
    // Selection falls back to the file open in the editor, and then to "ContentView.swift".
    const std::string selected = json::text(navigator, "selected", json::text(editor, "file", "ContentView.swift"));
    // The list fills the space from 6 below the tab bar down to the top of the filter bar.
    const Box list = panel.row(kTabBarHeight + 6, panel.h - kTabBarHeight - 6 - geometry::kFilterBarHeight);
    {
        // The clip is set inside this block, while `scope` is alive, so it only covers the item
        // rows.
        auto scope = painter.scope();
        painter.clip(list);
        bool selectionDrawn = false;  // two items of one name: the first is the selected one
        for (size_t i = 0; i < items.size(); ++i) {
            const Box row = list.row(kRowHeight * static_cast<double>(i), kRowHeight);
            if (row.bottom() > list.bottom()) break;
            // With the default list and selected "HelloWorld", only the project row is
            // highlighted, not the folder of the same name.
            const bool isSelected = !selectionDrawn && json::text(items[i], "name") == selected;
            selectionDrawn = selectionDrawn || isSelected;
            drawItem(canvas, row, items, i, isSelected);
        }
    }
    // Drawn after the list block, so the list's clip does not apply to it.
    drawFilterBar(painter, panel.row(panel.h - geometry::kFilterBarHeight, geometry::kFilterBarHeight));
}

}  // namespace screens
