/*
 * Computes the fixed panel boxes of the project window from the "visible" flags in a state
 * description. The navigator and inspector default to shown, the debug area and canvas to hidden,
 * and a hidden panel keeps its default Box.
 */
#include "IdeLayout.h"

#include "Json.h"

namespace screens {

using namespace geometry;

IdeLayout IdeLayout::of(const nlohmann::json& state) {
    const bool navigator = json::flag(json::at(state, "navigator"), "visible", true);
    const bool inspector = json::flag(json::at(state, "inspector"), "visible", true);
    const bool debug = json::flag(json::at(state, "debug"), "visible", false);
    const bool canvas = json::flag(json::at(state, "canvas"), "visible", false);

    IdeLayout layout;
    const double bodyTop = kMenuBarHeight + kToolbarHeight;
    const double bodyHeight = kScreenHeight - bodyTop;
    layout.toolbar = {0, kMenuBarHeight, kScreenWidth, kToolbarHeight};
    const double left = navigator ? kNavigatorWidth : 0;
    const double right = inspector ? kScreenWidth - kInspectorWidth : kScreenWidth;
    if (navigator) layout.navigator = {0, bodyTop, kNavigatorWidth, bodyHeight};
    if (inspector) layout.inspector = {right, bodyTop, kInspectorWidth, bodyHeight};

    const double debugHeight = debug ? kDebugHeight : 0;
    if (debug) layout.debug = {left, kScreenHeight - kDebugHeight, right - left, kDebugHeight};
    // With the default flags the editor spans x 250 to 1064 (width 814) from y 76 with height 674;
    // a shown debug area takes 220 off its bottom.
    layout.editor = {left, bodyTop, right - left, bodyHeight - debugHeight};
    layout.editorTabs = layout.editor.row(0, kTabBarHeight);
    layout.jumpBar = layout.editor.row(kTabBarHeight, kJumpBarHeight);
    const double bodyY = kTabBarHeight + kJumpBarHeight;
    layout.editorBody = layout.editor.row(bodyY, layout.editor.h - bodyY);
    if (canvas) {
        layout.canvas = {right - kCanvasWidth, layout.editorBody.y, kCanvasWidth, layout.editorBody.h};
        // The canvas sits against the editor's right edge and takes 400 from the body's width,
        // which leaves 414 at the default editor width.
        layout.editorBody.w -= kCanvasWidth;
    }
    return layout;
}

}  // namespace screens
