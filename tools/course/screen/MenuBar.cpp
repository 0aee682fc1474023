/*
 * Paints the menu bar and any open menu from the screen state. paintMenuBar lays out the app name
 * and the menu titles left to right, marks each as "menubar.<name>", and highlights the one named
 * by menu.open. paintOpenMenu places its menu by looking up that mark, or the element named by
 * "at", on the canvas, so it relies on those marks already being made. A menu item string is "-"
 * for a separator, can carry a shortcut after two spaces, and ends with " >" when it opens a
 * submenu. A submenu is drawn beside the selected row.
 */
#include "MenuBar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Icons.h"
#include "IdeLayout.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kTitlePadding = 9;
// For example, items {"New", "-", "Open"} give a menu height of 5 + 22 + 11 + 22 + 5 = 65.
constexpr double kMenuRowHeight = 22;
constexpr double kSeparatorHeight = 11;
constexpr double kMenuPadding = 5;
constexpr double kMenuMinWidth = 200;

// A default bar: the bold application name followed by the menu titles.
struct MenuSet {
    const char* app;
    std::vector<std::string> menus;
};

// Any window other than "desktop", including the default "ide", gets the tool's menus.
const MenuSet& defaultMenus(const std::string& window) {
    static const MenuSet kTool{
        "Xcode",
        {"File", "Edit", "View", "Find", "Navigate", "Editor", "Product", "Debug", "Source Control", "Window", "Help"}};
    static const MenuSet kDesktop{"Finder", {"File", "Edit", "View", "Go", "Window", "Help"}};
    return window == "desktop" ? kDesktop : kTool;
}

/// The text of a menu item before its shortcut (the two spaces), which also names it.
std::string itemTitle(const std::string& item) { return item.substr(0, item.find("  ")); }

// Skips every space after the first two-space gap, so "Save    Cmd-S" gives "Cmd-S". An item with
// only trailing spaces after the gap has no shortcut.
std::string itemShortcut(const std::string& item) {
    const size_t split = item.find("  ");
    if (split == std::string::npos) return "";
    const size_t start = item.find_first_not_of(' ', split);
    return start == std::string::npos ? "" : item.substr(start);
}

// The marker is removed from the title before drawing and marking, so the mark name is the bare
// title.
bool hasSubmenuMark(const std::string& title) { return title.ends_with(" >"); }

// The clock text is fixed. The search glyph and battery are placed by fixed offsets from the
// screen's right edge.
void drawStatusArea(const Painter& painter) {
    const double cy = geometry::kMenuBarHeight / 2;
    painter.textIn(Box{geometry::kScreenWidth - 200, 0, 188, geometry::kMenuBarHeight}, "Mon 9:41 AM", fonts::kUi,
                   kText, Align::Right);
    drawGlyph(painter, Glyph::Search, geometry::kScreenWidth - 222, cy, 13, kText);
    // A battery.
    const Box battery{geometry::kScreenWidth - 270, cy - 5, 22, 10};
    painter.strokeRound(battery, 2.5, 1, kText);
    painter.fill(Box{battery.x + 2, battery.y + 2, 14, 6}, kText);
    painter.fill(Box{battery.right(), cy - 2, 1.5, 4}, kText);
}

/// Draws a menu's rows in `box`; returns nothing, marks each item as `prefix` + its title.
void drawMenuItems(ScreenCanvas& canvas, const Box& box, const std::vector<std::string>& items, int selected,
                   const std::string& prefix) {
    // y steps down by the same amounts as menuHeight and rowTop. Those three functions must agree,
    // or rows drift away from the box and the submenu.
    const Painter& painter = canvas.painter();
    double y = box.y + kMenuPadding;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        // Separators still use up an index, so "selected" counts them. In {"A", "-", "B"}, B is
        // index 2.
        if (item == "-") {
            painter.line(box.x + 10, y + kSeparatorHeight / 2, box.right() - 10, y + kSeparatorHeight / 2, 1,
                         kHairline.withAlpha(0.16));
            y += kSeparatorHeight;
            continue;
        }
        std::string title = itemTitle(item);
        const bool submenu = hasSubmenuMark(title);
        if (submenu) title.resize(title.size() - 2);
        const Box row{box.x + 5, y, box.w - 10, kMenuRowHeight};
        const bool isSelected = static_cast<int>(i) == selected;
        if (isSelected) painter.fillRound(row, 4, kAccent);
        const std::string shortcut = itemShortcut(item);
        // Reserves the shortcut's width plus a 16 gap, so a long title is ellipsized before it
        // reaches the shortcut.
        const double shortcutWidth = shortcut.empty() ? 0 : painter.textWidth(shortcut, fonts::kUi) + 16;
        painter.textIn(Box{row.x + 16, row.y, row.w - 40 - shortcutWidth, row.h}, title, fonts::kUi,
                       isSelected ? kTextStrong : kText);
        // Shortcuts are right-aligned in a fixed 100-wide column at the row's right end.
        if (!shortcut.empty())
            painter.textIn(Box{row.right() - 110, row.y, 100, row.h}, shortcut, fonts::kUi,
                           isSelected ? kTextStrong : kTextMuted, Align::Right);
        if (submenu) drawGlyph(painter, Glyph::Chevron, row.right() - 12, row.centreY(), 11, kText);
        // Items with the same title share one mark name.
        canvas.mark(prefix + title, row);
        y += kMenuRowHeight;
    }
}

double menuHeight(const std::vector<std::string>& items) {
    double height = 2 * kMenuPadding;
    for (const std::string& item : items) height += item == "-" ? kSeparatorHeight : kMenuRowHeight;
    return height;
}

// At least 200 wide. Each item asks for its title and shortcut widths plus 80 for the padding, the
// gap and the chevron.
double menuWidth(const Painter& painter, const std::vector<std::string>& items) {
    double width = kMenuMinWidth;
    for (const std::string& item : items) {
        const double wanted =
            painter.textWidth(itemTitle(item), fonts::kUi) + painter.textWidth(itemShortcut(item), fonts::kUi) + 80;
        width = std::max(width, wanted);
    }
    return width;
}

/// Keeps a menu on the screen.
Box placeOnScreen(Box box) {
    // Pulls the menu back so it ends 4 inside the right and bottom edges, and never rises above
    // the menu bar.
    box.x = std::clamp(box.x, 4.0, geometry::kScreenWidth - box.w - 4);
    box.y = std::clamp(box.y, geometry::kMenuBarHeight, geometry::kScreenHeight - box.h - 4);
    return box;
}

// Returns the box after clamping, so a submenu is anchored to where the menu was actually drawn.
Box drawMenu(ScreenCanvas& canvas, double x, double y, const std::vector<std::string>& items, int selected,
             const std::string& prefix) {
    const Painter& painter = canvas.painter();
    const Box box = placeOnScreen(Box{x, y, menuWidth(painter, items), menuHeight(items)});
    painter.shadow(box, 7, 12);
    painter.fillRound(box, 7, kPopup.withAlpha(0.98));
    painter.strokeRound(box, 7, 1, kHairline.withAlpha(0.18));
    drawMenuItems(canvas, box, items, selected, prefix);
    return box;
}

/// The top of the row of item `index`, relative to the menu's top.
double rowTop(const std::vector<std::string>& items, size_t index) {
    double y = kMenuPadding;
    for (size_t i = 0; i < index && i < items.size(); ++i) y += items[i] == "-" ? kSeparatorHeight : kMenuRowHeight;
    return y;
}

}  // namespace

void paintMenuBar(ScreenCanvas& canvas, const nlohmann::json& state) {
    const Painter& painter = canvas.painter();
    const json::json& custom = json::at(state, "menubar");
    const MenuSet& defaults = defaultMenus(json::text(state, "window", "ide"));
    const std::string app = json::text(custom, "app", defaults.app);
    const std::vector<std::string> menus = json::texts(custom, "menus", defaults.menus);
    // Read from "menu" so the open menu's title is highlighted on the bar.
    const std::string open = json::text(json::at(state, "menu"), "open");

    painter.fill(geometry::kMenuBar, rgb(0x1c1c1f, 0.96));
    painter.line(0, geometry::kMenuBarHeight - 0.5, geometry::kScreenWidth, geometry::kMenuBarHeight - 0.5, 1,
                 kSeparator);
    // Our own mark where a system menu would sit: a small rounded diamond.
    drawGlyph(painter, Glyph::Hammer, 20, geometry::kMenuBarHeight / 2, 14, kText);

    // Titles start right of the glyph at x 38. The lambda advances x by each title's width, so the
    // titles sit edge to edge.
    double x = 38;
    const auto title = [&](const std::string& name, const Font& font) {
        // Each title box is its text width plus 9 on each side.
        const double width = painter.textWidth(name, font) + 2 * kTitlePadding;
        const Box box{x, 2, width, geometry::kMenuBarHeight - 4};
        if (name == open) painter.fillRound(box, 4, kAccent);
        painter.textIn(box, name, font, name == open ? kTextStrong : kText, Align::Centre);
        canvas.mark("menubar." + name, box);
        x += width;
    };
    title(app, fonts::kUiBold);
    for (const std::string& menu : menus) title(menu, fonts::kUi);
    drawStatusArea(painter);
}

void paintOpenMenu(ScreenCanvas& canvas, const nlohmann::json& state) {
    const json::json& menu = json::at(state, "menu");
    // Nothing is drawn unless "menu" is an object with a non-empty "items" array.
    if (!menu.is_object()) return;
    const std::vector<std::string> items = json::texts(menu, "items");
    if (items.empty()) return;
    // Defaults to -1: no row highlighted and no submenu.
    const int selected = json::integer(menu, "selected", -1);

    // Pull-down case: the menu's left edge lines up with its bar title and its top with the bottom
    // of the menu bar.
    Box anchor = canvas.find("menubar." + json::text(menu, "open"));
    double x = anchor.x;
    double y = geometry::kMenuBarHeight;
    const std::string at = json::text(menu, "at");
    // An "at" element name turns the menu into a pop-up whose top-left corner sits at that
    // element's centre.
    if (!at.empty()) {
        anchor = canvas.find(at);
        x = anchor.centreX();
        y = anchor.centreY();
    }
    const Box box = drawMenu(canvas, x, y, items, selected, "menu.item:");

    const json::json& submenu = json::at(menu, "submenu");
    const std::vector<std::string> subItems = json::texts(submenu, "items");
    // A submenu needs both its own items and a selected row in the parent.
    if (subItems.empty() || selected < 0) return;
    // Overlaps the parent by 4. Subtracting the padding lines the submenu's first row up with the
    // selected row. For rowTop 38 the submenu's top is box.y + 33, and its first row starts at
    // box.y + 38. Clamping to the screen can still shift it.
    drawMenu(canvas, box.right() - 4, box.y + rowTop(items, static_cast<size_t>(selected)) - kMenuPadding, subItems,
             json::integer(submenu, "selected", -1), "submenu.item:");
}

}  // namespace screens
