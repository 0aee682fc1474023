/*
 * Draws the tool's standard controls straight onto a Painter in fixed palette colours. Each
 * function takes a box or anchor point and draws a fixed stack of fills, strokes, glyphs and text.
 * Only drawCheckbox reports back, with the width it used, so callers can place what follows.
 * drawWindow uses a clip scope so its title bar follows the rounded corners.
 */
#include "Controls.h"

#include "Palette.h"

namespace screens {

using namespace palette;

void drawButton(const Painter& painter, const Box& box, std::string_view title, ButtonStyle style) {
    // A default button gets an accent gradient and strong text, then returns before the shared
    // text step below.
    if (style == ButtonStyle::Default) {
        painter.fillGradient(box, 6, kAccent.shaded(0.12), kAccent);
        painter.textIn(box.inset(8, 0), title, fonts::kUi, kTextStrong, Align::Centre);
        return;
    }
    // Only Normal draws a raised background; Plain draws its text alone, in the focus colour.
    if (style == ButtonStyle::Normal) {
        painter.fillRound(box, 6, kRaisedHigh);
        painter.strokeRound(box, 6, 1, kHairline);
    }
    painter.textIn(box.inset(8, 0), title, fonts::kUi, style == ButtonStyle::Plain ? kFocus : kText, Align::Centre);
}

void drawIconButton(const Painter& painter, const Box& box, Glyph glyph, bool active, bool enabled) {
    if (active) painter.fillRound(box, 6, kRaisedHigh);
    // Disabled ink wins over active, so a disabled active button gets the raised background but
    // faint ink.
    const Colour ink = !enabled ? kTextFaint : active ? kFocus : kTextMuted.shaded(0.25);
    drawGlyph(painter, glyph, box.centreX(), box.centreY(), 15, ink);
}

void drawTextField(const Painter& painter, const Box& box, std::string_view value, std::string_view placeholder,
                   bool focused) {
    painter.fillRound(box, 5, rgb(0x1e1e21));
    painter.strokeRound(box, 5, 1, kHairline.withAlpha(0.16));
    // The focus ring is drawn 2 pixels outside the field with a larger radius, so it surrounds the
    // border rather than covering it.
    if (focused) painter.strokeRound(box.inset(-2), 7, 3, kFocus.withAlpha(0.7));
    const Box inner = box.inset(7, 0);
    if (value.empty())
        painter.textIn(inner, placeholder, fonts::kUi, kTextFaint);
    else
        painter.textIn(inner, value, fonts::kUi, kText);
}

void drawPopupButton(const Painter& painter, const Box& box, std::string_view value) {
    painter.fillRound(box, 5, kRaised);
    painter.strokeRound(box, 5, 1, kHairline);
    painter.textIn(Box{box.x + 8, box.y, box.w - 30, box.h}, value, fonts::kUi, kText);
    const Box arrows{box.right() - 19, box.y + 3, 16, box.h - 6};
    painter.fillRound(arrows, 4, kAccent);
    drawGlyph(painter, Glyph::ChevronUpDown, arrows.centreX(), arrows.centreY(), 11, kTextStrong);
}

void drawSearchField(const Painter& painter, const Box& box, std::string_view query, std::string_view placeholder) {
    // The fill radius is capped at half the height, so a field under 14 pixels tall becomes a full
    // pill. The stroke below always uses 7.
    painter.fillRound(box, box.h / 2 < 7 ? box.h / 2 : 7, rgb(0x1e1e21));
    painter.strokeRound(box, 7, 1, kHairline.withAlpha(0.16));
    drawGlyph(painter, Glyph::Search, box.x + 13, box.centreY(), 12, kTextMuted);
    const Box inner{box.x + 24, box.y, box.w - 30, box.h};
    if (query.empty())
        painter.textIn(inner, placeholder, fonts::kUi, kTextFaint);
    else
        painter.textIn(inner, query, fonts::kUi, kText);
}

double drawCheckbox(const Painter& painter, double x, double cy, bool checked, std::string_view label) {
    const Box box{x, cy - 7, 14, 14};
    if (checked) {
        painter.fillRound(box, 3.5, kAccent);
        drawGlyph(painter, Glyph::Checkmark, box.centreX(), box.centreY(), 10, kTextStrong);
    } else {
        painter.fillRound(box, 3.5, kRaised);
        painter.strokeRound(box, 3.5, 1, kHairline.withAlpha(0.2));
    }
    // The result is the 14-pixel box, plus 6 pixels of gap and the label's drawn width when there
    // is a label. A 40-pixel label gives 60.
    if (label.empty()) return box.w;
    return box.w + 6 + painter.text(label, x + box.w + 6, cy, fonts::kUi, kText);
}

void drawWindowButtons(const Painter& painter, double x, double cy) {
    // Close, minimise and zoom are drawn in that order, 20 pixels apart, each with a faint dark
    // outline.
    constexpr Colour kButtons[]{kRed, kYellow, kGreen};
    for (size_t i = 0; i < 3; ++i) {
        const double cx = x + static_cast<double>(i) * 20;
        painter.fillCircle(cx, cy, 6, kButtons[i]);
        painter.strokeCircle(cx, cy, 6, 0.8, rgb(0x000000, 0.25));
    }
}

void drawWindow(const Painter& painter, const Box& box, std::string_view title, double titleHeight) {
    painter.shadow(box, 10, 18);
    painter.fillRound(box, 10, kWindow);
    {
        // The scope undoes the rounded clip afterwards, so the outline and buttons below are not
        // clipped.
        auto scope = painter.scope();
        painter.clipRound(box, 10);
        painter.fill(box.row(0, titleHeight), kToolbar);
        painter.line(box.x, box.y + titleHeight - 0.5, box.right(), box.y + titleHeight - 0.5, 1, kSeparator);
    }
    painter.strokeRound(box, 10, 1, kHairline.withAlpha(0.14));
    drawWindowButtons(painter, box.x + 18, box.y + titleHeight / 2);
    // The title is kept 80 pixels clear of each side, leaving the window buttons room.
    painter.textIn(box.row(0, titleHeight).inset(80, 0), title, fonts::kUiBold, kText, Align::Centre);
}

void drawSectionHeader(const Painter& painter, const Box& box, std::string_view title) {
    painter.textIn(box.inset(10, 0), title, fonts::kSmallBold, kTextMuted.shaded(0.2));
    painter.line(box.x + 8, box.bottom() - 0.5, box.right() - 8, box.bottom() - 0.5, 1, kHairline);
}

void drawSegments(const Painter& painter, const Box& box, const std::vector<std::string>& titles, size_t selected) {
    if (titles.empty()) return;
    painter.fillRound(box, 6, kRaised);
    // Segments share the width evenly. A `selected` index beyond the titles highlights none.
    const double width = box.w / static_cast<double>(titles.size());
    for (size_t i = 0; i < titles.size(); ++i) {
        const Box segment = box.column(width * static_cast<double>(i), width);
        if (i == selected) painter.fillRound(segment.inset(2), 5, kRaisedHigh.shaded(0.1));
        painter.textIn(segment.inset(4, 0), titles[i], fonts::kUi, i == selected ? kTextStrong : kText, Align::Centre);
    }
}

}  // namespace screens
