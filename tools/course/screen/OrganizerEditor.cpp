/*
 * Paints the archive organizer into `body`: a fixed column of sections on the left, a table of
 * archives in the middle, and a detail column with two buttons on the right. "archives" may hold
 * plain names or {"name", "date", "version"} objects. Without it there is one archive named after
 * the title. The row at "selected" is highlighted, and the detail column shows that archive with
 * the index clamped into range. Archive rows are marked by index and the buttons by name.
 */
#include "OrganizerEditor.h"

#include <algorithm>

#include "Controls.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

// Sidebar and detail widths are fixed, so the table gets body.w - 360.
constexpr double kSidebarWidth = 150;
constexpr double kDetailWidth = 210;
constexpr double kRowHeight = 26;
constexpr const char* kSections[]{"Archives", "Crashes", "Energy", "Hang Rate", "Disk Writes", "Launches", "Memory"};

struct Archive {
    std::string name, date, version;
};

// A string entry gets the fixed date and version. An object entry falls back to the title and the
// same fixed values for any missing key. An entry of any other type gets the title.
Archive archiveOf(const json::json& entry, const std::string& title) {
    if (entry.is_string()) return {entry.get<std::string>(), "Today, 10:24", "1.0 (1)"};
    return {json::text(entry, "name", title), json::text(entry, "date", "Today, 10:24"),
            json::text(entry, "version", "1.0 (1)")};
}

void drawSidebar(const Painter& painter, const Box& side) {
    painter.fill(side, kWindow);
    painter.line(side.right() - 0.5, side.y, side.right() - 0.5, side.bottom(), 1, kSeparator);
    double y = side.y + 10;
    for (const char* section : kSections) {
        const Box row{side.x + 6, y, side.w - 12, 22};
        // The test only holds for the first row, so "Archives" is always highlighted whatever the
        // state says.
        if (y == side.y + 10) painter.fillRound(row, 5, kAccent);
        painter.textIn(row.inset(10, 0), section, fonts::kUi, kText);
        y += 24;
    }
}

}  // namespace

void paintOrganizer(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body, const std::string& title) {
    const Painter& painter = canvas.painter();
    painter.fill(body, kEditor);
    drawSidebar(painter, body.column(0, kSidebarWidth));
    const Box detail{body.right() - kDetailWidth, body.y, kDetailWidth, body.h};
    const Box list{body.x + kSidebarWidth, body.y, body.w - kSidebarWidth - kDetailWidth, body.h};

    const Box header = list.row(0, 46);
    drawGlyph(painter, Glyph::AppProduct, header.x + 26, header.centreY(), 26, fileColour("app"));
    painter.textIn(Box{header.x + 48, header.y, header.w - 60, header.h}, title, fonts::kTitle, kTextStrong);
    const Box columns = list.row(46, 24);
    painter.fill(columns, kBar);
    // Name and date take 40% and 35% of the table width, and version gets the rest less 12. For a
    // width of 600: name 240, date 210, version at x 462 and 138 wide.
    const double nameWidth = list.w * 0.4;
    const double dateWidth = list.w * 0.35;
    painter.textIn(columns.column(12, nameWidth), "Name", fonts::kSmallBold, kTextMuted);
    painter.textIn(columns.column(12 + nameWidth, dateWidth), "Creation Date", fonts::kSmallBold, kTextMuted);
    painter.textIn(columns.column(12 + nameWidth + dateWidth, list.w - nameWidth - dateWidth - 12), "Version",
                   fonts::kSmallBold, kTextMuted);

    const json::json& archives = json::at(editor, "archives");
    const nlohmann::json entries = archives.is_array() ? archives : nlohmann::json::array({title});
    const int selected = json::integer(editor, "selected", 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        const Archive archive = archiveOf(entries[i], title);
        // Rows start at 70, below the 46 header and the 24 column bar.
        const Box row = list.row(70 + kRowHeight * static_cast<double>(i), kRowHeight);
        // Archives whose row would cross the body's bottom are neither drawn nor marked.
        if (row.bottom() > list.bottom()) break;
        // The selected row gets the accent colour. Other odd rows get a faint tint for striping.
        if (static_cast<int>(i) == selected)
            painter.fill(row, kAccent);
        else if (i % 2 == 1)
            painter.fill(row, rgb(0xffffff, 0.03));
        painter.textIn(row.column(12, nameWidth - 12), archive.name, fonts::kUi, kText);
        painter.textIn(row.column(12 + nameWidth, dateWidth), archive.date, fonts::kUi, kText);
        painter.textIn(row.column(12 + nameWidth + dateWidth, list.w - nameWidth - dateWidth - 12), archive.version,
                       fonts::kUi, kText);
        // Marked by index, so two archives with the same name stay separate marks.
        canvas.mark("organizer.archive:" + std::to_string(i), row);
    }

    painter.fill(detail, kWindow);
    painter.line(detail.x + 0.5, detail.y, detail.x + 0.5, detail.bottom(), 1, kSeparator);
    const Box distribute{detail.x + 20, detail.y + 20, detail.w - 40, 28};
    const Box validate{detail.x + 20, detail.y + 56, detail.w - 40, 28};
    drawButton(painter, distribute, "Distribute App", ButtonStyle::Default);
    drawButton(painter, validate, "Validate App");
    canvas.mark("organizer.distribute", distribute);
    canvas.mark("organizer.validate", validate);
    // Clamped so some archive is always described. An empty "archives" array falls back to one
    // built from the title.
    const Archive current = archiveOf(
        entries.empty() ? nlohmann::json(title)
                        : entries[static_cast<size_t>(std::clamp(selected, 0, static_cast<int>(entries.size()) - 1))],
        title);
    double y = detail.y + 104;
    // Each label sits above its value, and the pairs are 42 apart. The identifier is built from
    // the title exactly as given.
    for (const auto& [label, value] : {std::pair<const char*, std::string>{"Version", current.version},
                                       {"Identifier", "com.example." + title},
                                       {"Type", "iOS App Archive"},
                                       {"Created", current.date}}) {
        painter.textIn(Box{detail.x + 20, y, detail.w - 40, 16}, label, fonts::kSmallBold, kTextMuted);
        painter.textIn(Box{detail.x + 20, y + 16, detail.w - 40, 18}, value, fonts::kUi, kText);
        y += 42;
    }
}

}  // namespace screens
