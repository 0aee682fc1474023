#pragma once
// Delivers touches and keys to the listeners of nodes in the running scene.
//
// Touches: each touch goes to the one-by-one listeners from the topmost node down; a
// listener whose began handler accepts the touch hears the rest of it, and if it swallows,
// no one else does. The touches left over go to the all-at-once listeners together.
// Listeners added or removed by a handler take effect from the next event.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger as the platform reports it: its id and its location in view pixels.
struct TouchPoint {
    int id = 0;
    Vec2 view;
};

class EventDispatcher {
public:
    /// The listener hears events while `node` is in the running scene and not paused.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    std::size_t listenerCount() const { return _listeners.size(); }

    /// Off while a transition runs.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void dispatchKey(const std::string& key, bool pressed);
    void dispatchText(const std::string& text);
    /// Fingers down now.
    std::size_t activeTouchCount() const { return _activeTouches.size(); }
    /// Forgets every finger (the app went to the background).
    void cancelAllTouches();

private:
    std::vector<RefPtr<EventListener>> listenersInPriorityOrder(EventListener::Kind kind) const;
    std::vector<Touch*> updateTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void dispatchOneByOne(TouchPhase phase, std::vector<Touch*>& touches);
    void dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches);
    void forgetTouches(const std::vector<Touch*>& touches);

    std::vector<RefPtr<EventListener>> _listeners;
    std::map<int, RefPtr<Touch>> _activeTouches;
    bool _enabled = true;
};

}  // namespace engine
