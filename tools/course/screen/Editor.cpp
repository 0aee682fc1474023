/*
 * Paints the editor area: the tab bar, the jump bar and a body painted by one of five mode
 * painters chosen from "editor.mode". A Mode table ties each mode name to its painter and to the
 * file the tab shows by default. paintEditor resolves the mode, the title and the file once, then
 * calls drawTabs, drawJumpBar and the mode's painter in that order. paintEditorOverlays is a
 * separate entry that draws the code completion over the body only for the code painter.
 * defaultCode supplies the starting source as one string per line.
 */
#include "Editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CodeEditor.h"
#include "Controls.h"
#include "Json.h"
#include "OrganizerEditor.h"
#include "Palette.h"
#include "PropertyListEditor.h"
#include "SettingsEditor.h"
#include "StoryboardEditor.h"

namespace screens {

using namespace palette;

namespace {

/// The editor's modes: what paints the body, and the file the tab shows when "file" is absent.
struct Mode {
    const char* name;
    void (*paint)(ScreenCanvas&, const nlohmann::json& editor, const Box& body, const std::string& title);
    const char* defaultFile;
};

// Settings and organizer have no default file, so their tab shows the project title and their jump
// bar has no file crumb.
constexpr Mode kModes[]{
    {"code", paintCodeEditor, "ContentView.swift"}, {"storyboard", paintStoryboard, "Main.storyboard"},
    {"settings", paintProjectSettings, ""},         {"organizer", paintOrganizer, ""},
    {"plist", paintPropertyList, "Info.plist"},
};

// An unknown or missing mode name falls back to the first entry, code.
const Mode& modeNamed(const std::string& name) {
    for (const Mode& mode : kModes)
        if (name == mode.name) return mode;
    return kModes[0];
}

constexpr double kTabMinWidth = 130;
constexpr double kTabMaxWidth = 220;

void drawTabs(ScreenCanvas& canvas, const Box& bar, const std::vector<std::string>& tabs, const std::string& file) {
    const Painter& painter = canvas.painter();
    painter.fill(bar, kToolbar.shaded(-0.12));
    painter.line(bar.x, bar.bottom() - 0.5, bar.right(), bar.bottom() - 0.5, 1, kSeparator);
    double x = bar.x;
    for (const std::string& tab : tabs) {
        // A tab is its text width plus 64 (the glyph sits at 34, the text at 46), clamped to
        // 130..220; a 40-pixel name gives 104, which becomes 130.
        const double width = std::clamp(painter.textWidth(tab, fonts::kUi) + 64, kTabMinWidth, kTabMaxWidth);
        const Box box{x, bar.y, width, bar.h};
        // The active tab is an exact string match with `file`, and only it gets the lighter fill
        // and the small X drawn at its left.
        const bool active = tab == file;
        if (active) painter.fill(box, kToolbar.shaded(0.05));
        painter.line(box.right() - 0.5, box.y + 5, box.right() - 0.5, box.bottom() - 5, 1, kSeparator);
        const std::string kind(kindOfFile(tab));
        drawGlyph(painter, fileGlyph(kind), box.x + 34, box.centreY(), 13, fileColour(kind));
        painter.textIn(Box{box.x + 46, box.y, box.w - 56, box.h}, tab, fonts::kUi, active ? kTextStrong : kTextMuted);
        if (active) {
            painter.line(box.x + 10, box.centreY() - 3.5, box.x + 17, box.centreY() + 3.5, 1.2, kTextMuted);
            painter.line(box.x + 17, box.centreY() - 3.5, box.x + 10, box.centreY() + 3.5, 1.2, kTextMuted);
        }
        canvas.mark("editor.tab:" + tab, box);
        x += width;
    }
}

void drawJumpBar(const Painter& painter, const Box& bar, const std::string& title, const std::string& file,
                 std::string_view mode) {
    painter.fill(bar, kBar);
    painter.line(bar.x, bar.bottom() - 0.5, bar.right(), bar.bottom() - 0.5, 1, kSeparator);
    drawGlyph(painter, Glyph::Grid, bar.x + 14, bar.centreY(), 11, kTextMuted);
    painter.polyline({{bar.x + 34, bar.centreY() - 4}, {bar.x + 30, bar.centreY()}, {bar.x + 34, bar.centreY() + 4}},
                     1.3, kTextMuted);
    painter.polyline({{bar.x + 46, bar.centreY() - 4}, {bar.x + 50, bar.centreY()}, {bar.x + 46, bar.centreY() + 4}},
                     1.3, kTextFaint);
    struct Crumb {
        std::string text;
        std::string kind;
    };
    // The crumbs are the project, then the folder (both showing the title), then the file, then
    // "No Selection" in code mode. Settings mode keeps only the project crumb. Code mode with
    // ContentView.swift gives title › title › ContentView.swift › No Selection.
    std::vector<Crumb> crumbs{{title, "project"}, {title, "folder"}};
    if (mode == "settings") crumbs.resize(1);
    if (!file.empty() && mode != "settings") crumbs.push_back({file, std::string(kindOfFile(file))});
    crumbs.push_back({mode == "code" ? "No Selection" : "", ""});
    double x = bar.x + 62;
    for (size_t i = 0; i < crumbs.size(); ++i) {
        const Crumb& crumb = crumbs[i];
        // Empty crumbs, such as the trailing one outside code mode, are skipped along with their
        // chevron.
        if (crumb.text.empty()) continue;
        if (i > 0) {
            drawGlyph(painter, Glyph::Chevron, x + 5, bar.centreY(), 9, kTextFaint);
            x += 14;
        }
        // A crumb with no kind, like "No Selection", is drawn without a glyph.
        if (!crumb.kind.empty()) {
            drawGlyph(painter, fileGlyph(crumb.kind), x + 7, bar.centreY(), 12, fileColour(crumb.kind));
            x += 17;
        }
        // The text call's return value is used as the crumb's width, and 4 more pixels are added
        // before the next crumb.
        x += painter.text(crumb.text, x, bar.centreY(), fonts::kSmall, kText) + 4;
    }
}

}  // namespace

// Each element is one line of source without a newline character.
std::vector<std::string> defaultCode() {
    return {
        "//",
        "//  ContentView.swift",
        "//  HelloWorld",
        "//",
        "",
        "import SwiftUI",
        "",
        "struct ContentView: View {",
        "    var body: some View {",
        "        VStack {",
        "            Image(systemName: \"globe\")",
        "                .imageScale(.large)",
        "                .foregroundStyle(.tint)",
        "            Text(\"Hello, world!\")",
        "        }",
        "        .padding()",
        "    }",
        "}",
        "",
        "#Preview {",
        "    ContentView()",
        "}",
    };
}

void paintEditorOverlays(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout) {
    const json::json& editor = json::at(state, "editor");
    // Compares painter pointers, so any mode name that falls back to code, including an unknown
    // one, also gets the completion list.
    if (modeNamed(json::text(editor, "mode", "code")).paint == paintCodeEditor)
        paintCodeCompletion(canvas, editor, layout.editorBody);
}

void paintEditor(ScreenCanvas& canvas, const nlohmann::json& state, const IdeLayout& layout) {
    const json::json& editor = json::at(state, "editor");
    const Mode& mode = modeNamed(json::text(editor, "mode", "code"));
    const std::string title = json::text(state, "title", "HelloWorld");
    // Without "file", the mode's default file is used. The tabs default to that one file, or to
    // the title when the file is empty. The title also serves as the active tab in that case, so
    // the single default tab is the active one.
    const std::string file = json::text(editor, "file", mode.defaultFile);
    const std::vector<std::string> tabs =
        json::texts(editor, "tabs", file.empty() ? std::vector<std::string>{title} : std::vector<std::string>{file});
    drawTabs(canvas, layout.editorTabs, tabs, file.empty() ? title : file);
    drawJumpBar(canvas.painter(), layout.jumpBar, title, file, mode.name);
    mode.paint(canvas, editor, layout.editorBody, title);
}

}  // namespace screens
