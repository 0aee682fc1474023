/*
 * Paints the toolbar strip from the state's "toolbar" object, with every control at a fixed pixel
 * position, then marks each control's box under a "toolbar." name. The scheme name defaults to the
 * project's title, which itself defaults to "HelloWorld". IdeLayout::of gives the strip's box and
 * whether the debug area is open, and that lights the debug toggle. The status pill lays out issue
 * counts from its right edge leftwards, centres the message in the room left, and adds a progress
 * line while a build runs.
 */
#include "Toolbar.h"

#include <algorithm>
#include <string>

#include "Controls.h"
#include "IdeLayout.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

// The toolbar's controls, fixed in place (screen pixels).
constexpr Box kNavigatorToggle{84, 36, 30, 28};
constexpr Box kRun{160, 36, 32, 28};
constexpr Box kStop{194, 36, 32, 28};
constexpr Box kTitle{238, 34, 120, 32};
constexpr Box kScheme{368, 37, 132, 26};
constexpr Box kDevice{500, 37, 126, 26};
constexpr Box kStatus{640, 35, 410, 30};
constexpr Box kLibrary{1206, 36, 30, 28};
constexpr Box kDebugToggle{1246, 36, 30, 28};
constexpr Box kInspectorToggle{1290, 36, 30, 28};

// The toolbar's vertical centre, below the menu bar; the window buttons are placed on it.
constexpr double kCentreY = geometry::kMenuBarHeight + geometry::kToolbarHeight / 2;

void drawSelector(const Painter& painter, const Box& box, Glyph glyph, Colour iconColour, const std::string& name,
                  bool chevron) {
    drawGlyph(painter, glyph, box.x + 11, box.centreY(), 14, iconColour);
    painter.textIn(Box{box.x + 24, box.y, box.w - 38, box.h}, name, fonts::kUi, kText);
    if (chevron) drawGlyph(painter, Glyph::Chevron, box.right() - 8, box.centreY(), 10, kTextMuted);
}

// right moves leftwards past each count drawn, so the next one lands to its left; a zero or
// negative count draws nothing and leaves right as it was. Example: from 1038 with a 14-px number,
// the number starts at 1024, the glyph is centred at 1015 and right ends at 1000.
void drawIssueCount(const Painter& painter, double& right, Glyph glyph, Colour colour, int count) {
    if (count <= 0) return;
    const std::string text = std::to_string(count);
    const double width = painter.textWidth(text, fonts::kUi);
    right -= width;
    painter.text(text, right, kStatus.centreY(), fonts::kUi, kText);
    right -= 16;
    drawGlyph(painter, glyph, right + 7, kStatus.centreY(), 12, colour);
    right -= 8;
}

void drawStatus(const Painter& painter, const nlohmann::json& toolbar, const std::string& scheme) {
    painter.fillRound(kStatus, 7, kRaised.withAlpha(0.7));
    painter.strokeRound(kStatus, 7, 1, kHairline);
    const std::string status = json::text(toolbar, "status", "Ready");
    const double building = json::number(toolbar, "building", 0);
    double right = kStatus.right() - 12;
    // Warnings are placed first, so they end up rightmost, with errors to their left.
    drawIssueCount(painter, right, Glyph::Warning, kIssueWarning, json::integer(toolbar, "warnings"));
    drawIssueCount(painter, right, Glyph::Error, kIssueError, json::integer(toolbar, "errors"));
    // The message box ends 16 px before the leftmost count, so the centred text keeps clear of the
    // counts.
    const Box text{kStatus.x + 12, kStatus.y, right - kStatus.x - 16, kStatus.h};
    painter.textIn(text, scheme + ": " + status, fonts::kUi, kText, Align::Centre);
    // building is a fraction of the track: values above 1 fill it, and 0 or a missing value hides
    // it.
    if (building > 0) {
        const Box track{kStatus.x + 8, kStatus.bottom() - 4, kStatus.w - 16, 2};
        painter.fillRound(track, 1, kHairline);
        painter.fillRound(Box{track.x, track.y, track.w * std::min(building, 1.0), track.h}, 1, kFocus);
    }
}

}  // namespace

void paintToolbar(ScreenCanvas& canvas, const nlohmann::json& state) {
    const Painter& painter = canvas.painter();
    const json::json& toolbar = json::at(state, "toolbar");
    const std::string title = json::text(state, "title", "HelloWorld");
    const std::string scheme = json::text(toolbar, "scheme", title);
    const std::string device = json::text(toolbar, "device", "iPhone 15");
    const bool running = json::flag(toolbar, "running");
    const IdeLayout layout = IdeLayout::of(state);

    painter.fill(layout.toolbar, kToolbar);
    painter.line(0, layout.toolbar.bottom() - 0.5, geometry::kScreenWidth, layout.toolbar.bottom() - 0.5, 1,
                 kSeparator);
    drawWindowButtons(painter, 20, kCentreY);

    drawIconButton(painter, kNavigatorToggle, Glyph::SidebarLeft, false);
    drawIconButton(painter, kRun, Glyph::Play);
    // The stop button's last argument follows the "running" flag.
    drawIconButton(painter, kStop, Glyph::Stop, false, running);

    painter.textIn(kTitle.row(0, 17), title, fonts::kUiBold, kTextStrong);
    painter.textIn(kTitle.row(17, 15), "main", fonts::kSmall, kTextMuted);

    drawSelector(painter, kScheme, Glyph::AppProduct, fileColour("project"), scheme, true);
    drawSelector(painter, kDevice, Glyph::Device, kText, device, false);
    drawStatus(painter, toolbar, scheme);

    // The library button is lit while the library panel is visible.
    drawIconButton(painter, kLibrary, Glyph::Plus, json::flag(json::at(state, "library"), "visible"));
    drawIconButton(painter, kDebugToggle, Glyph::PanelBottom, !layout.debug.empty());
    drawIconButton(painter, kInspectorToggle, Glyph::SidebarRight, false);

    // Marks use the fixed boxes, so every control gets a target whatever the state shows.
    canvas.mark("toolbar.navigatorToggle", kNavigatorToggle);
    canvas.mark("toolbar.run", kRun);
    canvas.mark("toolbar.stop", kStop);
    canvas.mark("toolbar.scheme", kScheme);
    canvas.mark("toolbar.device", kDevice);
    canvas.mark("toolbar.status", kStatus);
    canvas.mark("toolbar.library", kLibrary);
    canvas.mark("toolbar.debugToggle", kDebugToggle);
    canvas.mark("toolbar.inspectorToggle", kInspectorToggle);
}

}  // namespace screens
