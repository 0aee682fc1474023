#include "engine/widgets/MenuItemSprite.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// Lays an image over the item's whole content rectangle.
void placeImage(Node* item, Node* image) {
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    item->addChild(image);
}

}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normalSprite, Node* selectedSprite, Callback callback) {
    return makeAutoreleased<MenuItemSprite>(normalSprite, selectedSprite, std::move(callback));
}

MenuItemSprite::MenuItemSprite(Node* normalSprite, Node* selectedSprite, Callback callback)
    // One node cannot be a child twice; the same sprite for both states means "no change".
    : _normal(normalSprite),
      _selected(selectedSprite == normalSprite ? nullptr : selectedSprite),
      _callback(std::move(callback)) {
    setAnchorPoint({0.5f, 0.5f});
}

bool MenuItemSprite::init() {
    if (!_normal) return false;
    placeImage(this, _normal.get());
    if (_selected) placeImage(this, _selected.get());
    setContentSize(_normal->getContentSize());
    showImages();
    return true;
}

void MenuItemSprite::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) unselected();
}

void MenuItemSprite::selected() {
    _isSelected = true;
    showImages();
}

void MenuItemSprite::unselected() {
    _isSelected = false;
    showImages();
}

void MenuItemSprite::showImages() {
    const bool showSelected = _isSelected && _selected;
    _normal->setVisible(!showSelected);
    if (_selected) _selected->setVisible(showSelected);
}

void MenuItemSprite::activate() {
    if (!_enabled || !_callback) return;
    RefPtr<MenuItemSprite> keepAlive(this);  // the callback may take the menu off the stage
    _callback(this);
}

void MenuItemSprite::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["enabled"] = _enabled;
}

}  // namespace engine
