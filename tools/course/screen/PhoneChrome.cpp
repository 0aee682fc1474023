/*
 * Draws the phone's status bar and home indicator at fixed positions in phone points, all in the
 * one ink colour the caller passes.
 */
#include "PhoneChrome.h"

#include "PhoneSpace.h"

namespace screens {

void drawStatusBar(const Painter& painter, Colour ink) {
    painter.textIn(Box{30, 14, 80, 28}, "9:41", Font{17, true}, ink, Align::Centre);
    painter.fillRound(Box{134, 11, 125, 37}, 18.5, rgb(0x000000));
    // Signal bars, then the battery.
    for (int i = 0; i < 4; ++i) {
        // Bars grow by 2.5 points (heights 4, 6.5, 9 and 11.5), and subtracting the height from 33
        // keeps all their bottoms on the same line.
        const double height = 4 + i * 2.5;
        painter.fillRound(Box{286 + i * 5.5, 33 - height, 3.5, height}, 1, ink);
    }
    const Box battery{324, 22, 26, 12.5};
    painter.strokeRound(battery, 4, 1, ink.withAlpha(0.45));
    painter.fillRound(battery.inset(2), 2.5, ink);
    painter.fillRound(Box{battery.right() + 1, battery.centreY() - 2.5, 1.8, 5}, 1, ink.withAlpha(0.45));
}

void drawHomeIndicator(const Painter& painter, double screenHeight, Colour ink) {
    painter.fillRound(Box{(phone::kWidth - 134) / 2, screenHeight - 13, 134, 5}, 2.5, ink);
}

}  // namespace screens
