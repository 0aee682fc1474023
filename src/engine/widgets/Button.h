#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class Sprite;
class Touch;

/// A push button drawn from picture files: the normal picture, the pressed one while the
/// finger is down on the button, the disabled one while it is disabled (the normal picture
/// stands in for a state without its own). Anchor (0.5, 0.5).
///
/// Touch events go to one callback: began when a finger goes down on the enabled button,
/// moved as it moves, then ended when it lifts on the button or cancelled when it lifts
/// elsewhere or the touch is cancelled.
class Button : public Node {
public:
    /// The order is part of the interface: callers compare the numbers (ended is 2).
    enum class TouchEventType { Began, Moved, Ended, Cancelled };
    using TouchCallback = std::function<void(Button* button, TouchEventType type)>;

    /// An empty name means no picture. A missing picture is reported by the texture cache and
    /// left out; the button's size is that of the first picture that loaded (normal, pressed,
    /// disabled), or zero when none did.
    static Button* create(const std::string& normalFile, const std::string& pressedFile = "",
                          const std::string& disabledFile = "");
    Button(std::string normalFile, std::string pressedFile, std::string disabledFile);
    bool init() override;

    void addTouchEventListener(TouchCallback callback) { _callback = std::move(callback); }
    /// Whether a touch that began on the button reaches no other listener (default on).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    /// A disabled button takes no touches and shows its disabled picture (default enabled).
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// Zooms the picture a little while pressed (default off).
    void setPressedActionEnabled(bool enabled);
    /// True while a finger that went down on the button is on it.
    bool isHighlighted() const { return _highlighted; }

    void onExit() override;
    void describe(nlohmann::json& out) const override;

private:
    Sprite* addPicture(const std::string& file);
    void showPicture();
    void setHighlighted(bool highlighted);
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    /// Forgets the touch being followed.
    void releaseTouch();
    void notify(TouchEventType type);

    std::string _normalFile, _pressedFile, _disabledFile;
    RefPtr<Sprite> _normal;  // children of the button, or nullptr when missing
    RefPtr<Sprite> _pressed;
    RefPtr<Sprite> _disabled;
    RefPtr<EventListenerTouchOneByOne> _listener;
    TouchCallback _callback;
    bool _enabled = true;
    bool _zoomOnPress = false;
    bool _highlighted = false;
    const Touch* _trackedTouch = nullptr;
};

}  // namespace engine
