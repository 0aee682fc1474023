/*
 * Turns one-by-one touches into selection and activation of child MenuItemSprites. Items given to
 * the constructor are held until init adds them as children, sizes the menu to the visible area
 * and registers a swallowing listener. One touch and its item are tracked at a time: moves toggle
 * selection, an end on the item activates it, and every exit goes through releaseTrackedItem.
 */
#include "engine/widgets/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/TouchHitTest.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItemSprite*>& items) { return makeAutoreleased<Menu>(items); }

Menu* Menu::createWithItem(MenuItemSprite* item) {
    return create(std::vector<MenuItemSprite*>{item});
}

Menu::Menu(const std::vector<MenuItemSprite*>& items) : _initialItems(items.begin(), items.end()) {}

bool Menu::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    // Holding RefPtrs keeps the items alive between create and init; null entries are skipped.
    for (const auto& item : _initialItems)
        if (item) addChild(item.get());
    _initialItems.clear();

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchCancelled(touch); };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Menu::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) releaseTrackedItem();
}

void Menu::onExit() {
    // A touch that is under way when the menu leaves the stage never ends here.
    releaseTrackedItem();
    Node::onExit();
}

// Walks the children from last to first, so among overlapping items the last child wins; the cast
// skips children that are not items.
MenuItemSprite* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemSprite*>(it->get());
        if (item && item->isEnabled() && item->isVisible() && isTouchOnNode(*item, worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::isOnTrackedItem(const Touch* touch) const {
    // Rechecks parent, enabled state and visibility because the item may have been removed,
    // disabled or hidden since the touch began.
    return _trackedItem && _trackedItem->getParent() == this && _trackedItem->isEnabled() &&
           isVisibleWithAncestors(*_trackedItem) && isTouchOnNode(*_trackedItem, touch->getLocation());
}

RefPtr<MenuItemSprite> Menu::releaseTrackedItem() {
    // Returns the item so that the caller keeps it alive through unselected and activate.
    RefPtr<MenuItemSprite> item = std::move(_trackedItem);
    // Reset leaves the member empty, whatever state the move left it in.
    _trackedItem.reset();
    _trackedTouch = nullptr;
    if (item) item->unselected();
    return item;
}

bool Menu::onTouchBegan(Touch* touch) {
    // One finger at a time: the others pass on to whatever lies below.
    if (_trackedTouch || !_enabled || !isVisibleWithAncestors(*this)) return false;
    MenuItemSprite* item = itemAt(touch->getLocation());
    if (!item) return false;
    _trackedTouch = touch;
    _trackedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch != _trackedTouch || !_trackedItem) return;
    if (isOnTrackedItem(touch))
        _trackedItem->selected();
    else
        _trackedItem->unselected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch != _trackedTouch) return;
    // Read before releasing, which clears the _trackedItem this test needs.
    const bool onItem = isOnTrackedItem(touch);
    RefPtr<MenuItemSprite> item = releaseTrackedItem();
    // Activated after the menu has forgotten the touch, so the callback finds the menu idle.
    if (item && onItem) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch == _trackedTouch) releaseTrackedItem();
}

}  // namespace engine
