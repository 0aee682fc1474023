/*
 * Paints a phone app's screen from a JSON description inside the given screen box, working in
 * phone points through PhoneSpace. paintApp fills the background and sets aside room for the
 * status bar, a large nav title, tab bar, keyboard and home indicator. It then lays the "items"
 * out between these with layoutItems and draws each through the kItemKinds table. Items, tabs,
 * alert buttons and keys are each marked on the canvas under a name built from AppNames, in screen
 * coordinates. Overlays come after the items, in a fixed order, so later ones cover earlier ones.
 */
#include "AppScreen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Icons.h"
#include "Json.h"
#include "Palette.h"
#include "PhoneChrome.h"
#include "PhoneSpace.h"

namespace screens {

using namespace palette;

namespace {

constexpr double kStatusBarHeight = 54;
constexpr double kNavTitleHeight = 96;
// This height includes the home indicator's 34 points; paintApp subtracts only the extra 49 when
// both are shown.
constexpr double kTabBarHeight = 83;
constexpr double kHomeIndicatorSpace = 34;
constexpr double kItemSpacing = 10;
constexpr double kMargin = 20;
constexpr double kKeyboardHeight = 291;

/// What an item's drawing needs besides its own description.
struct ItemStyle {
    const Painter& painter;
    // Colour of buttons, the text caret, the slider fill and image glyphs.
    Colour tint;
    Colour ink;        ///< text on the app's background
    Colour secondary;  ///< detail text, placeholders
};

// --- the kinds of item --------------------------------------------------------------------------

/// The box a centred line of text takes in `box`.
Box centredText(const ItemStyle& s, const Box& box, const std::string& text, const Font& font) {
    // The text's width is capped at the content width inside the margins, so a long text's tap box
    // never passes them; the slot's height is kept.
    const double width = std::min(s.painter.textWidth(text, font), box.w - 2 * kMargin);
    return Box{box.centreX() - width / 2, box.y, width, box.h};
}

Box drawTitle(const ItemStyle& s, const json::json& item, const Box& box) {
    const std::string text = json::text(item, "text");
    s.painter.textIn(box.inset(kMargin, 0), text, Font{30, true}, s.ink, Align::Centre);
    return centredText(s, box, text, Font{30, true});
}

Box drawText(const ItemStyle& s, const json::json& item, const Box& box) {
    const std::string text = json::text(item, "text");
    s.painter.textIn(box.inset(kMargin, 0), text, Font{17}, s.ink, Align::Centre);
    return centredText(s, box, text, Font{17});
}

Box drawButton(const ItemStyle& s, const json::json& item, const Box& box) {
    const std::string text = json::text(item, "text", "Button");
    const std::string style = json::text(item, "style", "plain");
    // Capsule is the text width plus 40, capped at the content width, 44 high and centred in the
    // slot: 60-wide text gives 100 × 44.
    const double width = s.painter.textWidth(text, Font{17}) + 40;
    const Box capsule = box.centred(std::min(width, box.w - 2 * kMargin), 44);
    if (style == "filled") {
        s.painter.fillRound(capsule, 12, s.tint);
        s.painter.textIn(capsule.inset(10, 0), text, Font{17, true}, rgb(0xffffff), Align::Centre);
    } else if (style == "bordered") {
        s.painter.fillRound(capsule, 12, s.tint.withAlpha(0.15));
        s.painter.textIn(capsule.inset(10, 0), text, Font{17}, s.tint, Align::Centre);
    } else {
        s.painter.textIn(capsule, text, Font{17}, s.tint, Align::Centre);
    }
    return capsule;
}

Box drawTextField(const ItemStyle& s, const json::json& item, const Box& box) {
    // A 36-high field centred in the 44 slot, spanning the margins.
    const Box field{box.x + kMargin, box.centreY() - 18, box.w - 2 * kMargin, 36};
    s.painter.fillRound(field, 6, rgb(0xffffff));
    s.painter.strokeRound(field, 6, 1, kAppSeparator);
    const std::string value = json::text(item, "value");
    const Box inner = field.inset(10, 0);
    // An empty value shows the item's "text" as a lighter placeholder.
    if (value.empty())
        s.painter.textIn(inner, json::text(item, "text"), Font{17}, kAppSecondary.shaded(0.3));
    else
        s.painter.textIn(inner, value, Font{17}, kAppText);
    if (json::flag(item, "focused")) {
        // The caret sits just after the value's width, or at the field's start when it is empty,
        // and is inset 8 from top and bottom.
        const double x = inner.x + (value.empty() ? 0 : s.painter.textWidth(value, Font{17})) + 1;
        s.painter.fill(Box{x, field.y + 8, 2, field.h - 16}, s.tint);
    }
    return field;
}

Box drawImage(const ItemStyle& s, const json::json& item, const Box& box) {
    const double size = json::number(item, "size", 40);
    drawGlyph(s.painter, symbolGlyph(json::text(item, "text", "photo")), box.centreX(), box.centreY(), size, s.tint);
    // The tap box is `size` square, with its height capped at the slot's: size 40 in the 56 slot
    // gives 40 × 40.
    return box.centred(size, std::min(size, box.h));
}

Box drawToggle(const ItemStyle& s, const json::json& item, const Box& box) {
    // The label stops 110 short of the right edge, leaving room for the 51-wide switch and margin.
    s.painter.textIn(Box{box.x + kMargin, box.y, box.w - 110, box.h}, json::text(item, "text"), Font{17}, s.ink);
    const bool on = json::flag(item, "value");
    const Box track{box.right() - kMargin - 51, box.centreY() - 15.5, 51, 31};
    s.painter.fillRound(track, 15.5, on ? kAppSwitchOn : rgb(0xe3e3e8));
    // The knob centre sits 15.5 in from whichever end the value selects; the shadow is drawn one
    // point lower first.
    const double knobX = on ? track.right() - 15.5 : track.x + 15.5;
    s.painter.fillCircle(knobX, track.centreY() + 1, 13.5, rgb(0x000000, 0.12));
    s.painter.fillCircle(knobX, track.centreY(), 13.5, rgb(0xffffff));
    return box;
}

Box drawSlider(const ItemStyle& s, const json::json& item, const Box& box) {
    // The value is clamped to 0..1 (default 0.5), so 0.25 puts the fill and knob a quarter of the
    // way along the track.
    const double value = std::clamp(json::number(item, "value", 0.5), 0.0, 1.0);
    const Box track{box.x + kMargin, box.centreY() - 2, box.w - 2 * kMargin, 4};
    s.painter.fillRound(track, 2, rgb(0xe3e3e8));
    s.painter.fillRound(Box{track.x, track.y, track.w * value, track.h}, 2, s.tint);
    const double knobX = track.x + track.w * value;
    s.painter.fillCircle(knobX, track.centreY() + 1.5, 14, rgb(0x000000, 0.1));
    s.painter.fillCircle(knobX, track.centreY(), 14, rgb(0xffffff));
    s.painter.strokeCircle(knobX, track.centreY(), 14, 0.5, rgb(0x000000, 0.12));
    // Insetting by only 6 lets the tap box reach past the track by the knob's 14 radius, so the
    // knob is inside it even at 0 or 1.
    return box.inset(kMargin - 14, 0);
}

Box drawRow(const ItemStyle& s, const json::json& item, const Box& box) {
    s.painter.fill(box, rgb(0xffffff));
    // Rows are always white with kAppText, whatever the app's background.
    s.painter.textIn(Box{box.x + kMargin, box.y, box.w * 0.6, box.h}, json::text(item, "text"), Font{17}, kAppText);
    const std::string detail = json::text(item, "detail");
    const double chevronX = box.right() - kMargin - 4;
    if (!detail.empty())
        s.painter.textIn(Box{box.x + box.w * 0.45, box.y, chevronX - 14 - box.x - box.w * 0.45, box.h}, detail,
                         Font{17}, kAppSecondary, Align::Right);
    drawGlyph(s.painter, Glyph::Chevron, chevronX, box.centreY(), 13, kAppSeparator.shaded(-0.2));
    // Half-point separator from the left margin to the right edge along the row's bottom.
    s.painter.line(box.x + kMargin, box.bottom() - 0.25, box.right(), box.bottom() - 0.25, 0.5, kAppSeparator);
    return box;
}

// A spacer draws nothing; its whole slot is its tap box.
Box drawNothing(const ItemStyle&, const json::json&, const Box& box) { return box; }

struct ItemKind {
    const char* name;
    double height;  ///< points; a spacer takes what is left
    bool listRow;   ///< rows stack without spacing and start the content at the top
    /// Draws the item in its slot; returns the part a tap aims at (a button's capsule, a text's line).
    Box (*draw)(const ItemStyle&, const json::json&, const Box&);
};

// Unknown kinds fall back to the first entry, so "text" must stay first.
constexpr ItemKind kItemKinds[]{
    {"text", 22, false, drawText},           {"title", 40, false, drawTitle}, {"button", 44, false, drawButton},
    {"textField", 44, false, drawTextField}, {"image", 56, false, drawImage}, {"toggle", 44, false, drawToggle},
    {"slider", 44, false, drawSlider},       {"row", 46, true, drawRow},      {"spacer", 0, false, drawNothing},
};

const ItemKind& itemKind(const json::json& item) {
    // A missing "kind" means text as well.
    const std::string name = json::text(item, "kind", "text");
    for (const ItemKind& kind : kItemKinds)
        if (name == kind.name) return kind;
    return kItemKinds[0];
}

bool isSpacer(const ItemKind& kind) { return std::string_view(kind.name) == "spacer"; }

/// The boxes of the items in the content area, in phone points.
std::vector<Box> layoutItems(const json::json& items, double top, double bottom, bool fromTop) {
    std::vector<Box> boxes;
    if (!items.is_array() || items.empty()) return boxes;
    // First pass: total height of the non-spacer items plus a 10 gap before every item except a
    // list row that follows a list row; a title then a button is 40 + 10 + 44 = 94.
    double fixed = 0;
    int spacers = 0;
    bool listRows = false;
    const ItemKind* previous = nullptr;
    for (const json::json& item : items) {
        const ItemKind& kind = itemKind(item);
        const bool stacked = previous != nullptr && previous->listRow && kind.listRow;
        fixed += kind.height + (previous != nullptr && !stacked ? kItemSpacing : 0);
        spacers += isSpacer(kind) ? 1 : 0;
        listRows = listRows || kind.listRow;
        previous = &kind;
    }
    const double room = bottom - top;
    // Spacers share what is left after the fixed items and 24 points of padding, never below 0:
    // room 600, fixed 200 and two spacers give 188 each.
    const double spacer = spacers > 0 ? std::max(0.0, room - fixed - 24) / spacers : 0;
    // With spacers, a nav title or list rows, content starts 12 below `top`; otherwise the block
    // is centred: room 600 and fixed 94 start at top + 253.
    double y = spacers > 0 || fromTop || listRows ? top + 12 : top + std::max(0.0, (room - fixed) / 2);
    previous = nullptr;
    for (const json::json& item : items) {
        const ItemKind& kind = itemKind(item);
        const bool stacked = previous != nullptr && previous->listRow && kind.listRow;
        if (previous != nullptr && !stacked) y += kItemSpacing;
        const double height = isSpacer(kind) ? spacer : kind.height;
        // Every slot spans the phone's full width at x 0; each kind applies its own margins.
        boxes.push_back(Box{0, y, phone::kWidth, height});
        y += height;
        previous = &kind;
    }
    return boxes;
}

struct TabIcon {
    std::string_view name;
    Glyph glyph;
};

constexpr TabIcon kTabIcons[]{
    {"home", Glyph::Home},     {"settings", Glyph::Gear}, {"profile", Glyph::Person}, {"favorites", Glyph::Star},
    {"search", Glyph::Search}, {"photos", Glyph::Photo},  {"likes", Glyph::Heart},    {"alerts", Glyph::Bell},
};

Glyph tabGlyph(std::string name) {
    // Tab names match case-insensitively; an unknown name gets the circle glyph.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const TabIcon& icon : kTabIcons)
        if (icon.name == name) return icon.glyph;
    return Glyph::Circle;
}

void drawTabBar(ScreenCanvas& canvas, const PhoneSpace& space, const json::json& app, double bottom, Colour tint,
                const std::string& root) {
    const std::vector<std::string> tabs = json::texts(app, "tabBar");
    if (tabs.empty()) return;
    const Painter& painter = canvas.painter();
    // The selected tab defaults to the first; a "tab" not in the list highlights none.
    const std::string selected = json::text(app, "tab", tabs.front());
    // The bar is anchored at the bottom it is given; paintApp passes the full height, so the bar
    // covers the home indicator area.
    const Box bar{0, bottom - kTabBarHeight, phone::kWidth, kTabBarHeight};
    painter.fill(bar, rgb(0xf7f7f7, 0.96));
    painter.line(0, bar.y, phone::kWidth, bar.y, 0.5, kAppSeparator);
    // Tabs share the width equally; the marked slot is the top 50 points of the bar, with the
    // glyph at 18 and the label at 33 inside it.
    const double width = phone::kWidth / static_cast<double>(tabs.size());
    for (size_t i = 0; i < tabs.size(); ++i) {
        const Box slot{width * static_cast<double>(i), bar.y, width, 50};
        const Colour colour = tabs[i] == selected ? tint : kAppSecondary;
        drawGlyph(painter, tabGlyph(tabs[i]), slot.centreX(), slot.y + 18, 24, colour);
        painter.textIn(Box{slot.x, slot.y + 33, slot.w, 14}, tabs[i], Font{10.5}, colour, Align::Centre);
        canvas.mark(root + "tab:" + tabs[i], space.toScreen(slot));
    }
}

void drawAlert(ScreenCanvas& canvas, const PhoneSpace& space, const json::json& alert, double height, Colour tint,
               const std::string& root) {
    if (!alert.is_object()) return;
    const Painter& painter = canvas.painter();
    painter.fill(Box{0, 0, phone::kWidth, height}, rgb(0x000000, 0.22));
    const std::vector<std::string> buttons = json::texts(alert, "buttons", {"OK"});
    const bool sideBySide = buttons.size() == 2;
    // Two buttons share one row; any other count stacks one row per button.
    const double buttonRows = sideBySide ? 1 : static_cast<double>(buttons.size());
    const std::string message = json::text(alert, "message");
    constexpr double kWidth = 270;
    // Title row 22 plus 24 of padding, and a fixed 40 for the message, which is not measured; with
    // a message and three buttons the box is 86 + 132 = 218.
    const double textHeight = 22 + 24 + (message.empty() ? 0 : 40);
    const double boxHeight = textHeight + 44 * buttonRows;
    const Box box{(phone::kWidth - kWidth) / 2, (height - boxHeight) / 2, kWidth, boxHeight};
    painter.fillRound(box, 14, rgb(0xf2f2f2, 0.97));
    painter.textIn(Box{box.x + 16, box.y + 20, box.w - 32, 22}, json::text(alert, "title"), Font{17, true}, kAppText,
                   Align::Centre);
    if (!message.empty())
        painter.paragraph(Box{box.x + 16, box.y + 46, box.w - 32, 40}, message, Font{13}, kAppText, Align::Centre);
    const double buttonsTop = box.y + textHeight;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Box button = sideBySide ? Box{box.x + kWidth / 2 * static_cast<double>(i), buttonsTop, kWidth / 2, 44}
                                      : Box{box.x, buttonsTop + 44 * static_cast<double>(i), kWidth, 44};
        painter.line(button.x, button.y, button.right(), button.y, 0.5, kAppSeparator);
        if (sideBySide && i == 1) painter.line(button.x, button.y, button.x, button.bottom(), 0.5, kAppSeparator);
        const bool last = i + 1 == buttons.size();
        // The last button is bold only when there is more than one.
        painter.textIn(button, buttons[i], Font{17, last && buttons.size() > 1}, tint, Align::Centre);
        canvas.mark(root + "alert.button:" + buttons[i], space.toScreen(button));
    }
}

void drawKey(ScreenCanvas& canvas, const PhoneSpace& space, const Box& key, const std::string& label,
             const std::string& name, bool dark, const std::string& root) {
    const Painter& painter = canvas.painter();
    painter.fillRound(key.moved(0, 1), 5, rgb(0x000000, 0.3));
    painter.fillRound(key, 5, dark ? kKeyDark : kKey);
    // Single letters use 22 points; word labels such as "return" use 15.
    painter.textIn(key, label, Font{label.size() == 1 ? 22.0 : 15.0}, kAppText, Align::Centre);
    canvas.mark(root + "key:" + name, space.toScreen(key));
}

void drawKeyboard(ScreenCanvas& canvas, const PhoneSpace& space, double height, const std::string& root) {
    static const std::array<std::string, 3> kRows{"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const Painter& painter = canvas.painter();
    const double top = height - kKeyboardHeight;
    painter.fill(Box{0, top, phone::kWidth, kKeyboardHeight}, kKeyboard);
    constexpr double kGap = 6;
    constexpr double kKeyHeight = 42;
    // Ten keys and nine gaps fill the width less 3 on each side; shorter rows keep the same key
    // width and are centred.
    const double keyWidth = (phone::kWidth - 6 - 9 * kGap) / 10;
    for (size_t r = 0; r < kRows.size(); ++r) {
        const std::string& row = kRows[r];
        const double rowWidth = static_cast<double>(row.size()) * (keyWidth + kGap) - kGap;
        double x = (phone::kWidth - rowWidth) / 2;
        // Rows are 54 apart, starting 8 below the keyboard's top.
        const double y = top + 8 + static_cast<double>(r) * (kKeyHeight + 12);
        for (char letter : row) {
            drawKey(canvas, space, Box{x, y, keyWidth, kKeyHeight}, std::string(1, letter), std::string(1, letter),
                    false, root);
            x += keyWidth + kGap;
        }
    }
    // Shift and delete flank the centred third letter row, each 3 from an edge.
    const double third = top + 8 + 2 * (kKeyHeight + 12);
    drawKey(canvas, space, Box{3, third, 44, kKeyHeight}, "⇧", "shift", true, root);
    drawKey(canvas, space, Box{phone::kWidth - 47, third, 44, kKeyHeight}, "⌫", "delete", true, root);
    const double bottomRow = third + kKeyHeight + 12;
    drawKey(canvas, space, Box{3, bottomRow, 92, kKeyHeight}, "123", "123", true, root);
    drawKey(canvas, space, Box{101, bottomRow, 190, kKeyHeight}, "space", "space", false, root);
    drawKey(canvas, space, Box{297, bottomRow, 93, kKeyHeight}, "return", "return", true, root);
}

}  // namespace

// Used as the items whenever the app's "items" is not an array.
nlohmann::json defaultApp() {
    return {{"items", nlohmann::json::array({{{"kind", "image"}, {"text", "globe"}, {"size", 30}},
                                             {{"kind", "text"}, {"text", "Hello, world!"}}})}};
}

void paintApp(ScreenCanvas& canvas, const nlohmann::json& app, const Box& screen, const AppNames& names,
              AppChrome chrome) {
    const std::string& root = names.controls;
    const Painter& painter = canvas.painter();
    const PhoneSpace space(painter, screen);
    const double height = space.height();
    // A background that does not parse gives kAppBackground; a missing or bad tint gives kAppTint.
    const auto background = parseColour(json::text(app, "background", "#ffffff")).value_or(kAppBackground);
    const Colour tint = parseColour(json::text(app, "tint", "")).value_or(kAppTint);
    // A dark background switches item text, the status bar and the home indicator to white.
    const bool dark = background.luminance() < 0.5;
    const ItemStyle style{painter, tint, dark ? rgb(0xffffff) : kAppText, kAppSecondary};

    auto scope = painter.scope();
    painter.clip(screen);
    space.enter();
    painter.fill(Box{0, 0, phone::kWidth, height}, background);
    // Without a status bar, content starts 20 down.
    double top = chrome.statusBar ? kStatusBarHeight : 20;
    const std::string navTitle = json::text(app, "navTitle");
    if (!navTitle.empty()) {
        painter.textIn(Box{16, top + 44, phone::kWidth - 32, 44}, navTitle, Font{34, true}, style.ink);
        top += kNavTitleHeight;
    }
    const bool keyboard = json::flag(app, "keyboard");
    const bool tabBar = !json::texts(app, "tabBar").empty();
    // A keyboard sets the content bottom by itself, since it covers the tab bar and indicator
    // space; otherwise both are subtracted. With both at height 844: 844 − 34 − 49 = 761.
    const double bottom = keyboard ? height - kKeyboardHeight
                                   : height - (chrome.homeIndicator ? kHomeIndicatorSpace : 0) -
                                         (tabBar ? kTabBarHeight - kHomeIndicatorSpace : 0);

    const json::json& given = json::at(app, "items");
    const json::json items = given.is_array() ? given : defaultApp()["items"];
    const std::vector<Box> boxes = layoutItems(items, top, bottom, !navTitle.empty());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box target = itemKind(items[i]).draw(style, items[i], boxes[i]);
        // Items are named by their index in `items`; an empty tap box falls back to the whole
        // slot.
        canvas.mark(names.items + std::to_string(i), space.toScreen(target.empty() ? boxes[i] : target));
    }
    // Order matters: the alert dims items, tab bar, keyboard and status bar, but the home
    // indicator is drawn over it.
    if (tabBar) drawTabBar(canvas, space, app, height, tint, root);
    if (keyboard) drawKeyboard(canvas, space, height, root);
    if (chrome.statusBar) drawStatusBar(painter, dark ? rgb(0xffffff) : kAppText);
    drawAlert(canvas, space, json::at(app, "alert"), height, tint, root);
    if (chrome.homeIndicator)
        drawHomeIndicator(painter, height, dark || keyboard ? rgb(0xffffff, 0.8) : rgb(0x000000, 0.85));
}

}  // namespace screens
