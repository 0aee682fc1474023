#pragma once

#include <vector>

#include "engine/nodes/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class MenuItemSprite;
class Touch;

/// Holds menu items and turns touches into item callbacks. It covers the visible area at
/// (0, 0) with anchor (0, 0), so item positions are scene coordinates.
///
/// A touch that goes down on an enabled item is the menu's alone (swallowed) and selects the
/// item; the item is selected while the finger is on it, and lifting the finger on it calls
/// the item's callback once. A cancelled touch calls nothing.
class Menu : public Node {
public:
    static Menu* create(const std::vector<MenuItemSprite*>& items);
    static Menu* createWithItem(MenuItemSprite* item);
    explicit Menu(const std::vector<MenuItemSprite*>& items);
    bool init() override;

    /// A disabled menu takes no touches (default enabled).
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    void onExit() override;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    /// The topmost enabled, visible item under the point, or nullptr.
    MenuItemSprite* itemAt(const Vec2& worldPoint) const;
    bool isOnTrackedItem(const Touch* touch) const;
    /// Forgets the touch being followed and unselects its item.
    RefPtr<MenuItemSprite> releaseTrackedItem();

    std::vector<RefPtr<MenuItemSprite>> _initialItems;
    bool _enabled = true;
    const Touch* _trackedTouch = nullptr;
    RefPtr<MenuItemSprite> _trackedItem;
};

}  // namespace engine
