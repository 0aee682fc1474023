/*
 * Entry points of the screen painter. paintScreen picks a window painter by the state's "window"
 * key, then layers the overlay painters in a fixed back-to-front order on a 1334 x 750 image. It
 * returns the image together with every element the painters marked. paintShape and mergeScreens
 * pass straight through to the shape drawer and to a JSON merge patch.
 */
#include "Screens.h"

#include "Alert.h"
#include "CairoImage.h"
#include "DebugArea.h"
#include "Desktop.h"
#include "Dialog.h"
#include "Editor.h"
#include "Highlight.h"
#include "IdeLayout.h"
#include "Inspector.h"
#include "Json.h"
#include "Library.h"
#include "MenuBar.h"
#include "Navigator.h"
#include "Painter.h"
#include "Palette.h"
#include "ScreenCanvas.h"
#include "Shapes.h"
#include "Simulator.h"
#include "Toolbar.h"

namespace screens {

namespace {

void paintProjectWindow(ScreenCanvas& canvas, const nlohmann::json& state) {
    // The layout is worked out once from the state and handed to every panel, so they all place
    // themselves against the same geometry.
    const IdeLayout layout = IdeLayout::of(state);
    canvas.painter().fill(geometry::kScreen, palette::kDesk);
    paintToolbar(canvas, state);
    paintNavigator(canvas, state, layout);
    paintEditor(canvas, state, layout);
    paintPreviewCanvas(canvas, state, layout);
    paintDebugArea(canvas, state, layout);
    paintInspector(canvas, state, layout);
    // Editor overlays are painted after every panel, so they are drawn over them.
    paintEditorOverlays(canvas, state, layout);
}

void paintWelcomeWindow(ScreenCanvas& canvas, const nlohmann::json& state) {
    paintDesktop(canvas, state);
    paintWelcome(canvas, state);
}

struct WindowKind {
    const char* name;
    void (*paint)(ScreenCanvas&, const nlohmann::json&);
};

constexpr WindowKind kWindows[]{
    {"ide", paintProjectWindow},
    {"welcome", paintWelcomeWindow},
    {"desktop", paintDesktop},
};

// An unknown window name falls back to the first entry, the project window, rather than failing.
const WindowKind& windowKind(const std::string& name) {
    for (const WindowKind& kind : kWindows)
        if (name == kind.name) return kind;
    return kWindows[0];
}

}  // namespace

PaintedScreen paintScreen(const nlohmann::json& state) {
    CairoImage image(kScreenWidth, kScreenHeight);
    Painter painter(image.cr());
    ScreenCanvas canvas(painter);

    // Back to front: the window, the floating windows and panels over it, the menu bar, an
    // open menu, and the rings that point at the target.
    windowKind(json::text(state, "window", "ide")).paint(canvas, state);
    paintSimulator(canvas, state);
    paintLibrary(canvas, state);
    paintDialog(canvas, state);
    paintAlert(canvas, state);
    paintMenuBar(canvas, state);
    paintOpenMenu(canvas, state);
    paintHighlights(canvas, state);
    // The element map is moved out of the canvas, which goes out of scope here anyway.
    return PaintedScreen{image.toImage(), canvas.takeElements()};
}

engine::Image paintShape(const nlohmann::json& shape) { return drawShape(shape); }

nlohmann::json mergeScreens(const nlohmann::json& base, const nlohmann::json& patch) {
    nlohmann::json merged = base;
    // merge_patch follows RFC 7386: a null in the patch removes that key, objects merge
    // recursively, and any other value, arrays included, replaces the old one whole.
    merged.merge_patch(patch);
    return merged;
}

}  // namespace screens
