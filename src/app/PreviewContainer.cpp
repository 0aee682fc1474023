/*
 * Builds the frame the preview overlays share: makeContainer sizes a hidden node to the visible
 * area and stacks a translucent black veil, a centred "Loading..." label and the close icon at the
 * z orders from the header, so a picture or video added later at its own z lands between or above
 * them. One onTouched callback serves both keys and touches through ScreenOverlay, and both
 * listeners act only while the container and all its parents are visible. centreOf and fitScale
 * are geometry helpers for the overlays that fill it.
 */
#include "app/PreviewContainer.h"

#include <algorithm>

#include "app/ScreenOverlay.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"

namespace app::preview {

namespace {

constexpr uint8_t kVeilOpacity = 230;  // 0.9 of opaque
constexpr float kLoadingFontSize = 20;  // points
constexpr engine::Color4B kLightGrey{170, 170, 170, 255};
constexpr const char* kLoadingText = "Loading...";
constexpr const char* kCloseIcon = "iconClose.png";
constexpr float kCloseIconX = 30, kCloseIconY = 10, kCloseIconSide = 48;  // points, from the top left

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

void addLoadingLabel(engine::Node* container, const engine::Size& screen) {
    // The label's box is the whole screen with centred alignment both ways; its size is in points
    // times the point scale, so 20 points become 40 design units on a screen of 2 units a point.
    engine::Label* loading = engine::Label::create(kLoadingText, "fonts/arial.ttf",
                                                   kLoadingFontSize * designUnitsPerPoint(), screen,
                                                   engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    loading->setName("loading");
    loading->setTextColor(kLightGrey);
    loading->setPosition(screen.width / 2, screen.height / 2);
    container->addChild(loading, kLoadingZ);
}

void addCloseIcon(engine::Node* container) {
    engine::Sprite* icon = engine::Sprite::create(kCloseIcon);
    if (!icon) return;  // the texture cache has said why
    icon->setName(kCloseIcon);
    // Traced on a screen of 2 units a point: x 60, width and height 96, and y is the visible
    // height minus (10 + 48) * 2 = 116.
    const engine::Rect frame = rectFromTopLeftPoints(kCloseIconX, kCloseIconY, kCloseIconSide, kCloseIconSide);
    const engine::Size& size = icon->getContentSize();
    // The icon fills its frame, as an image view scales by default.
    if (size.width > 0 && size.height > 0) icon->setScale(frame.size.width / size.width, frame.size.height / size.height);
    icon->setPosition(centreOf(frame));
    container->addChild(icon, kCloseIconZ);
}

}  // namespace

engine::Vec2 centreOf(const engine::Rect& rect) {
    return {rect.minX() + rect.size.width / 2, rect.minY() + rect.size.height / 2};
}

// Example: content 200x100 in a box 400x400 gives min(2, 4) = 2. Content with no width or height
// gets 1, never an infinite scale.
float fitScale(const engine::Size& content, const engine::Size& box) {
    if (content.width <= 0 || content.height <= 0) return 1;
    return std::min(box.width / content.width, box.height / content.height);
}

engine::Node* makeContainer(const std::string& name, std::function<void()> onTouched) {
    const engine::Size screen = visibleSize();
    engine::Node* container = engine::Node::create();
    container->setName(name);
    container->setContentSize(screen);
    // Stays hidden until showOverRunningScene makes it visible; until then its listeners let every
    // touch and key through.
    container->setVisible(false);
    engine::LayerColor* veil = engine::LayerColor::create({0, 0, 0, kVeilOpacity}, screen.width, screen.height);
    veil->setName("veil");
    container->addChild(veil, kVeilZ);
    addLoadingLabel(container, screen);
    addCloseIcon(container);
    takeKeysWhileVisible(container, onTouched);  // Esc closes it like any touch
    // onTouched was copied into the key listener on the line above before it is moved here; in the
    // other order the key listener would get a moved-from function. The touch position is ignored:
    // a touch anywhere closes.
    takeTouchesWhileVisible(container, [onTouched = std::move(onTouched)](const engine::Vec2&) { onTouched(); });
    return container;
}

}  // namespace app::preview
