#pragma once
// Where the panels of the project window sit. The geometry is fixed so that an element lands
// in the same place in every step; a hidden panel gives its room to the editor.

#include <nlohmann/json.hpp>

#include "Box.h"

namespace screens {

namespace geometry {

inline constexpr double kScreenWidth = 1334;
inline constexpr double kScreenHeight = 750;
inline constexpr double kMenuBarHeight = 24;
inline constexpr double kToolbarHeight = 52;
inline constexpr double kNavigatorWidth = 250;
inline constexpr double kInspectorWidth = 270;
inline constexpr double kTabBarHeight = 28;  // editor tabs, navigator and inspector tabs
inline constexpr double kJumpBarHeight = 24;
inline constexpr double kDebugHeight = 220;
inline constexpr double kDebugBarHeight = 26;
inline constexpr double kCanvasWidth = 400;
inline constexpr double kFilterBarHeight = 30;  // the bottom of the navigator
inline constexpr double kRowHeight = 22;        // navigator and outline rows
inline constexpr double kCodeLineHeight = 18;
inline constexpr double kGutterWidth = 54;

inline constexpr Box kScreen{0, 0, kScreenWidth, kScreenHeight};
inline constexpr Box kMenuBar{0, 0, kScreenWidth, kMenuBarHeight};

}  // namespace geometry

struct IdeLayout {
    Box toolbar;
    Box navigator;  ///< empty when hidden
    Box inspector;  ///< empty when hidden
    Box editor;     ///< tabs, jump bar and body, above the debug area
    Box editorTabs;
    Box jumpBar;
    Box editorBody;  ///< code (or the other editor modes), beside the canvas
    Box canvas;      ///< empty when hidden
    Box debug;       ///< empty when hidden

    /// The layout for a screen description (reads the panels' "visible" flags).
    static IdeLayout of(const nlohmann::json& state);
};

}  // namespace screens
