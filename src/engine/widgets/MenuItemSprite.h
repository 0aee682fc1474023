#pragma once

#include <functional>

#include "engine/nodes/Node.h"

namespace engine {

/// A menu entry drawn by sprites: the normal one, and the selected one while a finger is down
/// on the entry. Its content size is the normal sprite's; anchor (0.5, 0.5). Lives in a Menu,
/// which does the touch handling.
class MenuItemSprite : public Node {
public:
    using Callback = std::function<void(MenuItemSprite* item)>;

    /// `selectedSprite` may be nullptr or the normal sprite itself: the normal one then shows
    /// throughout. nullptr when there is no normal sprite.
    static MenuItemSprite* create(Node* normalSprite, Node* selectedSprite, Callback callback);
    MenuItemSprite(Node* normalSprite, Node* selectedSprite, Callback callback);
    bool init() override;

    Node* getNormalImage() const { return _normal.get(); }
    Node* getSelectedImage() const { return _selected.get(); }

    /// Disabled items ignore touches (default enabled).
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    void selected();
    void unselected();
    bool isSelected() const { return _isSelected; }
    /// Calls the callback with this item, when enabled.
    void activate();

    void describe(nlohmann::json& out) const override;

private:
    void showImages();

    RefPtr<Node> _normal;
    RefPtr<Node> _selected;
    Callback _callback;
    bool _enabled = true;
    bool _isSelected = false;
};

}  // namespace engine
