// Menus turn taps on their items into the items' callbacks.

#include "engine/widgets/Menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/MenuItemSprite.h"
#include "engine/widgets/WidgetFixture.h"

using namespace engine;

namespace {

// Each test builds one menu holding one item, inside a holder node so an ancestor can be hidden,
// and records every call of the item's callback.
class MenuTest : public testing_support::WidgetFixture {
protected:
    /// An item of 100 x 50 centred at (200, 300) (x 150…250, y 275…325) in a menu at the
    /// origin, inside a holder node; each call of its callback is noted.
    MenuItemSprite* addItem(bool oneSpriteForBothStates = false) {
        Sprite* normal = solid(100, 50);
        // With the flag set, the same sprite is passed as both the normal and the selected image.
        Sprite* selected = oneSpriteForBothStates ? normal : solid(100, 50);
        MenuItemSprite* item = MenuItemSprite::create(normal, selected, [this](MenuItemSprite* i) { calls.push_back(i); });
        item->setPosition(200, 300);
        menu = Menu::createWithItem(item);
        // With the menu at the origin and anchor (0, 0), the item's position of (200, 300) lines
        // up with the scene coordinates used by the touches.
        menu->setPosition(0, 0);
        menu->setAnchorPoint({0, 0});
        holder = Node::create();
        // The holder sits between scene and menu so that one case can hide an ancestor rather than
        // the menu itself.
        holder->addChild(menu);
        scene->addChild(holder);
        return item;
    }

    Menu* menu = nullptr;
    Node* holder = nullptr;
    std::vector<MenuItemSprite*> calls;
};

}  // namespace

TEST_F(MenuTest, ATapOnAnEnabledVisibleItemCallsItsCallbackOnceAndIsSwallowed) {
    enum class Setup { Plain, OneSpriteForBothStates, ItemDisabled, MenuDisabled, HolderHidden };
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        Setup setup = Setup::Plain;
        bool cancelled = false;
        std::size_t calls;
        bool reachesBelow;
    };
    const Vec2 middle{200, 300};
    // The item spans x 150…250 and y 275…325, so (150, 275) is its corner and x 149 is one pixel
    // outside. Moving off and coming back still calls the callback if the finger lifts on the
    // item. Lifting outside or a cancel makes no call but still swallows the touch, while a
    // disabled item, a disabled menu or a hidden ancestor lets it through.
    const Case cases[] = {
        {"tap in the middle", {middle, middle}, Setup::Plain, false, 1, false},
        {"tap on the corner: edges count", {{150, 275}, {150, 275}}, Setup::Plain, false, 1, false},
        {"one sprite for both states", {middle, middle}, Setup::OneSpriteForBothStates, false, 1, false},
        {"moved off and back, lifted on it", {middle, {400, 300}, {210, 310}, {210, 310}}, Setup::Plain, false, 1, false},
        {"lifted outside", {middle, {400, 300}, {400, 300}}, Setup::Plain, false, 0, false},
        {"cancelled", {middle, middle}, Setup::Plain, true, 0, false},
        {"down beside the item", {{149, 300}, middle}, Setup::Plain, false, 0, true},
        {"item disabled", {middle, middle}, Setup::ItemDisabled, false, 0, true},
        {"menu disabled", {middle, middle}, Setup::MenuDisabled, false, 0, true},
        {"an ancestor of the menu hidden", {middle, middle}, Setup::HolderHidden, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        calls.clear();
        // Each setup changes exactly one thing after the item is built, so every case differs from
        // the plain one in one respect only.
        MenuItemSprite* item = addItem(c.setup == Setup::OneSpriteForBothStates);
        if (c.setup == Setup::ItemDisabled) item->setEnabled(false);
        if (c.setup == Setup::MenuDisabled) menu->setEnabled(false);
        if (c.setup == Setup::HolderHidden) holder->setVisible(false);
        stroke(c.path, c.cancelled);
        // c.calls copies of the item: 0 means no call, 1 means exactly one call, with the item
        // passed to the callback.
        EXPECT_EQ(calls, std::vector<MenuItemSprite*>(c.calls, item));
        EXPECT_EQ(touchesBelow > 0, c.reachesBelow);
    }
}

TEST_F(MenuTest, TheSelectedSpriteShowsWhileTheFingerIsOnTheItem) {
    MenuItemSprite* item = addItem();
    // Exactly one of the two images must be visible at a time; which one is named in the failure
    // message.
    auto shows = [item](const char* which) {
        const bool selected = std::string(which) == "selected";
        EXPECT_EQ(item->getSelectedImage()->isVisible(), selected) << which;
        EXPECT_EQ(item->getNormalImage()->isVisible(), !selected) << which;
    };
    shows("normal");
    touch(TouchPhase::Began, {200, 300});
    shows("selected");
    // x 260 is past the item's right edge of 250, so the normal image comes back; x 240 is inside
    // again.
    touch(TouchPhase::Moved, {260, 300});
    shows("normal");
    touch(TouchPhase::Moved, {240, 300});
    shows("selected");
    touch(TouchPhase::Ended, {240, 300});
    shows("normal");
}

TEST_F(MenuTest, TheTopmostOfOverlappingItemsTakesTheTouch) {
    MenuItemSprite* below = addItem();
    // A nullptr selected image is accepted, and the item added to the menu later counts as the
    // topmost.
    MenuItemSprite* above = MenuItemSprite::create(solid(100, 50), nullptr, [this](MenuItemSprite* i) { calls.push_back(i); });
    above->setPosition(240, 300);
    menu->addChild(above);
    // The upper item spans x 190…290, so x 220 hits both items and must go to the upper one; x 160
    // hits only the lower item.
    stroke({{220, 300}, {220, 300}});
    stroke({{160, 300}, {160, 300}});
    EXPECT_EQ(calls, (std::vector<MenuItemSprite*>{above, below}));
}
