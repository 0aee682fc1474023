/*
 * Paints the tool's alert centred over a dimmed screen from the state's "alert" object, and the
 * tool's icon that it shows. paintAlert measures the message first so the box is tall enough for
 * it, then places icon, title, message and buttons from top to bottom. Each button's box is marked
 * as "alert.button:" plus its label. Two buttons sit side by side, any other count is stacked, and
 * the last one is drawn as the default.
 */
#include "Alert.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Controls.h"
#include "IdeLayout.h"
#include "Json.h"
#include "Palette.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kWidth = 280;
constexpr double kButtonHeight = 28;

}  // namespace

void drawToolIcon(const Painter& painter, const Box& box) {
    // Corner radius and line widths scale with the tile, so the icon keeps its look at any size: a
    // 64-wide tile gets radius 14.08.
    const double r = box.w * 0.22;
    painter.fillGradient(box, r, rgb(0x5aa8ff), rgb(0x1f5fd6));
    painter.strokeRound(box, r, std::max(1.0, box.w / 64), rgb(0xffffff, 0.35));
    // A blueprint grid under the hammer.
    for (double t : {0.25, 0.5, 0.75}) {
        painter.line(box.x + box.w * t, box.y + box.h * 0.12, box.x + box.w * t, box.bottom() - box.h * 0.12,
                     std::max(0.5, box.w / 120), rgb(0xffffff, 0.25));
        painter.line(box.x + box.w * 0.12, box.y + box.h * t, box.right() - box.w * 0.12, box.y + box.h * t,
                     std::max(0.5, box.w / 120), rgb(0xffffff, 0.25));
    }
    drawGlyph(painter, Glyph::Hammer, box.centreX(), box.centreY(), box.w * 0.62, rgb(0xffffff));
}

void paintAlert(ScreenCanvas& canvas, const nlohmann::json& state) {
    const json::json& alert = json::at(state, "alert");
    // Without an "alert" object nothing is drawn, not even the dimming.
    if (!alert.is_object()) return;
    const Painter& painter = canvas.painter();
    const std::string title = json::text(alert, "title");
    const std::string message = json::text(alert, "message");
    const std::vector<std::string> buttons = json::texts(alert, "buttons", {"OK"});
    const bool sideBySide = buttons.size() == 2;
    // Stacked buttons take 28 each with 8 between: three take 3 × 36 − 8 = 100; a pair side by
    // side takes one row of 28.
    const double buttonsHeight =
        sideBySide ? kButtonHeight : (kButtonHeight + 8) * static_cast<double>(buttons.size()) - 8;

    // Measure the text first: the box grows with the message.
    constexpr double kTextWidth = kWidth - 40;
    // Line count is the message's one-line width over 240, rounded up, at 18 per line plus 4: a
    // 500-wide message is 3 lines, 58 high.
    const double messageHeight =
        message.empty() ? 0 : 18 * std::ceil(painter.textWidth(message, fonts::kSmall) / kTextWidth) + 4;
    // Padding 20, icon 64, gap 12, title 20, gap 6, message, gap 16, buttons, padding 18; the
    // drawing below steps through the same offsets.
    const double height = 20 + 64 + 12 + 20 + 6 + messageHeight + 16 + buttonsHeight + 18;
    const Box box = geometry::kScreen.centred(kWidth, height);
    painter.fill(geometry::kScreen, rgb(0x000000, 0.18));
    painter.shadow(box, 12, 24);
    painter.fillRound(box, 12, kPopup);
    painter.strokeRound(box, 12, 1, kHairline.withAlpha(0.2));

    drawToolIcon(painter, Box{box.centreX() - 32, box.y + 20, 64, 64});
    double y = box.y + 96;
    painter.textIn(Box{box.x + 20, y, kTextWidth, 20}, title, fonts::kUiBold, kTextStrong, Align::Centre);
    y += 26;
    if (!message.empty())
        painter.paragraph(Box{box.x + 20, y, kTextWidth, messageHeight}, message, fonts::kSmall, kText, Align::Centre);
    y += messageHeight + 16;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A pair splits the 240 text width with an 8 gap: 116 each.
        const double width = sideBySide ? (kTextWidth - 8) / 2 : kTextWidth;
        const Box button =
            sideBySide ? Box{box.x + 20 + (width + 8) * static_cast<double>(i), y, width, kButtonHeight}
                       : Box{box.x + 20, y + (kButtonHeight + 8) * static_cast<double>(i), width, kButtonHeight};
        drawButton(painter, button, buttons[i], i + 1 == buttons.size() ? ButtonStyle::Default : ButtonStyle::Normal);
        canvas.mark("alert.button:" + buttons[i], button);
    }
}

}  // namespace screens
