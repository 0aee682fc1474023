/*
 * Paints the storyboard editor's body: a dotted board, its scenes side by side, a selection
 * outline and the bottom bar. All scenes share one size, worked out from the board's width and the
 * scene count and then fitted to the board's height with the phone's aspect kept. Each scene is an
 * app screen drawn by paintApp with item names that include the scene's index; the selection is
 * found afterwards among those named boxes, so the scene loop must run before it. Scenes are
 * clipped to the board, and the bottom bar is drawn last below the board.
 */
#include "StoryboardEditor.h"

#include <algorithm>

#include "AppScreen.h"
#include "Controls.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kSceneWidth = 220;     // as wide as the board allows, up to this
constexpr double kSceneMinWidth = 140;
constexpr double kSceneGap = 70;
constexpr double kBottomBar = 30;
constexpr double kFirstSceneX = 90;  // room for the entry arrow

void drawBoard(const Painter& painter, const Box& board) {
    painter.fill(board, rgb(0x202024));
    // Dots every 20 px, starting 10 px in from the board's edge, as 1.2-px squares.
    for (double x = board.x + 10; x < board.right(); x += 20)
        for (double y = board.y + 10; y < board.bottom(); y += 20)
            painter.fill(Box{x, y, 1.2, 1.2}, rgb(0xffffff, 0.08));
}

void drawBottomBar(const Painter& painter, const Box& bar) {
    painter.fill(bar, kBar);
    painter.line(bar.x, bar.y + 0.5, bar.right(), bar.y + 0.5, 1, kSeparator);
    drawGlyph(painter, Glyph::SidebarLeft, bar.x + 16, bar.centreY(), 13, kTextMuted);
    painter.textIn(Box{bar.x + 34, bar.y, 200, bar.h}, "View as: iPhone 15", fonts::kSmall, kTextMuted);
    drawGlyph(painter, Glyph::Minus, bar.right() - 96, bar.centreY(), 11, kTextMuted);
    painter.textIn(Box{bar.right() - 84, bar.y, 40, bar.h}, "75%", fonts::kSmall, kText, Align::Centre);
    drawGlyph(painter, Glyph::Plus, bar.right() - 32, bar.centreY(), 11, kTextMuted);
}

void drawEntryArrow(const Painter& painter, const Box& scene) {
    const double y = scene.centreY();
    // A 52-px shaft ending 12 px before the scene, with its head's tip 2 px off the scene's left
    // edge.
    painter.line(scene.x - 64, y, scene.x - 12, y, 3, kTextMuted);
    painter.polygon({{scene.x - 14, y - 8}, {scene.x - 2, y}, {scene.x - 14, y + 8}}, kTextMuted);
}

void drawSelection(const Painter& painter, const Box& box) {
    // The outline sits 1 px outside the box; handles go at the corners and edge midpoints, eight
    // in all, since the centre is skipped.
    painter.strokeRound(box.inset(-1), 0, 1.5, kFocus);
    for (double x : {box.x, box.centreX(), box.right()})
        for (double y : {box.y, box.centreY(), box.bottom()}) {
            if (x == box.centreX() && y == box.centreY()) continue;
            painter.fill(Box{x - 2.5, y - 2.5, 5, 5}, rgb(0xffffff));
            painter.strokeRound(Box{x - 2.5, y - 2.5, 5, 5}, 0, 1, kFocus);
        }
}

}  // namespace

void paintStoryboard(ScreenCanvas& canvas, const nlohmann::json& editor, const Box& body, const std::string&) {
    const Painter& painter = canvas.painter();
    const Box board = body.row(0, body.h - kBottomBar);
    drawBoard(painter, board);
    const json::json& given = json::at(editor, "scenes");
    // Without a scenes array, one scene with an empty items list is drawn, so the board always
    // holds a scene.
    const nlohmann::json scenes =
        given.is_array() ? given
                         : nlohmann::json::array({nlohmann::json::object({{"items", nlohmann::json::array()}})});
    const json::json& selected = json::at(editor, "selectedItem");
    // Scenes share the board's width (so a few fit side by side) and never pass its height.
    const double count = static_cast<double>(std::max<size_t>(scenes.size(), 1));
    // Example: an 800-px board with 3 scenes gives (800 − 90 − 30 − 140) / 3 = 180, inside the
    // 140–220 range, so 180 is used.
    const double fitWidth = (board.w - kFirstSceneX - 30 - kSceneGap * (count - 1)) / count;
    const double wanted = std::clamp(fitWidth, kSceneMinWidth, kSceneWidth);
    const double sceneHeight = std::min(wanted * phone::kHeight / phone::kWidth, board.h - 70);
    // The width is recomputed from the possibly capped height, so a short board narrows its scenes
    // and keeps the phone's aspect.
    const double sceneWidth = sceneHeight * phone::kWidth / phone::kHeight;
    {
        auto scope = painter.scope();
        painter.clip(board);
        for (size_t i = 0; i < scenes.size(); ++i) {
            const std::string index = std::to_string(i);
            // Scenes start 44 px below the board's top to leave room for the title drawn above
            // each one.
            const Box scene{board.x + kFirstSceneX + (sceneWidth + kSceneGap) * static_cast<double>(i), board.y + 44,
                            sceneWidth, sceneHeight};
            // At the minimum width not every scene fits; drawing stops at the first scene that
            // would cross the board's right edge.
            if (scene.right() > board.right()) break;
            const std::string title = json::text(scenes[i], "navTitle", "View Controller");
            drawGlyph(painter, Glyph::Circle, scene.x + 6, scene.y - 14, 11, kOrange);
            painter.textIn(Box{scene.x + 16, scene.y - 24, scene.w - 16, 20}, title, fonts::kSmall, kText);
            painter.shadow(scene, 2, 6);
            // Prefixing names with the scene's index keeps items in different scenes apart and
            // lets the selection lookup below find them.
            paintApp(canvas, scenes[i], scene, {"storyboard.item:" + index + ":", "storyboard.scene:" + index + "."},
                     AppChrome{true, false});
            canvas.mark("storyboard.scene:" + index, scene);
            // Only the first scene gets the entry arrow, in the 90-px margin kept for it.
            if (i == 0) drawEntryArrow(painter, scene);
        }
    }
    // The selection is a [scene, item] pair; when find gives an empty box, for example for a scene
    // cut off by the loop, no outline is drawn.
    if (selected.is_array() && selected.size() == 2) {
        const Box item = canvas.find("storyboard.item:" + json::asText(selected[0]) + ":" + json::asText(selected[1]));
        if (!item.empty()) drawSelection(painter, item);
    }
    // Drawn after the clip scope ends, in the band below the board.
    drawBottomBar(painter, body.row(body.h - kBottomBar, kBottomBar));
}

}  // namespace screens
