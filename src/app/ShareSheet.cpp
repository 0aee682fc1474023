/*
 * Builds the share sheet as a node tree over the running scene and wires its input. buildSheet
 * picks the layout by screen class: the tablet class gets a popover with an upward arrow, any
 * other class a full-screen sheet with a centred column, both computed in design units as point
 * constants times look::pointScale(). Parts are found again by name: the touch handler tests the
 * "copy", "cancel", "panel" and "arrow" children against the point where the finger lifted, and
 * show reads popover mode from whether "arrow" exists. Copy puts the text and address on the
 * clipboard; either button, Esc, or a touch beside a popover removes the sheet.
 */
#include "app/ShareSheet.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/PlatformLook.h"
#include "app/ScreenOverlay.h"
#include "engine/app/Desktop.h"
#include "engine/base/EventLog.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "state/Global.h"

namespace app {

namespace {

constexpr const char* kPicture = "Icon.png";
// Compared with state::Global::screenClass(); only this class gets the popover.
constexpr int kTabletClass = 3;

struct ButtonTexts {
    const char* copy;
    const char* cancel;
};
constexpr ButtonTexts kChineseButtons{"复制", "取消"};
constexpr ButtonTexts kEnglishButtons{"Copy", "Cancel"};

// The sheet, in points.
constexpr float kPopoverWidth = 320;
constexpr float kColumnMaxWidth = 420;  // of the full-screen sheet's column
constexpr float kInset = 16;            // around the popover's content, beside the column, inside the card
constexpr float kCancelGap = 24;        // above the full-screen sheet's cancel button
constexpr float kGap = 12;              // between the parts of a column
constexpr float kPanelRadius = 13;
constexpr float kRowRadius = 12;
constexpr float kCardHeight = 88;
constexpr float kRowHeight = 52;
constexpr float kIconSize = 56;
constexpr float kIconToText = 12;
constexpr float kTextToAddress = 4;
constexpr float kTextSize = 15;
constexpr int kTextLines = 2;
constexpr float kAddressSize = 13;
constexpr float kButtonTextSize = 17;
constexpr float kArrowWidth = 26;
constexpr float kArrowHeight = 13;

constexpr const char* kName = "ShareSheet";
constexpr const char* kPanelName = "panel";
constexpr const char* kArrowName = "arrow";
constexpr const char* kCopyName = "copy";
constexpr const char* kCancelName = "cancel";

/// Where the parts of the sheet go, in the sheet's space (design units).
struct Layout {
    // The whole view for a full-screen sheet, the rounded box for a popover; hit-tested to tell a
    // touch beside the popover.
    engine::Rect panel;
    engine::Rect card;
    engine::Rect copy;
    engine::Rect cancel;
    // Its presence makes addBackground draw a rounded panel and an arrow instead of a plain
    // rectangle.
    std::optional<engine::Vec2> arrowTip;  ///< popovers only
};

/// The next `height` of a column that is filled downwards from `top`, which moves below it
/// and the gap after it.
engine::Rect takeFromTop(float& top, float x, float width, float height, float gap) {
    // Origins are bottom-left, so the frame starts at top - height. Example: top 1000, height 104,
    // gap 24 give a frame from 896 to 1000, and top becomes 872.
    const engine::Rect frame{x, top - height, width, height};
    top -= height + gap;
    return frame;
}

/// A popover below the point a quarter down the middle of the view, its arrow pointing at it.
Layout popoverLayout(const engine::Size& visible, float p) {
    // y grows upwards, so three quarters of the height is a quarter down from the top: a 2048x1536
    // view gives the anchor (1024, 1152).
    const engine::Vec2 anchor{visible.width / 2, visible.height * 3 / 4};
    const float width = std::round(kPopoverWidth * p);
    // Two insets, the card, two rows and the two gaps between them: with p = 2, (32 + 88 + 24 +
    // 104) * 2 = 496.
    const float height = std::round((2 * kInset + kCardHeight + 2 * kGap + 2 * kRowHeight) * p);
    // The panel's top lies one arrow height below the tip, so the arrow fills the gap between
    // them.
    const float top = anchor.y - std::round(kArrowHeight * p);
    Layout layout;
    layout.panel = {std::round(anchor.x - width / 2), top - height, width, height};
    layout.arrowTip = anchor;
    const float x = layout.panel.minX() + kInset * p, columnWidth = width - 2 * kInset * p;
    float next = top - kInset * p;
    layout.card = takeFromTop(next, x, columnWidth, kCardHeight * p, kGap * p);
    layout.copy = takeFromTop(next, x, columnWidth, kRowHeight * p, kGap * p);
    layout.cancel = takeFromTop(next, x, columnWidth, kRowHeight * p, kGap * p);
    return layout;
}

/// The whole view, with what is shared, the copy button and, set apart, the cancel button in a
/// column in the middle.
Layout fullScreenLayout(const engine::Size& visible, float p) {
    Layout layout;
    layout.panel = {0, 0, visible.width, visible.height};
    // The column is the view less two insets, at most 420 points: width 750 with p = 2 gives
    // min(686, 840) = 686 and x = 32.
    const float columnWidth = std::round(std::min(visible.width - 2 * kInset * p, kColumnMaxWidth * p));
    const float x = std::round((visible.width - columnWidth) / 2);
    const float columnHeight = (kCardHeight + kGap + kRowHeight + kCancelGap + kRowHeight) * p;
    // Starts half a column above the middle so the column is centred; with p = 2 the column is (88
    // + 12 + 52 + 24 + 52) * 2 = 456 high.
    float next = std::round((visible.height + columnHeight) / 2);
    layout.card = takeFromTop(next, x, columnWidth, kCardHeight * p, kGap * p);
    layout.copy = takeFromTop(next, x, columnWidth, kRowHeight * p, kCancelGap * p);
    layout.cancel = takeFromTop(next, x, columnWidth, kRowHeight * p, 0);
    return layout;
}

engine::Vec2 centreOf(const engine::Rect& frame) {
    return {frame.minX() + frame.size.width / 2, frame.minY() + frame.size.height / 2};
}

engine::Node* named(engine::Node* node, const char* name) {
    node->setName(name);
    return node;
}

void addBackground(engine::Node* sheet, const Layout& layout, float p) {
    // A full-screen sheet gets a plain rectangle whose lower left corner is the panel's origin at
    // (0, 0).
    if (!layout.arrowTip) {
        sheet->addChild(named(look::filledRectangle(layout.panel, look::kGroupedBackground), kPanelName));
        return;
    }
    // The rounded rectangle is anchored at its centre, hence the position at the panel's centre.
    engine::Sprite* panel = look::roundedRectangle(layout.panel.size, kPanelRadius * p, look::kGroupedBackground);
    panel->setPosition(centreOf(layout.panel));
    sheet->addChild(named(panel, kPanelName));
    engine::Sprite* arrow = look::upwardArrow(kArrowWidth * p, kArrowHeight * p, look::kGroupedBackground);
    // Anchored at its tip, so the arrow's base rests on the panel's top edge.
    arrow->setPosition(*layout.arrowTip);
    sheet->addChild(named(arrow, kArrowName));
}

/// A text no taller than `lines` lines, anchored at its top left corner.
engine::Label* clippedText(const std::string& content, float size, const engine::Color4B& colour, float width,
                           int lines) {
    engine::Label* label = look::text(content, size, width, colour, engine::TextHAlignment::Left);
    const float tallest = look::heightOfLines(size, lines);
    // A taller label is cut by giving it fixed dimensions; when no line height can be measured (0)
    // it is left whole.
    if (tallest > 0 && label->getContentSize().height > tallest) label->setDimensions(width, tallest);
    // Top-left anchor, so the position given later is the text's top-left corner.
    label->setAnchorPoint({0, 1});
    return label;
}

/// What is shared: the icon, and beside it the text over the address.
void addCard(engine::Node* sheet, const engine::Rect& card, const std::string& text, const std::string& address,
             float p) {
    engine::Sprite* background = look::roundedRectangle(card.size, kRowRadius * p, {255, 255, 255, 255});
    background->setPosition(centreOf(card));
    sheet->addChild(named(background, "card"));
    const float iconSize = kIconSize * p;
    if (engine::Sprite* icon = engine::Sprite::create(kPicture)) {
        // Scaled uniformly by width; max(1, ...) keeps an empty texture from dividing by zero.
        icon->setScale(iconSize / std::max(1.0f, icon->getContentSize().width));
        icon->setPosition(card.minX() + kInset * p + iconSize / 2, centreOf(card).y);
        sheet->addChild(named(icon, "icon"));
    }
    // The text starts after the inset, the icon and the gap even when the icon failed to load,
    // leaving its place empty.
    const float textX = card.minX() + (kInset + kIconToText) * p + iconSize;
    const float textWidth = card.maxX() - kInset * p - textX;
    engine::Label* shared = clippedText(text, kTextSize * p, look::kText, textWidth, kTextLines);
    // The address is first cut to one line ending in "…", then clipped to one line's height as
    // well.
    engine::Label* link = clippedText(look::fittedLine(address, kAddressSize * p, textWidth), kAddressSize * p,
                                      look::kSecondaryText, textWidth, 1);
    const float textHeight = shared->getContentSize().height;
    const float blockHeight = textHeight + kTextToAddress * p + link->getContentSize().height;
    // The text, the gap and the address form one block centred vertically on the card, its top
    // rounded to a whole unit.
    const float top = std::round(centreOf(card).y + blockHeight / 2);
    shared->setPosition(textX, top);
    link->setPosition(textX, top - textHeight - kTextToAddress * p);
    sheet->addChild(named(shared, "text"));
    sheet->addChild(named(link, "address"));
}

engine::Node* makeButton(const char* name, const std::string& title, const engine::Rect& frame, bool bold, float p) {
    engine::Node* button = named(engine::Node::create(), name);
    button->setPosition(frame.origin);
    // Children are placed at the middle of the button's own space, not at the frame's centre in
    // the sheet.
    button->setContentSize(frame.size);
    const engine::Vec2 middle{frame.size.width / 2, frame.size.height / 2};
    engine::Sprite* background = look::roundedRectangle(frame.size, kRowRadius * p, {255, 255, 255, 255});
    background->setPosition(middle);
    button->addChild(background);
    engine::Label* label =
        look::text(title, kButtonTextSize * p, frame.size.width, look::kTint, engine::TextHAlignment::Center, bold);
    label->setPosition(middle);
    button->addChild(label);
    return button;
}

engine::Node* buildSheet(const std::string& text, const std::string& address, bool english) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float p = look::pointScale();
    // Read from the global screen class; a layout change on another screen class needs this test
    // changed too.
    const bool popover = state::Global::screenClass() == kTabletClass;
    const Layout layout = popover ? popoverLayout(visible, p) : fullScreenLayout(visible, p);
    const ButtonTexts& texts = english ? kEnglishButtons : kChineseButtons;

    engine::Node* sheet = named(engine::Node::create(), kName);
    sheet->setContentSize(visible);
    addBackground(sheet, layout, p);
    addCard(sheet, layout.card, text, address, p);
    sheet->addChild(makeButton(kCopyName, texts.copy, layout.copy, false, p));
    sheet->addChild(makeButton(kCancelName, texts.cancel, layout.cancel, true, p));
    return sheet;
}

// `point` is in the sheet's space and bounding boxes are in their parent's, so both match for
// direct children; a part that is not there never hits.
bool hits(const engine::Node* sheet, const char* part, const engine::Vec2& point) {
    const engine::Node* node = sheet->getChildByName(part);
    return node && node->getBoundingBox().containsPoint(point);
}

// Each show builds a new sheet, so closing only detaches this one.
void close(engine::Node* sheet) { sheet->removeFromParent(); }

}  // namespace

void ShareSheet::show(const std::string& text, const std::string& address) {
    engine::EventLog::instance().record("share", {{"text", text}, {"address", address}});
    engine::Node* sheet = buildSheet(text, address, state::Global::getInstance().isEnglish);
    // Popover mode is read back from the built tree, so it always agrees with what buildSheet
    // drew.
    const bool popover = sheet->getChildByName(kArrowName) != nullptr;
    showOverRunningScene(sheet);
    // The copied text is fixed at show time: "Learn" and "a/b" become "Learn a/b".
    takeTouchesWhileVisible(sheet, [sheet, popover, copied = text + " " + address](const engine::Vec2& at) {
        // The handler belongs to a listener bound to the sheet; this reference keeps the sheet
        // alive until the handler returns even when its parent held the last one.
        const engine::RefPtr<engine::Node> keep(sheet);
        if (hits(sheet, kCopyName, at)) {
            engine::Desktop::instance().setClipboardText(copied);
            close(sheet);
        } else if (hits(sheet, kCancelName, at)) {
            close(sheet);
        } else if (popover && !hits(sheet, kPanelName, at) && !hits(sheet, kArrowName, at)) {
            close(sheet);  // a popover goes away when the finger lands beside it
        }
    });
    takeKeysWhileVisible(sheet, [sheet] {  // Esc is Cancel
        const engine::RefPtr<engine::Node> keep(sheet);
        close(sheet);
    });
}

}  // namespace app
