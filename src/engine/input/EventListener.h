#pragma once
// Touch and key listeners. A listener is registered on a node (scene-graph priority: the node
// drawn on top hears first) and lives and dies with that node.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Touch;

/// What a handler learns about the event besides the touches.
struct Event {
    Node* currentTarget = nullptr;
    /// A key handler that used the key keeps it from the listeners below (an open overlay
    /// takes Esc before the scene under it).
    void stopPropagation() { propagationStopped = true; }
    bool propagationStopped = false;
};

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard };

    Kind getKind() const { return _kind; }
    Node* getTarget() const { return _target; }
    bool isRegistered() const { return _registered; }
    bool init() { return true; }

protected:
    explicit EventListener(Kind kind) : _kind(kind) {}

private:
    friend class EventDispatcher;
    Kind _kind;
    Node* _target = nullptr;
    bool _registered = false;
};

/// One touch at a time. Only a touch whose began handler returned true reaches the moved,
/// ended and cancelled handlers; with swallowing on, such a touch reaches no other listener.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    bool _swallowTouches = false;
    std::vector<Touch*> _claimedTouches;
};

/// All touches of an event at once (those no one-by-one listener swallowed).
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

/// Physical keys, named like the automation script names them ("s", "ctrl", "escape").
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}

    std::function<void(const std::string& key, Event*)> onKeyPressed;
    std::function<void(const std::string& key, Event*)> onKeyReleased;
    /// Text the keyboard produced, one character (UTF-8) a call, after the keyboard layout and
    /// any composing: what a text field takes, where the key names say which keys went down.
    std::function<void(const std::string& text, Event*)> onTextEntered;
};

}  // namespace engine
