/*
 * Paints the desktop backdrop and the start-up welcome window onto a ScreenCanvas from a JSON
 * state. paintDesktop draws the wallpaper, then centres a dock along the bottom of the screen with
 * one icon slot per name in "dock" (a default list when absent). It marks each slot as
 * "dock.<name>" so later passes can find it. paintWelcome draws a window split into a left pane
 * (icon, title, version, three action rows) and a right pane listing "recent" projects, and marks
 * the actions and recent rows. Helpers that only draw take the Painter; only those that mark
 * regions take the canvas.
 */
#include "Desktop.h"

#include <string>
#include <vector>

#include "Alert.h"
#include "Controls.h"
#include "IdeLayout.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

// kDockIcon is the side of each square dock icon, and kDockGap is the space between icons and
// before the first and after the last.
constexpr double kDockIcon = 52;
constexpr double kDockGap = 10;
// kWelcome is the welcome window's box; its right pane begins kWelcomeLeft pixels in from its left
// edge.
constexpr Box kWelcome{267, 140, 800, 460};
constexpr double kWelcomeLeft = 500;

struct DockIcon {
    std::string_view name;
    Glyph glyph;
    Colour colour;
};

// Looked up by exact name, and the first match wins; names not listed here are drawn as a grey
// letter tile.
constexpr DockIcon kDockIcons[]{
    {"Finder", Glyph::Person, rgb(0x3d9bf0)},    {"Safari", Glyph::Globe, rgb(0x1a8cff)},
    {"Simulator", Glyph::Device, rgb(0x5a5f6a)}, {"Terminal", Glyph::Chevron, rgb(0x202024)},
    {"Settings", Glyph::Gear, rgb(0x8e8e93)},    {"Mail", Glyph::Document, rgb(0x2f8af5)},
    {"Photos", Glyph::Photo, rgb(0xf6a623)},     {"Music", Glyph::Heart, rgb(0xfa3c5a)},
    {"Notes", Glyph::Document, rgb(0xf7c948)},   {"Trash", Glyph::Trash, rgb(0x9a9aa0)},
};

// Picks one of three looks: one special name goes to drawToolIcon, table names get a gradient tile
// in two shades of their colour with a white glyph, and any other name gets a grey tile showing
// its first character. The corner radius is 22% of the box width, and the glyph is 55% of it.
void drawDockIcon(const Painter& painter, const Box& box, const std::string& name) {
    if (name == "Xcode") {
        drawToolIcon(painter, box);
        return;
    }
    for (const DockIcon& icon : kDockIcons) {
        if (icon.name != name) continue;
        painter.fillGradient(box, box.w * 0.22, icon.colour.shaded(0.15), icon.colour.shaded(-0.12));
        drawGlyph(painter, icon.glyph, box.centreX(), box.centreY(), box.w * 0.55, rgb(0xffffff));
        return;
    }
    painter.fillGradient(box, box.w * 0.22, rgb(0x8a8f9a), rgb(0x5a5f6a));
    painter.textIn(box, name.substr(0, 1), Font{box.w * 0.45, true}, rgb(0xffffff), Align::Centre);
}

// Fills the whole screen with the gradient first, then paints three translucent circles over it;
// reordering these would hide the circles.
void drawWallpaper(const Painter& painter) {
    const Box screen = geometry::kScreen;
    painter.fillGradient(screen, 0, rgb(0x1d2b5a), rgb(0x4a2a6a));
    painter.fillCircle(260, 760, 520, rgb(0x2f7cf6, 0.22));
    painter.fillCircle(1180, 120, 420, rgb(0xf56b9a, 0.16));
    painter.fillCircle(760, 420, 260, rgb(0x7af0ff, 0.07));
}

// Draws a rounded row with a 28-pixel icon square 10 pixels in and vertically centred, and the
// title from 50 pixels in. It marks the whole row under `name` so it can be highlighted.
void drawAction(ScreenCanvas& canvas, const Box& row, Glyph glyph, const std::string& title, const std::string& name) {
    const Painter& painter = canvas.painter();
    painter.fillRound(row, 8, kRaised.withAlpha(0.6));
    const Box icon{row.x + 10, row.centreY() - 14, 28, 28};
    painter.fillRound(icon, 6, kRaisedHigh);
    drawGlyph(painter, glyph, icon.centreX(), icon.centreY(), 16, kText);
    painter.textIn(Box{row.x + 50, row.y, row.w - 60, row.h}, title, fonts::kUiBold, kText);
    canvas.mark(name, row);
}

}  // namespace

void paintDesktop(ScreenCanvas& canvas, const nlohmann::json& state) {
    const Painter& painter = canvas.painter();
    drawWallpaper(painter);
    // If the state has no "dock", this default list of seven names is used.
    const std::vector<std::string> apps =
        json::texts(state, "dock", {"Finder", "Safari", "Xcode", "Simulator", "Terminal", "Settings", "Trash"});
    // Width is one icon plus one gap per app, plus a trailing gap; seven apps give 7 × 62 + 10 =
    // 444.
    const double width = static_cast<double>(apps.size()) * (kDockIcon + kDockGap) + kDockGap;
    // The dock is centred horizontally, and its height of icon + 16 leaves 8 pixels above and
    // below each icon.
    const Box dock{geometry::kScreenWidth / 2 - width / 2, geometry::kScreenHeight - kDockIcon - 22, width,
                   kDockIcon + 16};
    painter.fillRound(dock, 18, rgb(0xffffff, 0.18));
    painter.strokeRound(dock, 18, 1, rgb(0xffffff, 0.25));
    for (size_t i = 0; i < apps.size(); ++i) {
        // Icon i sits at dock.x + 10 + 62·i, so the first is at +10 and the second at +72.
        const Box icon{dock.x + kDockGap + (kDockIcon + kDockGap) * static_cast<double>(i), dock.y + 8, kDockIcon,
                       kDockIcon};
        drawDockIcon(painter, icon, apps[i]);
        canvas.mark("dock." + apps[i], icon);
    }
}

void paintWelcome(ScreenCanvas& canvas, const nlohmann::json& state) {
    const Painter& painter = canvas.painter();
    // The shadow and the fill come first, then the right pane is filled inside a clip to the
    // rounded window so its outer corners stay rounded. The clip lasts only for the braced scope.
    painter.shadow(kWelcome, 12, 26);
    painter.fillRound(kWelcome, 12, kWindow);
    {
        auto scope = painter.scope();
        painter.clipRound(kWelcome, 12);
        painter.fill(Box{kWelcome.x + kWelcomeLeft, kWelcome.y, kWelcome.w - kWelcomeLeft, kWelcome.h}, kToolbar);
    }
    // The border is stroked after both panes so it lies on top of the right pane's fill.
    painter.strokeRound(kWelcome, 12, 1, kHairline.withAlpha(0.16));
    drawWindowButtons(painter, kWelcome.x + 20, kWelcome.y + 18);

    const Box left{kWelcome.x, kWelcome.y, kWelcomeLeft, kWelcome.h};
    drawToolIcon(painter, Box{left.centreX() - 54, left.y + 44, 108, 108});
    painter.textIn(Box{left.x, left.y + 166, left.w, 36}, "Welcome to Xcode", Font{28, true}, kTextStrong,
                   Align::Centre);
    painter.textIn(Box{left.x, left.y + 202, left.w, 20}, json::text(state, "version", "Version 15.0"), fonts::kUi,
                   kTextMuted, Align::Centre);
    const double actionX = left.x + 90;
    // The action rows are 46 high and 52 apart (at 246, 298, 350), inset 90 on each side, which
    // makes them 500 − 180 = 320 wide.
    drawAction(canvas, Box{actionX, left.y + 246, left.w - 180, 46}, Glyph::Plus, "Create New Project…", "welcome.new");
    drawAction(canvas, Box{actionX, left.y + 298, left.w - 180, 46}, Glyph::Branch, "Clone Git Repository…",
               "welcome.clone");
    drawAction(canvas, Box{actionX, left.y + 350, left.w - 180, 46}, Glyph::Folder, "Open Existing Project…",
               "welcome.open");
    drawCheckbox(painter, left.x + 24, left.bottom() - 22, true, "Show this window when Xcode launches");

    // The right pane is inset 12 at the top and bottom, which gives a height of 436.
    const Box right{kWelcome.x + kWelcomeLeft, kWelcome.y + 12, kWelcome.w - kWelcomeLeft, kWelcome.h - 24};
    const std::vector<std::string> recent = json::texts(state, "recent");
    // With no recent projects only the placeholder is drawn, and the loop below does nothing.
    if (recent.empty()) painter.textIn(right, "No Recent Projects", fonts::kTitle, kTextFaint, Align::Centre);
    for (size_t i = 0; i < recent.size(); ++i) {
        // The rows are 50 apart and 46 high, and listing stops once a row would pass the pane's
        // bottom. Row i ends at 206 + 50i against 588, so at most 8 rows (i = 0..7) are shown.
        const Box row{right.x + 10, right.y + 8 + 50 * static_cast<double>(i), right.w - 20, 46};
        if (row.bottom() > right.bottom()) break;
        // The first row is drawn as selected, with an accent fill and a brighter subtitle.
        if (i == 0) painter.fillRound(row, 7, kAccent);
        drawGlyph(painter, Glyph::Project, row.x + 22, row.centreY(), 26, fileColour("project"));
        painter.textIn(Box{row.x + 44, row.y + 5, row.w - 50, 18}, recent[i], fonts::kUiBold, kTextStrong);
        painter.textIn(Box{row.x + 44, row.y + 23, row.w - 50, 16}, "~/Developer/" + recent[i], fonts::kSmall,
                       i == 0 ? kTextStrong.withAlpha(0.8) : kTextMuted);
        // Recent rows are marked by index, not by project name.
        canvas.mark("welcome.recent:" + std::to_string(i), row);
    }
}

}  // namespace screens
