/*
 * Keeps the registered listeners and the fingers now down, and hands each touch, key and text
 * event to listeners whose nodes are in the running scene. Priority is worked out again for every
 * event from the current tree: nodes are numbered in drawing order and listeners are sorted
 * topmost first. A batch of touches first updates the map of active fingers. One-by-one listeners
 * then get each touch and may claim it and swallow it, and all-at-once listeners hear the touches
 * left over. Key and text events stop at the first handler that stops propagation.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"

namespace engine {

namespace {

/// Numbers the nodes of a tree in drawing order: children below zero, the node, the rest.
void numberInDrawingOrder(const Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Children are taken as stored; those before the first child with a z of 0 or more are
    // numbered ahead of the node. For z orders -1, 0, 2 the -1 child gets 0, the node 1, and the
    // others 2 and 3: a higher number is drawn later, so it lies on top.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i].get(), order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i].get(), order, next);
}

bool hears(const EventListener& listener) {
    const Node* node = listener.getTarget();
    // A listener removed by an earlier handler of the same event is no longer registered, so it is
    // skipped even though the copied list still holds it.
    return listener.isRegistered() && node && node->isRunning() && !node->isPaused();
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // In builds without asserts a null listener or node is ignored silently.
    assert(listener && node && "a listener needs a node");
    // A listener already registered is not moved to another node.
    if (!listener || !node || listener->_registered) return;
    listener->_target = node;
    listener->_registered = true;
    _listeners.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    (*it)->_registered = false;
    _listeners.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Every listener of the node goes, each marked unregistered.
    std::erase_if(_listeners, [node](const RefPtr<EventListener>& l) {
        if (l->_target != node) return false;
        l->_registered = false;
        return true;
    });
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : _listeners) l->_registered = false;
    _listeners.clear();
}

std::vector<RefPtr<EventListener>> EventDispatcher::listenersInPriorityOrder(EventListener::Kind kind) const {
    std::unordered_map<const Node*, int> order;
    int next = 0;
    // Listeners whose node is not in the running scene get no number and are left out below.
    if (Node* scene = Director::getInstance()->getRunningScene()) numberInDrawingOrder(scene, order, next);
    std::vector<std::pair<int, RefPtr<EventListener>>> ranked;
    for (const auto& l : _listeners) {
        if (l->getKind() != kind) continue;
        auto it = order.find(l->getTarget());
        if (it != order.end()) ranked.emplace_back(it->second, l);
    }
    // Topmost first; among listeners of one node, the first registered first.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The result holds references, so a handler that removes a listener cannot destroy it while
    // the loop still walks the list.
    std::vector<RefPtr<EventListener>> result;
    result.reserve(ranked.size());
    for (auto& r : ranked) result.push_back(std::move(r.second));
    return result;
}

std::vector<Touch*> EventDispatcher::updateTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    Director* director = Director::getInstance();
    for (const TouchPoint& p : points) {
        auto it = _activeTouches.find(p.id);
        if (phase == TouchPhase::Began) {
            // A second down for a finger already down is dropped, so nothing hears a second began
            // for it.
            if (it != _activeTouches.end()) continue;  // that finger is already down
            // A finger put down while touches are off (a transition) is ignored to its end,
            // so that nobody hears a move or an end without its beginning.
            if (!_enabled) continue;
            auto* touch = new Touch(p.id);
            it = _activeTouches.emplace(p.id, touch).first;
            touch->release();  // the map holds it
        } else if (it == _activeTouches.end()) {
            continue;  // a finger we never saw go down
        }
        // The view location is kept as given, and the design location comes from the director's
        // conversion.
        it->second->setTouchInfo(p.view, director->convertToGL(p.view));
        touches.push_back(it->second.get());
    }
    // These pointers stay valid only while the map or a caller's reference holds the touches.
    return touches;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    // Keep the touches alive until every handler has run, even when they end here.
    std::vector<RefPtr<Touch>> keep;
    std::vector<Touch*> touches = updateTouches(phase, points);
    for (Touch* t : touches) keep.emplace_back(t);
    // Ended touches leave the map before the handlers run, so activeTouchCount during a handler
    // counts only the fingers still down.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        for (Touch* t : touches) _activeTouches.erase(t->getId());
    // With touches off, moves and ends still update and retire fingers already down, but nobody
    // hears them.
    if (!touches.empty() && _enabled) {
        // The copy is what swallowing trims; the touches left in it go to the all-at-once
        // listeners.
        std::vector<Touch*> unswallowed = touches;
        dispatchOneByOne(phase, unswallowed);
        if (!unswallowed.empty()) dispatchAllAtOnce(phase, unswallowed);
    }
    // Claims are dropped from every listener, including ones that did not hear the end (their node
    // was paused), so no claim list keeps a touch after it is released.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) forgetTouches(touches);
}

void EventDispatcher::forgetTouches(const std::vector<Touch*>& touches) {
    for (const auto& l : _listeners) {
        if (l->getKind() != EventListener::Kind::TouchOneByOne) continue;
        // The kind check above means the cast matches the listener's real type.
        auto& claimed = static_cast<EventListenerTouchOneByOne&>(*l)._claimedTouches;
        for (Touch* t : touches) std::erase(claimed, t);
    }
}

void EventDispatcher::dispatchOneByOne(TouchPhase phase, std::vector<Touch*>& touches) {
    const auto listeners = listenersInPriorityOrder(EventListener::Kind::TouchOneByOne);
    if (listeners.empty()) return;
    // Walks a copy, since swallowing removes touches from `touches` during the loop.
    const std::vector<Touch*> all = touches;
    for (Touch* touch : all) {
        for (const auto& base : listeners) {
            auto& l = static_cast<EventListenerTouchOneByOne&>(*base);
            if (!hears(l)) continue;
            Event event{l.getTarget()};
            auto claimed = std::find(l._claimedTouches.begin(), l._claimedTouches.end(), touch);
            bool isClaimed = false;
            // A listener without a began handler never claims a touch.
            if (phase == TouchPhase::Began) {
                if (l.onTouchBegan && l.onTouchBegan(touch, &event)) {
                    l._claimedTouches.push_back(touch);
                    isClaimed = true;
                }
            } else if (claimed != l._claimedTouches.end()) {
                isClaimed = true;
                // On ended or cancelled the claim is dropped before the handler runs; a moved
                // touch stays claimed.
                if (phase != TouchPhase::Moved) l._claimedTouches.erase(claimed);
                const auto& handler = phase == TouchPhase::Moved   ? l.onTouchMoved
                                      : phase == TouchPhase::Ended ? l.onTouchEnded
                                                                   : l.onTouchCancelled;
                if (handler) handler(touch, &event);
            }
            // A listener that claims without swallowing lets the touch go on to the listeners
            // below and to the all-at-once pass.
            if (isClaimed && l.isSwallowTouches()) {
                std::erase(touches, touch);
                break;
            }
        }
    }
}

void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches) {
    for (const auto& base : listenersInPriorityOrder(EventListener::Kind::TouchAllAtOnce)) {
        auto& l = static_cast<EventListenerTouchAllAtOnce&>(*base);
        if (!hears(l)) continue;
        Event event{l.getTarget()};
        const auto& handler = phase == TouchPhase::Began   ? l.onTouchesBegan
                              : phase == TouchPhase::Moved ? l.onTouchesMoved
                              : phase == TouchPhase::Ended ? l.onTouchesEnded
                                                           : l.onTouchesCancelled;
        // Every all-at-once listener gets the same touches; nothing stops the walk here.
        if (handler) handler(touches, &event);
    }
}

void EventDispatcher::dispatchKey(const std::string& key, bool pressed) {
    if (!_enabled) return;
    for (const auto& base : listenersInPriorityOrder(EventListener::Kind::Keyboard)) {
        auto& l = static_cast<EventListenerKeyboard&>(*base);
        if (!hears(l)) continue;
        // A fresh event is made for each listener, so only the handler that calls stopPropagation
        // ends the walk.
        Event event{l.getTarget()};
        const auto& handler = pressed ? l.onKeyPressed : l.onKeyReleased;
        if (handler) handler(key, &event);
        // An overlay drawn above the scene that stops "escape" keeps the scene's listener from
        // hearing it.
        if (event.propagationStopped) break;
    }
}

void EventDispatcher::dispatchText(const std::string& text) {
    if (!_enabled) return;
    for (const auto& base : listenersInPriorityOrder(EventListener::Kind::Keyboard)) {
        auto& l = static_cast<EventListenerKeyboard&>(*base);
        if (!hears(l)) continue;
        Event event{l.getTarget()};
        if (l.onTextEntered) l.onTextEntered(text, &event);
        if (event.propagationStopped) break;
    }
}

void EventDispatcher::cancelAllTouches() {
    std::vector<TouchPoint> points;
    // Points are gathered first because dispatching the cancel erases these touches from the map.
    for (const auto& [id, touch] : _activeTouches) points.push_back({id, touch->getLocationInView()});
    // When touches are off, the fingers are still forgotten but no handler hears the cancel.
    if (!points.empty()) dispatchTouches(TouchPhase::Cancelled, points);
}

}  // namespace engine
