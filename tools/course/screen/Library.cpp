/*
 * Paints the object library panel from state["library"], but only when its "visible" flag is set.
 * Item names come from "items" or, if that key is missing, from the built-in entry table. Only the
 * names that contain "query", ignoring case, are kept. They are listed as rows in a fixed panel,
 * and the search field and each row are marked on the canvas. The entry at "selected" is
 * highlighted and described on the right, with its summary taken from the same table.
 */
#include "Library.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "Controls.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

// Fixed screen coordinates, so the panel spans x 730 to 1250. The arrow tip drawn below at x 1221
// falls inside that span.
constexpr Box kPanel{730, 72, 520, 390};  // hangs from the toolbar's library button
// The list box is 390 - 44 - 12 = 334 tall, so at most 8 rows of 40 fit and any later items are
// not drawn.
constexpr double kRowHeight = 40;
constexpr double kListWidth = 250;

struct LibraryEntry {
    std::string_view name;
    std::string_view summary;
};

// Serves twice: its names in this order are the default item list, and paintLibrary looks up each
// shown item's summary here.
constexpr LibraryEntry kEntries[]{
    {"Text", "Shows one or more lines of text that the user cannot edit."},
    {"Button", "Runs an action when the user taps it."},
    {"Image", "Shows a picture from the asset catalogue or a symbol."},
    {"TextField", "Lets the user type a single line of text."},
    {"Toggle", "Switches a setting on or off."},
    {"Slider", "Picks a value from a range by dragging a knob."},
    {"List", "Arranges rows of data in a single scrolling column."},
    {"VStack", "Lines its children up from top to bottom."},
    {"HStack", "Lines its children up from left to right."},
    {"ZStack", "Lays its children over each other."},
    {"Spacer", "Takes up the free space along its stack."},
    {"NavigationStack", "Shows a root view and the views pushed on top of it."},
    {"Label", "A title next to an icon."},
    {"Stepper", "Raises or lowers a value one step at a time."},
    {"Picker", "Chooses one value from a set."},
    {"DatePicker", "Chooses a date, a time, or both."},
};

// Linear search by exact name. A name supplied through "items" that is not in the table gets the
// generic sentence.
std::string_view summaryOf(const std::string& name) {
    for (const LibraryEntry& entry : kEntries)
        if (entry.name == name) return entry.summary;
    return "A view you can add to your interface.";
}

// Each char goes through unsigned char before std::tolower, because passing a negative char value
// to tolower is undefined.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A case-insensitive substring match that keeps order and duplicates. An empty query matches every
// item, since find("") returns 0. For example, "stack" keeps VStack, HStack, ZStack and
// NavigationStack.
std::vector<std::string> matching(const std::vector<std::string>& items, const std::string& query) {
    std::vector<std::string> found;
    for (const std::string& item : items)
        if (lower(item).find(lower(query)) != std::string::npos) found.push_back(item);
    return found;
}

// The icon is the name's first byte, drawn in a rounded square. An empty name gives an empty
// substring and only the square is drawn.
void drawEntryIcon(const Painter& painter, const Box& box, const std::string& name) {
    painter.fillRound(box, 6, kRaisedHigh);
    painter.textIn(box, name.substr(0, 1), fonts::kTitle, kFocus, Align::Centre);
}

}  // namespace

void paintLibrary(ScreenCanvas& canvas, const nlohmann::json& state) {
    const json::json& library = json::at(state, "library");
    if (!json::flag(library, "visible")) return;
    const Painter& painter = canvas.painter();
    const std::string query = json::text(library, "query");
    std::vector<std::string> defaults;
    for (const LibraryEntry& entry : kEntries) defaults.emplace_back(entry.name);
    const std::vector<std::string> items = matching(json::texts(library, "items", defaults), query);
    // An index into the filtered list, not into the table. The same value points at a different
    // entry once the query changes.
    const int selected = json::integer(library, "selected", 0);

    // The shadow is painted before the panel fill, so the fill covers its inner part and only the
    // blurred rim shows.
    painter.shadow(kPanel, 10, 20);
    painter.fillRound(kPanel, 10, kPopup);
    painter.strokeRound(kPanel, 10, 1, kHairline.withAlpha(0.18));
    // The little arrow up to the toolbar's library button.
    painter.polygon({{1221, kPanel.y - 9}, {1231, kPanel.y + 1}, {1211, kPanel.y + 1}}, kPopup);

    const Box header = kPanel.row(0, 44);
    // The search field sits 12 in from each side and 10 down within the 44-tall header.
    const Box search{header.x + 12, header.y + 10, header.w - 24, 24};
    drawSearchField(painter, search, query, "Filter");
    canvas.mark("library.search", search);
    painter.line(kPanel.x, header.bottom(), kPanel.right(), header.bottom(), 1, kSeparator);

    // List box: x 736, 250 wide, from 6 below the header to 6 above the panel's bottom.
    const Box list{kPanel.x + 6, header.bottom() + 6, kListWidth, kPanel.h - header.h - 12};
    for (size_t i = 0; i < items.size(); ++i) {
        const Box row = list.row(kRowHeight * static_cast<double>(i), kRowHeight);
        // Stops at the first row that would cross the list's bottom, so later items are neither
        // drawn nor marked.
        if (row.bottom() > list.bottom()) break;
        // A negative or out-of-range "selected" highlights no row.
        if (static_cast<int>(i) == selected) painter.fillRound(row, 6, kAccent);
        drawEntryIcon(painter, Box{row.x + 6, row.y + 5, 30, 30}, items[i]);
        painter.textIn(Box{row.x + 46, row.y, row.w - 52, row.h}, items[i], fonts::kUiBold, kTextStrong);
        canvas.mark("library.item:" + items[i], row);
    }
    // The detail column starts 16 right of the list. With these constants it is 1250 - 986 - 32 =
    // 232 wide.
    const Box detail{list.right() + 16, list.y + 4, kPanel.right() - list.right() - 32, list.h - 8};
    painter.line(detail.x - 8, list.y, detail.x - 8, list.bottom(), 1, kHairline);
    // With no matches the list shows "No Matches" and the detail column stays empty.
    if (items.empty()) {
        painter.textIn(list, "No Matches", fonts::kTitle, kTextFaint, Align::Centre);
        return;
    }
    // Clamped so the detail column always shows an item. For example, selected 20 with 3 matches
    // describes the third item, even though no row is highlighted.
    const std::string& current =
        items[static_cast<size_t>(std::clamp(selected, 0, static_cast<int>(items.size()) - 1))];
    drawEntryIcon(painter, Box{detail.x, detail.y + 6, 44, 44}, current);
    painter.textIn(Box{detail.x + 56, detail.y + 6, detail.w - 56, 44}, current, fonts::kHeadline, kTextStrong);
    painter.paragraph(Box{detail.x, detail.y + 64, detail.w, 120}, summaryOf(current), fonts::kUi, kText);
}

}  // namespace screens
