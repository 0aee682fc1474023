/*
 * Paints the debugger area below the editor from the "debug" object of the IDE state. A button bar
 * runs along the top: hide, breakpoints, continue or pause, and three step buttons, with the
 * stack-frame text shown while paused. Under it the area splits into a variables pane (42% of the
 * width) and a console pane, each with a footer strip. Buttons, variable rows and the console are
 * marked on the canvas so they can be pointed at by name. Nothing is drawn when the layout gives
 * the area no size.
 */
#include "DebugArea.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Controls.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kVariablesShare = 0.42;
constexpr double kConsoleLine = 16;
constexpr double kVariableRow = 20;
constexpr double kFooterHeight = 24;

struct BarButton {
    const char* name;
    Glyph glyph;
};

void drawBar(ScreenCanvas& canvas, const Box& bar, bool paused, const std::string& frame) {
    const Painter& painter = canvas.painter();
    painter.fill(bar, kBar);
    painter.line(bar.x, bar.y + 0.5, bar.right(), bar.y + 0.5, 1, kSeparator);
    painter.line(bar.x, bar.bottom() - 0.5, bar.right(), bar.bottom() - 0.5, 1, kSeparator);
    const BarButton buttons[]{
        {"debug.hide", Glyph::PanelBottom},
        {"debug.breakpoints", Glyph::Breakpoints},
        {"debug.continue", paused ? Glyph::Continue : Glyph::Pause},
        {"debug.stepOver", Glyph::StepOver},
        {"debug.stepInto", Glyph::StepInto},
        {"debug.stepOut", Glyph::StepOut},
    };
    double x = bar.x + 8;
    for (const BarButton& button : buttons) {
        const Box box{x, bar.y + 2, 26, bar.h - 4};
        const std::string_view name = button.name;
        // The step buttons, all named with the "debug.step" prefix, are faint while running, since
        // stepping only applies when paused.
        const bool stepping = name.starts_with("debug.step");
        // The breakpoints button keeps the breakpoint colour whether paused or not.
        const Colour colour = name == "debug.breakpoints" ? kBreakpoint
                              : stepping && !paused       ? kTextFaint
                                                          : kTextMuted.shaded(0.3);
        drawGlyph(painter, button.glyph, box.centreX(), box.centreY(), 13, colour);
        canvas.mark(button.name, box);
        // Buttons are 26 pixels wide on a 28-pixel pitch, so after the loop x sits just past the
        // last one, where the separator goes.
        x += 28;
    }
    painter.line(x + 4, bar.y + 6, x + 4, bar.bottom() - 6, 1, kHairline);
    // The frame text appears only while paused.
    if (paused) painter.textIn(Box{x + 14, bar.y, bar.right() - x - 24, bar.h}, frame, fonts::kSmall, kText);
}

void drawFooter(const Painter& painter, const Box& footer, const std::string& scope) {
    painter.line(footer.x, footer.y + 0.5, footer.right(), footer.y + 0.5, 1, kHairline);
    painter.textIn(Box{footer.x + 10, footer.y, 110, footer.h}, scope, fonts::kSmall, kTextMuted);
    drawSearchField(painter, Box{footer.right() - 150, footer.y + 3, 140, footer.h - 6}, "", "Filter");
}

void drawVariables(ScreenCanvas& canvas, const Box& pane, const json::json& variables) {
    const Painter& painter = canvas.painter();
    double y = pane.y + 4;
    for (const json::json& variable : variables) {
        const Box row{pane.x, y, pane.w, kVariableRow};
        // Rows stop above the footer strip; variables that do not fit are dropped, not scrolled.
        if (row.bottom() > pane.bottom() - kFooterHeight) break;
        const std::string name = json::text(variable, "name");
        const std::string type = json::text(variable, "type");
        drawGlyph(painter, Glyph::DisclosureClosed, row.x + 12, row.centreY(), 8, kTextFaint);
        const Box badge{row.x + 20, row.centreY() - 7, 14, 14};
        painter.fillRound(badge, 3, kTeal.shaded(-0.3));
        painter.textIn(badge, "L", fonts::kTiny, kTextStrong, Align::Centre);
        double x = row.x + 40;
        x += painter.text(name, x, row.centreY(), fonts::kCodeSmall, kText);
        // name "count", type "Int", value "3" gives "count = (Int) 3". Without a type the
        // parentheses are left out.
        const std::string rest = " = " + (type.empty() ? "" : "(" + type + ") ") + json::text(variable, "value");
        painter.textIn(Box{x, row.y, row.right() - x - 6, row.h}, rest, fonts::kCodeSmall, kTextMuted.shaded(0.2));
        canvas.mark("debug.variable:" + name, row);
        y += kVariableRow;
    }
}

void drawConsole(ScreenCanvas& canvas, const Box& pane, const std::vector<std::string>& lines, bool paused) {
    const Painter& painter = canvas.painter();
    std::vector<std::string> shown = lines;
    // While paused, a debugger prompt is appended as the last console line, so it counts toward
    // the lines kept in view.
    if (paused) shown.emplace_back("(lldb) ");
    const Box text = pane.inset(10, 6);
    // A 200-pixel pane leaves 188 after the inset, then 164 after the footer, so 164 / 16 gives 10
    // lines. A pane too small for any line gives 0 rather than a negative count.
    const size_t fits = static_cast<size_t>(std::max(0.0, (text.h - kFooterHeight) / kConsoleLine));
    // The console keeps its last lines in view, as a terminal does.
    const size_t first = shown.size() > fits ? shown.size() - fits : 0;
    for (size_t i = first; i < shown.size(); ++i) {
        const double y = text.y + kConsoleLine * static_cast<double>(i - first);
        painter.textIn(Box{text.x, y, text.w, kConsoleLine}, shown[i], fonts::kCodeSmall, kText);
    }
    // The marked console region excludes the footer strip.
    canvas.mark("debug.console", Box{pane.x, pane.y, pane.w, pane.h - kFooterHeight});
}

}  // namespace

void paintDebugArea(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout) {
    if (layout.debug.empty()) return;
    const Painter& painter = canvas.painter();
    const json::json& debug = json::at(state, "debug");
    const bool paused = json::flag(debug, "paused");
    const Box area = layout.debug;
    painter.fill(area, kEditor);
    // Without a "frame" key, the frame is built from the state's "title", itself defaulting to
    // "HelloWorld".
    const std::string frame = json::text(
        debug, "frame", json::text(state, "title", "HelloWorld") + "  ›  Thread 1  ›  0 ContentView.body.getter");
    drawBar(canvas, area.row(0, geometry::kDebugBarHeight), paused, frame);

    const Box panes = area.row(geometry::kDebugBarHeight, area.h - geometry::kDebugBarHeight);
    // The variables width is floored to whole pixels: a 1000-pixel area gives 420, and the console
    // takes the remaining 580.
    const Box variables = panes.column(0, std::floor(panes.w * kVariablesShare));
    const Box console{variables.right(), panes.y, panes.w - variables.w, panes.h};
    painter.line(console.x + 0.5, console.y, console.x + 0.5, console.bottom(), 1, kSeparator);
    drawVariables(canvas, variables, json::at(debug, "variables"));
    drawConsole(canvas, console, json::texts(debug, "console"), paused);
    // Footers are drawn last, over the bottom of each pane.
    drawFooter(painter, variables.row(variables.h - kFooterHeight, kFooterHeight), "Auto  ⌄");
    drawFooter(painter, console.row(console.h - kFooterHeight, kFooterHeight), "All Output  ⌄");
}

}  // namespace screens
