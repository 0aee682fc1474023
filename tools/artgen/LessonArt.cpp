#include "LessonArt.h"

#include <algorithm>
#include <array>
#include <string>

#include "Glyphs.h"

namespace artgen::lesson {

namespace {

constexpr Colour kCapFace{246, 247, 249};
constexpr Colour kCapLip{176, 184, 196};
constexpr Colour kCapPressed{208, 224, 252};
constexpr Colour kBubble{252, 252, 252};
constexpr Colour kPanelInk{58, 64, 74};

/// The face of a key cap sits above its lip; labels are centred on the face.
constexpr double kLipShare = 0.08;

double faceCentreY(Canvas& c) { return c.height() * (1 - kLipShare) / 2; }

struct KeyLabel {
    std::string_view key;
    std::string_view symbol;  // large mark, or empty
    std::string_view word;    // small word under it, or the whole label
};

// Modifier keys show the sign printed on a Mac keyboard with the key's name under it.
constexpr KeyLabel kKeyLabels[] = {
    {"ctrl", "\u2303", "control"}, {"alt", "\u2325", "option"},   {"shift", "\u21E7", "shift"},
    {"command", "\u2318", "command"}, {"delete", "", "delete"},   {"enter", "\u23CE", "return"},
    {"space", "", "space"},         {"backspace", "\u232B", ""},  {"fenhao", ";", ""},
    {"douhao", ",", ""},            {"jianhao", "\u2212", ""},    {"jiahao", "+", ""},
    {"zuokuohao", "(", ""},         {"youkuohao", ")", ""},       {"syh", "\"", ""},
    {"zero", "0", ""},
    // Keys the course draws beyond the player's own table.
    {"key_6", "6", ""},             {"key_backslash", "\\", ""}, {"key_period", ".", ""},
    {"key_slash", "/", ""},         {"key_fn", "", "fn"},        {"key_f6", "", "F6"},
    {"key_f7", "", "F7"},           {"key_f8", "", "F8"},
};

void drawArrowKey(Canvas& c, std::string_view key, double cx, double cy, double s) {
    if (key == "leftarrow") glyph::arrowLeft(c, cx, cy, s, palette::kInk);
    if (key == "rightarrow") glyph::arrowRight(c, cx, cy, s, palette::kInk);
    if (key == "downarrow") glyph::arrowDown(c, cx, cy, s, palette::kInk);
}

/// Sharp corner of bubble 1 … 4, nearest the target: 0 top-left, 1 bottom-left, 2 top-right,
/// 3 bottom-right.
void bubblePath(Canvas& c, int sharpCorner) {
    const double w = c.width(), h = c.height(), r = h * 0.16;
    std::array<double, 4> radius{r, r, r, r};  // top-left, bottom-left, top-right, bottom-right
    radius[static_cast<size_t>(sharpCorner)] = h * 0.02;
    cairo_t* cr = c.cr();
    constexpr double kQuarter = 1.5707963267948966;
    cairo_new_path(cr);
    cairo_arc(cr, w - radius[2], radius[2], radius[2], -kQuarter, 0);
    cairo_arc(cr, w - radius[3], h - radius[3], radius[3], 0, kQuarter);
    cairo_arc(cr, radius[1], h - radius[1], radius[1], kQuarter, 2 * kQuarter);
    cairo_arc(cr, radius[0], radius[0], radius[0], 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

/// How far the button label hangs below the button it lies on, by variant: the bubble places
/// the two a fixed distance apart.
constexpr std::array<int, 4> kButtonLabelDrop{21, 29, 36, 43};

struct PanelIcon {
    glyph::Glyph draw;
    std::string_view chinese;
    std::string_view english;
};

constexpr std::array<PanelIcon, 7> kPanelIcons{{
    {glyph::exitDoor, "退出", "Exit"},
    {glyph::share, "分享", "Share"},
    {glyph::subtitlesOn, "字幕开", "Subs on"},
    {glyph::subtitlesOff, "字幕关", "Subs off"},
    {glyph::pointingHand, "互动", "Interact"},
    {glyph::eye, "观看", "Watch"},
    {glyph::questionMail, "提问", "Ask"},
}};

}  // namespace

void hand(Canvas& c, const ArtArgs&) {
    // A thick outline under a white fill leaves only the hand's outer edge and the creases
    // where the fingers meet.
    const double line = c.width() * 0.05;
    const auto outline = [&] { glyph::handShape(c, line, line, c.width() - 2 * line, c.height() - 2 * line); };
    outline();
    c.setColour(palette::kInk);
    cairo_set_line_width(c.cr(), 2 * line);
    cairo_stroke(c.cr());
    outline();
    c.setColour(palette::kLight);
    cairo_fill(c.cr());
    const double u = (c.width() - 2 * line) / 20, v = (c.height() - 2 * line) / 26;
    for (const double gx : {5.2, 9.1, 12.9})
        c.strokeLine({line + gx * u, line + 12.2 * v, line + gx * u, line + 14.6 * v}, line * 0.7,
                     palette::kInk.withAlpha(150));
}

void targetStar(Canvas& c, const ArtArgs&) {
    const double s = c.unit(), mid = s / 2;
    c.fillGlow(mid, mid, mid, palette::kYellow.withAlpha(150));
    glyph::star(c, mid, mid, s * 0.78, palette::kInk.withAlpha(200), 0.46);
    glyph::star(c, mid, mid, s * 0.68, palette::kYellow, 0.46);
}

void targetBar(Canvas& c, const ArtArgs&) {
    // Stretched sideways to the target's width, so only the long edges carry a line.
    const double w = c.width(), h = c.height(), line = h * 0.08;
    c.fillRoundedRect(0, 0, w, h, h * 0.18, palette::kYellow.withAlpha(110));
    c.strokeLine({0, line / 2, w, line / 2}, line, palette::kYellow);
    c.strokeLine({0, h - line / 2, w, h - line / 2}, line, palette::kYellow);
}

void keyCap(Canvas& c, const ArtArgs&) {
    const double w = c.width(), h = c.height(), r = w * 0.14;
    c.fillRoundedRect(0, h * kLipShare, w, h * (1 - kLipShare), r, kCapLip);
    c.fillRoundedRect(0, 0, w, h * (1 - kLipShare), r, kCapFace);
    c.strokeRoundedRect(0, 0, w, h * (1 - kLipShare), r, w * 0.015, palette::kInk.withAlpha(40));
}

void keyCapPressed(Canvas& c, const ArtArgs&) {
    const double w = c.width(), h = c.height(), r = w * 0.14;
    c.fillRoundedRect(0, h * kLipShare, w, h * (1 - kLipShare), r, kCapPressed);
    c.strokeRoundedRect(0, h * kLipShare, w, h * (1 - kLipShare), r, w * 0.035, palette::kBlue);
}

void keyLabel(Canvas& c, const ArtArgs& args) {
    const double w = c.width(), cy = faceCentreY(c), s = c.unit();
    const std::string_view key = args.word;
    if (key.ends_with("arrow")) {
        drawArrowKey(c, key, w / 2, cy, s * 0.5);
        return;
    }
    KeyLabel label{key, "", ""};
    if (key.size() == 1) {
        const std::string upper(1, static_cast<char>(key[0] - 'a' + 'A'));
        c.text(upper, w / 2, cy, s * 0.46, palette::kInk);
        return;
    }
    for (const KeyLabel& row : kKeyLabels)
        if (row.key == key) label = row;
    if (label.symbol.empty() && label.word.empty()) label.word = key;  // a lesson's own key
    if (label.word.empty()) {
        c.text(label.symbol, w / 2, cy, s * 0.46, palette::kInk);
    } else if (label.symbol.empty()) {
        c.text(label.word, w / 2, cy, s * 0.2, palette::kInk, Weight::Bold, w * 0.8);
    } else {
        c.text(label.symbol, w / 2, cy - s * 0.1, s * 0.3, palette::kInk);
        c.text(label.word, w / 2, cy + s * 0.22, s * 0.15, palette::kInk, Weight::Regular, w * 0.8);
    }
}

void cursorArrow(Canvas& c, const ArtArgs&) {
    // The classic pointer on a 13 x 20 grid, its tip at the top-left corner.
    const double u = c.width() / 13.0, v = c.height() / 20.0;
    constexpr double kPoints[] = {1, 1, 1, 16.5, 4.6, 13, 7.2, 18.8, 9.6, 17.8, 7.1, 12.2, 12, 12.2};
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (size_t i = 0; i < std::size(kPoints); i += 2)
        i == 0 ? cairo_move_to(cr, kPoints[i] * u, kPoints[i + 1] * v)
               : cairo_line_to(cr, kPoints[i] * u, kPoints[i + 1] * v);
    cairo_close_path(cr);
    c.setColour(palette::kLight);
    cairo_fill_preserve(cr);
    c.setColour(palette::kInk);
    cairo_set_line_width(cr, u * 1.1);
    cairo_stroke(cr);
}

void bubble(Canvas& c, const ArtArgs& args) {
    bubblePath(c, args.number - 1);
    c.setColour(kBubble);
    cairo_fill_preserve(c.cr());
    c.setColour(palette::kInk.withAlpha(60));
    cairo_set_line_width(c.cr(), c.height() * 0.012);
    cairo_stroke(c.cr());
    // An accent strip down the edge of the text area. The bubbles left of their target
    // (3 and 4) start their text close to the left edge, so theirs runs down the right one.
    const double h = c.height();
    const bool textAtLeftEdge = args.number >= 3;
    const double x = textAtLeftEdge ? c.width() - h * 0.105 : h * 0.07;
    c.fillRoundedRect(x, h * 0.22, h * 0.035, h * 0.56, h * 0.02, palette::kBlue);
}

void bubbleButton(Canvas& c, const ArtArgs&) {
    c.fillRoundedRect(0, 0, c.width(), c.height(), c.height() / 2, palette::kBlue);
}

void bubbleButtonLabel(Canvas& c, const ArtArgs& args) {
    const int drop = kButtonLabelDrop[static_cast<size_t>(args.variant)];
    const double buttonHeight = c.height() - drop;
    c.text(inLanguage(args, "继续", "Next"), c.width() / 2, buttonHeight / 2, buttonHeight * 0.46,
           palette::kLight, Weight::Bold, c.width() * 0.8);
}

void tipsBulb(Canvas& c, const ArtArgs&) {
    const double s = c.unit(), mid = s / 2;
    c.fillGlow(mid, mid * 0.9, mid, palette::kYellow.withAlpha(90));
    glyph::bulb(c, mid, mid, s * 0.8, palette::kYellow);
}

void panelButton(Canvas& c, const ArtArgs&) {
    // The button settles with its upper half above the top edge of the screen, so it is drawn
    // as a tab hanging from that edge: a rounded foot below the middle, the chevron inside it.
    const double s = c.unit(), mid = s / 2;
    c.fillRoundedRect(s * 0.08, 0, s * 0.84, s * 0.96, s * 0.3, palette::kBackground.withAlpha(215));
    glyph::chevronDown(c, mid, s * 0.72, s * 0.34, palette::kLight);
}

void sliderKnob(Canvas& c, const ArtArgs&) {
    const double s = c.unit(), mid = s / 2;
    c.fillCircle(mid, mid, mid * 0.95, palette::kBlue);
    c.fillCircle(mid, mid, mid * 0.62, palette::kLight);
}

void panelIcon(Canvas& c, const ArtArgs& args) {
    const PanelIcon& icon = kPanelIcons[static_cast<size_t>(args.number - 1)];
    const double w = c.width(), h = c.height();
    const double glyphSide = std::min(w * 0.8, h * 0.6);
    const bool active = args.number == 3 || args.number == 5;
    icon.draw(c, w / 2, h * 0.34, glyphSide, active ? palette::kBlue : kPanelInk);
    c.text(inLanguage(args, icon.chinese, icon.english), w / 2, h * 0.84, h * 0.19, kPanelInk, Weight::Regular, w);
}

}  // namespace artgen::lesson
