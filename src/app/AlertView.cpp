/*
 * Builds a modal alert from engine nodes and shows it over the running scene. buildAlert sizes the
 * panel from the labels made by makeTexts and from the button rows. It then adds, in order, a
 * full-screen dimming layer, the rounded panel, the texts, the separators and one node per button,
 * named "button" and tagged with its index. show logs the call, turns "\r\n" into "\n" in the
 * message and puts the alert over the scene. Touches and keys all go through one click handler,
 * which removes the alert and then reports the index.
 */
#include "app/AlertView.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "app/PlatformLook.h"
#include "app/ScreenOverlay.h"
#include "engine/base/EventLog.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/sprites/Sprite.h"

namespace app {

namespace {

// The platform's alert, in points.
constexpr float kWidth = 270;
// Like kWidth, every size here is in points and is multiplied by look::pointScale() where used.
constexpr float kCornerRadius = 13;
constexpr float kSideInset = 16;
constexpr float kTopInset = 20;
constexpr float kTitleToMessage = 4;
constexpr float kBottomInset = 20;
constexpr float kButtonHeight = 44;
constexpr float kButtonTextInset = 8;
constexpr float kTitleSize = 17;
constexpr float kMessageSize = 13;
constexpr float kButtonTextSize = 17;

constexpr const char* kName = "AlertView";
constexpr const char* kPanelName = "panel";
constexpr const char* kButtonName = "button";

// Copies the message with each "\r\n" pair replaced by "\n", so "a\r\nb" becomes "a\nb"; a lone
// "\r" or "\n" is kept, and a message with no pair comes back whole from the final append.
std::string withLineBreaks(const std::string& message) {
    std::string text;
    std::size_t start = 0;
    for (std::size_t at; (at = message.find("\r\n", start)) != std::string::npos; start = at + 2)
        text.append(message, start, at - start).append("\n");
    return text.append(message, start);
}

bool sideBySide(std::size_t buttonCount) { return buttonCount == 2; }

// Exactly two buttons share one row; one, three or more get a row each. rowCount(2) is 1,
// rowCount(3) is 3, and an empty list gives no rows.
std::size_t rowCount(std::size_t buttonCount) { return sideBySide(buttonCount) ? 1 : buttonCount; }

/// The frame of each button inside `area` (the bottom of the panel): two side by side, cancel
/// (index 0) on the left; otherwise one a row, cancel in the bottom row and the others above
/// it in their order.
std::vector<engine::Rect> buttonFrames(std::size_t count, const engine::Rect& area, float rowHeight) {
    std::vector<engine::Rect> frames;
    if (sideBySide(count)) {
        const float half = area.size.width / 2;
        frames.push_back({area.minX(), area.minY(), half, rowHeight});
        frames.push_back({area.minX() + half, area.minY(), area.size.width - half, rowHeight});
        return frames;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Button i sits count - i rows above the bottom, with cancel in the bottom row. With three
        // buttons, 1 is in row 2 (the top), 2 in row 1 and 0 in row 0.
        const std::size_t rowsBelow = i == 0 ? 0 : count - i;
        frames.push_back(
            {area.minX(), area.minY() + static_cast<float>(rowsBelow) * rowHeight, area.size.width, rowHeight});
    }
    return frames;
}

/// The title and message, top-centred one under the other; their height with the gap.
struct TextBlock {
    engine::Label* title = nullptr;
    engine::Label* message = nullptr;
    float height = 0;
};

// Makes the labels without adding them; an empty title or message gets no label and no height. The
// gap is counted only when both exist: at scale 2, a title 20 high and a message 32 high give 20 +
// 32 + 8 = 60.
TextBlock makeTexts(const std::string& title, const std::string& message, float width, float p) {
    TextBlock block;
    if (!title.empty())
        block.title = look::text(title, kTitleSize * p, width, look::kText, engine::TextHAlignment::Center, true);
    if (!message.empty())
        block.message = look::text(message, kMessageSize * p, width, look::kText, engine::TextHAlignment::Center);
    for (engine::Label* label : {block.title, block.message})
        if (label) label->setAnchorPoint({0.5f, 1});
    if (block.title) block.height += block.title->getContentSize().height;
    if (block.message) block.height += block.message->getContentSize().height;
    if (block.title && block.message) block.height += kTitleToMessage * p;
    return block;
}

// The labels are anchored at their top centre, so each is placed by its top edge. The message
// moves down by the title's height plus the same gap makeTexts counted.
void placeTexts(engine::Node* alert, const TextBlock& block, float centreX, float top, float p) {
    if (block.title) {
        block.title->setPosition(centreX, top);
        alert->addChild(block.title);
        top -= block.title->getContentSize().height + kTitleToMessage * p;
    }
    if (block.message) {
        block.message->setPosition(centreX, top);
        alert->addChild(block.message);
    }
}

// The button node takes the frame's origin as its position, which puts it in the alert's space for
// buttonAt. Its label is centred and may be as wide as the frame less the inset on each side. The
// cancel button, index 0, passes look::text the same last flag the title uses.
engine::Node* makeButton(const std::string& title, int index, const engine::Rect& frame, float p) {
    engine::Node* button = engine::Node::create();
    button->setName(kButtonName);
    button->setTag(index);
    button->setPosition(frame.origin);
    button->setContentSize(frame.size);
    const bool isCancel = index == 0;
    engine::Label* label = look::text(title, kButtonTextSize * p, frame.size.width - 2 * kButtonTextInset * p,
                                      look::kTint, engine::TextHAlignment::Center, isCancel);
    label->setPosition(frame.size.width / 2, frame.size.height / 2);
    button->addChild(label);
    return button;
}

/// Hairlines above every row of buttons and, for two side by side, between them.
void addSeparators(engine::Node* alert, const std::vector<engine::Rect>& frames, std::size_t count) {
    // Each hairline lies just inside the top edge of a frame; with two buttons, a vertical one
    // also runs up the left edge of the right frame.
    const float line = look::kHairline;
    for (const engine::Rect& frame : frames)
        alert->addChild(
            look::filledRectangle({frame.minX(), frame.maxY() - line, frame.size.width, line}, look::kSeparator));
    if (sideBySide(count)) {
        const engine::Rect& right = frames[1];
        alert->addChild(look::filledRectangle({right.minX(), right.minY(), line, right.size.height}, look::kSeparator));
    }
}

engine::Node* buildAlert(const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float p = look::pointScale();
    const float width = std::round(kWidth * p);
    const TextBlock texts = makeTexts(title, message, width - 2 * kSideInset * p, p);
    const float rowHeight = std::round(kButtonHeight * p);
    const float buttonsHeight = rowHeight * static_cast<float>(rowCount(buttons.size()));
    // The height is the two insets plus the texts, rounded, plus the rows. At scale 2, with texts
    // 60 high and two buttons, it is round(80 + 60) + 88 = 228. On a 1334x750 screen the 540-wide
    // panel then starts at (397, 261).
    const float height = std::round((kTopInset + kBottomInset) * p + texts.height) + buttonsHeight;
    const engine::Rect panel{std::round((visible.width - width) / 2), std::round((visible.height - height) / 2), width,
                             height};

    engine::Node* alert = engine::Node::create();
    alert->setName(kName);
    alert->setContentSize(visible);
    alert->addChild(engine::LayerColor::create(look::kDimming));
    engine::Sprite* background = look::roundedRectangle(panel.size, kCornerRadius * p, look::kPanel);
    background->setPosition(panel.minX() + width / 2, panel.minY() + height / 2);
    background->setName(kPanelName);
    alert->addChild(background);
    placeTexts(alert, texts, panel.minX() + width / 2, panel.maxY() - kTopInset * p, p);

    const std::vector<engine::Rect> frames =
        buttonFrames(buttons.size(), {panel.minX(), panel.minY(), width, buttonsHeight}, rowHeight);
    addSeparators(alert, frames, buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        alert->addChild(makeButton(buttons[i], static_cast<int>(i), frames[i], p));
    return alert;
}

/// The index of the button under `point` (the alert's space), or -1.
int buttonAt(const engine::Node* alert, const engine::Vec2& point) {
    // Only children named "button" count, so a tap on the dimming layer, the panel or the texts
    // gives -1.
    for (const auto& child : alert->getChildren())
        if (child->getName() == kButtonName && child->getBoundingBox().containsPoint(point)) return child->getTag();
    return -1;
}

}  // namespace

void AlertView::show(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                     std::function<void(int index)> clicked) {
    // The message is logged as given, with its "\r\n" pairs still in it.
    engine::EventLog::instance().record("alert", {{"title", title}, {"message", message}, {"buttons", buttons}});
    engine::Node* alert = buildAlert(title, withLineBreaks(message), buttons);
    showOverRunningScene(alert);
    // Every way of choosing a button ends here: the alert leaves the scene first, then `clicked`,
    // if set, gets the index.
    auto click = [alert, clicked = std::move(clicked)](int index) {
        const engine::RefPtr<engine::Node> keep(alert);  // until `clicked` has run
        alert->removeFromParent();
        if (clicked) clicked(index);
    };
    takeTouchesWhileVisible(alert, [alert, click](const engine::Vec2& at) {
        if (const int index = buttonAt(alert, at); index >= 0) click(index);
    });
    // Esc is the last button, the one that declines ("Later"); Enter the first, the one asked.
    const int last = static_cast<int>(buttons.size()) - 1;
    takeKeysWhileVisible(
        alert,
        [click, last] {
            if (last >= 0) click(last);
        },
        [click, last] {
            if (last >= 0) click(0);
        });
}

}  // namespace app
