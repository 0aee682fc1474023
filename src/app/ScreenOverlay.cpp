/*
 * Converts the platform's point frames into design units of the visible area and hangs overlay
 * nodes on the running scene with their input listeners. The scale is 3 design units a point for
 * the listed visible widths and 2 otherwise; rectFromTopLeftPoints also moves the origin from the
 * top-left to the bottom-left. showOverRunningScene reparents an overlay onto the current scene at
 * kOverlayZ now and once more on the next main-thread turn. The touch and key listeners are bound
 * to the overlay node by scene-graph priority and act only while isShown finds the node and every
 * ancestor visible.
 */
#include "app/ScreenOverlay.h"

#include "engine/base/MainThread.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Scene.h"

namespace app {

namespace {

// A hidden ancestor hides the overlay too; the walk ends at the root, whose missing parent counts
// as shown.
bool isShown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Screens of three pixels a point; every other screen has two.
constexpr float kTriplePixelWidths[] = {2208, 2436, 2688};

}  // namespace

float designUnitsPerPoint() {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // Exact comparison: only these widths give 3; any other width, even one pixel off, gives 2.
    for (float tripled : kTriplePixelWidths)
        if (width == tripled) return 3;
    return 2;
}

engine::Size screenBoundsInPoints() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float unit = designUnitsPerPoint();
    return {visible.width / unit, visible.height / unit};
}

engine::Rect rectFromTopLeftPoints(float x, float y, float width, float height) {
    const float unit = designUnitsPerPoint();
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // Example with unit 2 and visible height 1536: y 10 and height 48 give a bottom edge at 1536 -
    // 116 = 1420.
    return {x * unit, visibleHeight - (y + height) * unit, width * unit, height * unit};
}

namespace {

void placeOnCurrentScene(engine::Node* overlay) {
    engine::Scene* scene = engine::Director::getInstance()->getCurrentScene();
    // Nothing to do before a scene exists or when the overlay already lies on this one.
    if (!scene || overlay->getParent() == scene) return;
    // Holds a reference so removing the overlay from its old parent cannot free it before the new
    // scene takes it.
    engine::RefPtr<engine::Node> keep(overlay);
    overlay->removeFromParentAndCleanup(false);
    scene->addChild(overlay, kOverlayZ);
}

}  // namespace

void showOverRunningScene(engine::Node* overlay) {
    if (!overlay) return;
    overlay->setVisible(true);
    placeOnCurrentScene(overlay);
    // A scene that shows an overlay while it is being made (the home screen's rating alert) is
    // not the current scene yet; once the change of scene has been made, the overlay follows.
    engine::RefPtr<engine::Node> keep(overlay);
    // The task keeps its own reference so the node lives until it runs; an overlay hidden by then
    // is not moved.
    engine::MainThread::post([keep] {
        if (keep->isVisible()) placeOnCurrentScene(keep.get());
    });
}

void takeTouchesWhileVisible(engine::Node* overlay, std::function<void(const engine::Vec2&)> onEnded) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch the overlay claims in onTouchBegan never reaches the listeners beneath.
    listener->setSwallowTouches(true);
    // Returning false for a hidden overlay leaves the touch to the scene beneath.
    listener->onTouchBegan = [overlay](engine::Touch*, engine::Event*) { return isShown(overlay); };
    listener->onTouchEnded = [overlay, onEnded = std::move(onEnded)](engine::Touch* touch, engine::Event*) {
        if (onEnded) onEnded(overlay->convertToNodeSpace(touch->getLocation()));
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, overlay);
}

void takeKeysWhileVisible(engine::Node* overlay, std::function<void()> onEscape, std::function<void()> onEnter) {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [overlay, onEscape = std::move(onEscape), onEnter = std::move(onEnter)](
                                 const std::string& key, engine::Event* event) {
        if (!isShown(overlay)) return;
        // Propagation stops before the key is checked, so while the overlay is shown every key is
        // withheld from the scene beneath, not only Esc and Enter.
        event->stopPropagation();
        if (key == "escape" && onEscape) onEscape();
        if (key == "enter" && onEnter) onEnter();
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, overlay);
}

}  // namespace app
