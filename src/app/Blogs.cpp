/*
 * The news scene. init adds the sheet, a back image that slides in, the shared background and the
 * platform web view. It listens for touch ends and for Escape. A tap inside the back image, or
 * Escape while the image exists, leads to backTouched. That stops scheduled work and actions,
 * plays a click, removes the web view and cross-fades to the index scene.
 */
#include "app/Blogs.h"

#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "app/PlatformDelegate.h"
#include "engine/actions/MoveBy.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "navigation/SceanIndex.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "state/Global.h"

namespace app {

namespace {

constexpr float kGoHomeFade = 0.5f;
constexpr float kBackSlideTime = 0.8f;

}  // namespace

Blogs* Blogs::create() { return engine::makeAutoreleased<Blogs>(); }

bool Blogs::init() {
    if (!Scene::init()) return false;
    navigation::addSheet("Elements");
    addBackImage();
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    platform().buildWebView(this);
    navigation::listenForTouchEnds(this, [this](engine::Touch* touch) { touchEnded(touch->getLocation()); });
    navigation::listenForKeys(this, [this](const std::string& key) {
        // Returns false for other keys, and for Escape when there is no back image, so such keys
        // are not handled here.
        if (key != "escape" || !getChildByTag(kBackImageTag)) return false;
        backTouched();
        return true;
    });
    return true;
}

// Leaving the scene purges unused sprite frames and textures, then drops every texture from the
// cache.
Blogs::~Blogs() {
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::TextureCache::getInstance()->removeAllTextures();
}

void Blogs::addBackImage() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The large layout is used only when screenClass() is 3 and the visible width is at least
    // 2048. It scales the (90, 520) start from a 1024x768 layout, so 2048x1536 gives (180, 1040).
    const bool bigTablet = state::Global::screenClass() == 3 && visible.width >= 2048;
    const engine::Vec2 at = bigTablet ? engine::Vec2(90 * visible.width / 1024, 520 * visible.height / 768)
                                      : engine::Vec2(90, 520);
    engine::Sprite* back = animation::spriteFromFrame(bigTablet ? "back2048.png" : "backOthers.png");
    // If the frame is missing the scene has no back image, and neither a tap nor Escape can leave
    // it.
    if (!back) return;
    back->setPosition(at);
    back->setTag(kBackImageTag);
    // The slide is 200 points for every 1024 of visible width, about 260 on a screen 1334 wide.
    back->runAction(engine::MoveBy::create(kBackSlideTime, {200 * visible.width / 1024, 0}));
    addChild(back);
}

void Blogs::touchEnded(const engine::Vec2& location) {
    engine::Node* back = getChildByTag(kBackImageTag);
    if (!back || !state::Global::nodeRect(back, true).containsPoint(convertToNodeSpace(location))) return;
    backTouched();
}

void Blogs::backTouched() {
    unscheduleAllCallbacks();
    stopAllActions();
    state::Global::getInstance().playClick();
    platform().removeWebView();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionCrossFade::create(kGoHomeFade, navigation::SceanIndex::create()));
}

}  // namespace app
