/*
 * Builds a push button from up to three child sprites driven by one-by-one touch events. init
 * loads the pictures, sizes and centres them, and registers a swallowing listener. The button
 * follows one touch at a time in _trackedTouch. _enabled, _highlighted and _zoomOnPress together
 * choose, through showPicture, which sprite is visible and at what scale. Every touch phase ends
 * in notify.
 */
#include "engine/widgets/Button.h"

#include <nlohmann/json.hpp>

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/TouchHitTest.h"

namespace engine {

namespace {

/// Scale of the shown picture while pressed, when zooming on press.
constexpr float kPressedZoom = 1.1f;

}  // namespace

Button* Button::create(const std::string& normalFile, const std::string& pressedFile,
                       const std::string& disabledFile) {
    return makeAutoreleased<Button>(normalFile, pressedFile, disabledFile);
}

Button::Button(std::string normalFile, std::string pressedFile, std::string disabledFile)
    : _normalFile(std::move(normalFile)), _pressedFile(std::move(pressedFile)), _disabledFile(std::move(disabledFile)) {
    setAnchorPoint({0.5f, 0.5f});
}

bool Button::init() {
    _normal = addPicture(_normalFile);
    _pressed = addPicture(_pressedFile);
    _disabled = addPicture(_disabledFile);
    // Takes the size of the first picture that loaded; when none loaded, the content size is not
    // set here.
    for (Sprite* picture : {_normal.get(), _pressed.get(), _disabled.get()}) {
        if (!picture) continue;
        setContentSize(picture->getContentSize());
        break;
    }
    // The pictures are centred, so pictures of different sizes share one middle.
    for (Sprite* picture : {_normal.get(), _pressed.get(), _disabled.get()})
        if (picture) picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    showPicture();

    _listener = EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    _listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    _listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(_listener.get(), this);
    return true;
}

Sprite* Button::addPicture(const std::string& file) {
    // An empty name loads nothing, and a failed load adds no child.
    if (file.empty()) return nullptr;
    Sprite* picture = Sprite::create(file);
    if (picture) addChild(picture);
    return picture;
}

// Forwards to the listener made in init, so init must have run first.
void Button::setSwallowTouches(bool swallow) { _listener->setSwallowTouches(swallow); }

bool Button::isSwallowTouches() const { return _listener->isSwallowTouches(); }

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    // Dropping the tracked touch makes its later moves and its end be ignored, and it clears the
    // highlight.
    if (!enabled) releaseTouch();
    showPicture();
}

void Button::setPressedActionEnabled(bool enabled) {
    _zoomOnPress = enabled;
    showPicture();
}

void Button::showPicture() {
    // Falls back to the normal picture when the state has none of its own; if the normal picture
    // is missing too, shown is nullptr and every picture is hidden. Example: enabled, highlighted,
    // no pressed file, zoom on: the normal picture shows at scale 1.1.
    Sprite* shown = _normal.get();
    if (!_enabled && _disabled)
        shown = _disabled.get();
    else if (_enabled && _highlighted && _pressed)
        shown = _pressed.get();
    for (Sprite* picture : {_normal.get(), _pressed.get(), _disabled.get()}) {
        if (!picture) continue;
        picture->setVisible(picture == shown);
        picture->setScale(picture == shown && _highlighted && _zoomOnPress ? kPressedZoom : 1.0f);
    }
}

void Button::setHighlighted(bool highlighted) {
    // Skips the work when nothing changes, as on moves that stay on the button.
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    showPicture();
}

void Button::releaseTouch() {
    _trackedTouch = nullptr;
    setHighlighted(false);
}

void Button::onExit() {
    // A touch that is under way when the button leaves the stage never ends here.
    releaseTouch();
    Node::onExit();
}

void Button::notify(TouchEventType type) {
    if (!_callback) return;
    // Taken before the call so the button outlives a callback that removes it.
    RefPtr<Button> keepAlive(this);  // the callback may take the button off the stage
    // Calls a copy, so a callback that replaces _callback through addTouchEventListener does not
    // destroy the function while it is running.
    TouchCallback callback = _callback;
    callback(this, type);
}

// Claims the touch only when no other touch is tracked, the button is enabled and visible with its
// ancestors, and the point is on it; returning false leaves the touch to other listeners.
bool Button::onTouchBegan(Touch* touch) {
    // One finger at a time: the others pass on to whatever lies below.
    if (_trackedTouch || !_enabled || !isVisibleWithAncestors(*this) || !isTouchOnNode(*this, touch->getLocation()))
        return false;
    _trackedTouch = touch;
    setHighlighted(true);
    notify(TouchEventType::Began);
    return true;
}

void Button::onTouchMoved(Touch* touch) {
    if (touch != _trackedTouch) return;
    // The highlight follows the finger on and off the button, and Moved is reported either way.
    setHighlighted(isTouchOnNode(*this, touch->getLocation()));
    notify(TouchEventType::Moved);
}

void Button::onTouchEnded(Touch* touch) {
    if (touch != _trackedTouch) return;
    // Decided before releasing; the callback then sees a button that is neither highlighted nor
    // tracking, and a lift off the button reports Cancelled.
    const bool onButton = isVisibleWithAncestors(*this) && isTouchOnNode(*this, touch->getLocation());
    releaseTouch();
    notify(onButton ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Button::onTouchCancelled(Touch* touch) {
    if (touch != _trackedTouch) return;
    releaseTouch();
    notify(TouchEventType::Cancelled);
}

void Button::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["enabled"] = _enabled;
}

}  // namespace engine
