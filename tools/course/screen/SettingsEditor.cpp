/*
 * Paints the project settings page: a sidebar with the project and one selected target, a row of
 * tabs, and a centred form of fields for the chosen tab, clipped to the main area. Fields come
 * from the editor's "fields" when it is an array. Otherwise they come from defaults chosen by tab;
 * every tab but Signing & Capabilities gets the General set. Each sidebar row, each tab that fits
 * and each field control is marked on the canvas under a "settings." name, so lessons can aim at
 * it.
 */
#include "SettingsEditor.h"

#include <algorithm>
#include <vector>

#include "Controls.h"
#include "FormField.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kSidebarWidth = 170;
constexpr double kTabsHeight = 34;
constexpr double kFieldHeight = 28;
constexpr double kLabelWidth = 190;
constexpr double kFormWidth = 520;

// Fixed tab order; drawTabs lays the tabs out left to right in this order.
const std::vector<std::string> kTabs{"General",        "Signing & Capabilities", "Resource Tags", "Info",
                                     "Build Settings", "Build Phases",           "Build Rules"};

/// The fields a new project shows on a tab, when the screen names none.
nlohmann::json defaultFields(const std::string& tab, const std::string& title) {
    // The title is used as given, with no change to spaces or case: "Notes" gives
    // "com.example.Notes".
    const std::string bundle = "com.example." + title;
    // Only this tab has defaults of its own; any other name, including unknown ones, gets the
    // fields below.
    if (tab == "Signing & Capabilities")
        return {{{"section", "Signing"},
                 {
                     "label",
                     "",
                 },
                 {"value", true},
                 {"text", "Automatically manage signing"}},
                {{"label", "Team"}, {"value", "None"}, {"kind", "popup"}},
                {{"label", "Bundle Identifier"}, {"value", bundle}},
                {{"label", "Signing Certificate"}, {"value", "Development"}, {"kind", "static"}}};
    return {{{"section", "Supported Destinations"},
             {"label", "Destination"},
             {"value", "iPhone, iPad"},
             {"kind", "static"}},
            {{"section", "Minimum Deployments"}, {"label", "iOS"}, {"value", "17.0"}, {"kind", "popup"}},
            {{"section", "Identity"}, {"label", "Display Name"}, {"value", ""}, {"placeholder", "Display Name"}},
            {{"label", "Bundle Identifier"}, {"value", bundle}},
            {{"label", "Version"}, {"value", "1.0"}},
            {{"label", "Build"}, {"value", "1"}}};
}

void drawSidebar(ScreenCanvas& canvas, const Box& side, const std::string& title, const std::string& target) {
    const Painter& painter = canvas.painter();
    painter.fill(side, kWindow);
    painter.line(side.right() - 0.5, side.y, side.right() - 0.5, side.bottom(), 1, kSeparator);
    painter.textIn(Box{side.x + 12, side.y + 8, side.w, 20}, "PROJECT", fonts::kSmallBold, kTextMuted);
    const Box project{side.x + 6, side.y + 28, side.w - 12, 22};
    // The project row and the target row are each 22 pixels high, at 28 and 80 pixels down. The
    // target row is always filled as selected and is marked as "settings.target:" plus the
    // target's name.
    drawGlyph(painter, Glyph::Project, project.x + 14, project.centreY(), 14, fileColour("project"));
    painter.textIn(Box{project.x + 28, project.y, project.w - 30, project.h}, title, fonts::kUi, kText);
    canvas.mark("settings.project", project);
    painter.textIn(Box{side.x + 12, side.y + 60, side.w, 20}, "TARGETS", fonts::kSmallBold, kTextMuted);
    const Box row{side.x + 6, side.y + 80, side.w - 12, 22};
    painter.fillRound(row, 5, kAccent);
    drawGlyph(painter, Glyph::AppProduct, row.x + 14, row.centreY(), 14, rgb(0xffffff));
    painter.textIn(Box{row.x + 28, row.y, row.w - 30, row.h}, target, fonts::kUi, kTextStrong);
    canvas.mark("settings.target:" + target, row);
}

void drawTabs(ScreenCanvas& canvas, const Box& bar, const std::string& selected) {
    const Painter& painter = canvas.painter();
    painter.line(bar.x, bar.bottom() - 0.5, bar.right(), bar.bottom() - 0.5, 1, kSeparator);
    double x = bar.x + 14;
    for (const std::string& tab : kTabs) {
        // Each tab is as wide as its text plus 18 pixels, with 4 pixels between tabs. For example,
        // text 60 wide makes a 78-wide tab and moves the next one 82 along.
        const double width = painter.textWidth(tab, fonts::kUi) + 18;
        const Box box{x, bar.y + 6, width, bar.h - 12};
        // The first tab that would cross the bar's right edge stops the loop. That tab and all
        // later ones are neither drawn nor marked, so find returns an empty box for them.
        if (box.right() > bar.right()) break;
        const bool active = tab == selected;
        if (active) painter.fillRound(box, 5, kRaisedHigh);
        painter.textIn(box, tab, fonts::kUi, active ? kTextStrong : kText, Align::Centre);
        canvas.mark("settings.tab:" + tab, box);
        x += width + 4;
    }
}

}  // namespace

void paintProjectSettings(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body,
                          const std::string& title) {
    const Painter& painter = canvas.painter();
    painter.fill(body, kEditor);
    // The target defaults to the project title and the tab to General.
    const std::string target = json::text(editor, "target", title);
    const std::string tab = json::text(editor, "tab", "General");
    drawSidebar(canvas, body.column(0, kSidebarWidth), title, target);
    const Box main{body.x + kSidebarWidth, body.y, body.w - kSidebarWidth, body.h};
    drawTabs(canvas, main.row(0, kTabsHeight), tab);

    const json::json& given = json::at(editor, "fields");
    const nlohmann::json fields = given.is_array() ? given : defaultFields(tab, title);
    // The form is at most 520 wide and keeps at least 20 pixels from the left edge. In a 400-wide
    // main area it is 360 wide and starts 20 in; in an 800-wide one it is 520 wide and starts 140
    // in, centred.
    const double formWidth = std::min(kFormWidth, main.w - 40);
    const double left = main.x + std::max(20.0, (main.w - formWidth) / 2);
    double y = main.y + kTabsHeight + 12;
    // The scope saves the cairo state before the clip and restores it when the function returns,
    // so the clip does not reach later painters. It has to be created before clip is called.
    auto scope = painter.scope();
    painter.clip(main);
    // Fields are not checked against the bottom: any past it are clipped from view but are still
    // passed to mark.
    for (const json::json& field : fields) {
        const std::string section = json::text(field, "section");
        if (!section.empty()) {
            // A section header takes 32 pixels before its field, and each field then advances y by
            // 34 (28 high plus a 6 gap).
            drawSectionHeader(painter, Box{left - 10, y, formWidth + 20, 26}, section);
            y += 32;
        }
        const Box control = drawFormField(painter, Box{left, y, formWidth, kFieldHeight}, kLabelWidth, field);
        const std::string label = json::text(field, "label");
        // A field with an empty label is named by its "text" instead, for example
        // "settings.field:Automatically manage signing".
        canvas.mark("settings.field:" + (label.empty() ? json::text(field, "text") : label), control);
        y += kFieldHeight + 6;
    }
}

}  // namespace screens
