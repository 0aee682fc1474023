// GlobalSceanView: the object, the dispatch of animation kinds, clearing, the after-step slide
// show and the background swap.

#include "animation/GlobalSceanView.h"

#include <memory>
#include <vector>

#include "animation/AnimationMap.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "state/Global.h"

namespace animation {

namespace {

constexpr int kMaskTag = 10000;
constexpr int kFirstKindTag = 10001;
constexpr int kLastKindTag = 10016;
constexpr int kDragSpriteTag = 2000;

constexpr engine::Color4B kBackgroundColour{50, 56, 64, 255};
constexpr engine::Color3B kTopStripColour{82, 86, 91};
constexpr int kTopStripZ = 3;

struct StripHeight {
    float width;
    float height;
};
constexpr StripHeight kTopStripHeights[] = {
    {2048, 230}, {2208, 230}, {2224, 230}, {2388, 230}, {2688, 220},
    {2436, 200}, {1792, 160}, {1334, 130}, {1704, 130},
};
constexpr float kOtherTopStripHeight = 118;

constexpr int kSlideShowType = 99;
constexpr float kSlideShowLead = 0.2f;
constexpr float kSlideShowPicture = 0.5f;


}  // namespace


namespace {

std::unique_ptr<GlobalSceanView>& instanceSlot() {
    static std::unique_ptr<GlobalSceanView> instance;
    return instance;
}

/// Whether `target` shows the picture a slide-show map names (a picture file or a sprite frame).
bool showsPicture(const engine::Sprite* target, const engine::ValueMap& picture) {
    const std::string name = mapString(picture, "frame");
    if (mapBool(picture, "isPNG")) {
        const engine::Texture2D* file = engine::TextureCache::getInstance()->getTextureForKey(name);
        return file && target->getTexture() == file;
    }
    return target->getSpriteFrame() && target->getSpriteFrame()->getName() == name;
}

/// One picture of the slide show. The player keeps the drag sprite hidden (and maybe
/// transparent) between drags, so the picture is made visible here: a swap to a sprite frame
/// alone would leave it unseen. A missing picture changes nothing.
void showSlide(GlobalSceanView& runner, const engine::ValueMap& picture, engine::Node* target) {
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    runner.swapBackground(picture, sprite);
    if (!sprite || !showsPicture(sprite, picture)) return;
    sprite->setVisible(true);
    sprite->setOpacity(255);
}

/// After the last picture the drag sprite is hidden again, unless the next step has already
/// put a picture of its own on it: the player starts that step in the same frame, and may do
/// so before this runs.
void endSlideShow(GlobalSceanView& /*runner*/, const engine::ValueMap& lastPicture, engine::Node* target) {
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    if (sprite && showsPicture(sprite, lastPicture)) sprite->setVisible(false);
}

}  // namespace

GlobalSceanView* GlobalSceanView::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new GlobalSceanView());
    return slot.get();
}

void GlobalSceanView::destroyInstance() { instanceSlot().reset(); }

GlobalSceanView::GlobalSceanView() {
    const state::DesignScale scale = state::Global::getScale();
    scaleX = scale.sx;
    scaleY = scale.sy;
}

void GlobalSceanView::playAnimation(engine::ValueMap anim, engine::Node* layer, engine::Vec2 slideLocation,
                                    int step) {
    if (!layer) return;
    if (layer->getNumberOfRunningActions() > 0) layer->stopAllActions();
    clearAnimations(layer);
    if (mapInt(anim, "count") < 1) return;
    // The drag kinds are not found here: they play while the learner drags.
    const std::string kind = mapString(anim, "aniType");
    const Kind* k = findKind(kind);
    if (!k) return;
    if (k->routine)
        (this->*k->routine)(anim, layer, slideLocation, step);
    else
        engine::log::warningOnce("animation kind \"" + kind + "\" is not drawn by this build; the step goes on without it");
}

const GlobalSceanView::Kind* GlobalSceanView::findKind(const std::string& name) {
    for (const KindTable* table : {&kFrameKinds, &kMotionKinds, &kBuildKinds, &kSlideKinds})
        for (std::size_t i = 0; i < table->count; ++i)
            if (name == table->kinds[i].name) return &table->kinds[i];
    return nullptr;
}

void GlobalSceanView::clearAnimations(engine::Node* layer) {
    if (!layer) return;
    layer->unscheduleAllCallbacks();
    for (int tag = kMaskTag; tag <= kLastKindTag; ++tag) {
        engine::Node* child = layer->getChildByTag(tag);
        if (!child) continue;
        child->unscheduleAllCallbacks();
        if (child->getNumberOfRunningActions() > 0) child->stopAllActions();
        layer->removeChild(child, false);
    }
    static_assert(kFirstKindTag == kMaskTag + 1, "the kinds' tags follow the mask's");
}

engine::Action* GlobalSceanView::continuation(Continuation then, engine::ValueMap anim, engine::Node* target) {
    // Raw pointers are safe because each continuation runs on its target or on the layer that
    // holds it, and dies with that node.
    return engine::CallFuncN::create([this, then, anim = std::move(anim), target](engine::Node*) { then(*this, anim, target); });
}

float GlobalSceanView::playSlideShow(engine::ValueMap anim, engine::Node* layer) {
    if (!layer || mapInt(anim, "count") <= 0 || mapInt(anim, "type") != kSlideShowType) return 0;
    if (layer->getNumberOfRunningActions() > 0) layer->stopAllActions();
    clearAnimations(layer);
    auto* target = dynamic_cast<engine::Sprite*>(layer->getChildByTag(kDragSpriteTag));
    if (!target) {
        engine::log::warning("slide show: the layer has no drag sprite to show it on");
        return 0;
    }
    target->setPosition(0, 0);
    target->setAnchorPoint({0, 0});

    std::vector<engine::Action*> actions{engine::DelayTime::create(kSlideShowLead)};
    float total = kSlideShowLead;
    const std::string prefix = mapString(anim, "prefixName");
    const std::string pictureFiles = mapString(anim, "isPNG");
    engine::ValueMap picture;
    for (int i = 1, n = mapInt(anim, "aniCount"); i <= n; ++i) {
        picture = {{"frame", engine::Value(numberedImage(prefix, i))}, {"isPNG", engine::Value(pictureFiles)}};
        actions.push_back(continuation(showSlide, picture, target));
        actions.push_back(engine::DelayTime::create(kSlideShowPicture));
        total += kSlideShowPicture;
    }
    if (!picture.empty()) actions.push_back(continuation(endSlideShow, picture, target));
    target->runAction(engine::Sequence::create(actions));
    return total;
}

void GlobalSceanView::swapBackground(const engine::ValueMap& anim, engine::Sprite* target) {
    if (!target) return;
    const std::string frame = mapString(anim, "frame");
    if (mapBool(anim, "isPNG") || mapString(anim, "aniType") == "runAndStop") {
        auto* cache = engine::TextureCache::getInstance();
        // The new picture is loaded first: when it is missing the old one stays, in the cache too.
        engine::Texture2D* texture = cache->addImage(frame);
        if (!texture) return;  // the cache has said which picture is missing
        engine::Texture2D* old = target->getTexture();
        if (old && old != texture) cache->removeTexture(old);
        target->setTexture(texture);
        target->setVisible(true);
        return;
    }
    engine::SpriteFrame* spriteFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (!spriteFrame) {
        engine::log::warning("background swap: sprite frame \"" + frame + "\" not found");
        return;
    }
    if (spriteFrame->getTexture()) spriteFrame->getTexture()->setAliasTexParameters();
    target->setSpriteFrame(spriteFrame);
}

float GlobalSceanView::topStripHeight(float width) {
    for (const StripHeight& row : kTopStripHeights)
        if (row.width == width) return row.height;
    return kOtherTopStripHeight;
}

void GlobalSceanView::addSceneBackground(engine::Node* scene, bool withTopBar) {
    if (!scene) return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    auto* background = engine::LayerColor::create(kBackgroundColour, size.width, size.height);
    background->setAnchorPoint({0, 0});
    scene->addChild(background);
    if (!withTopBar) return;
    const float h = topStripHeight(size.width);
    auto* strip = engine::Sprite::create();
    strip->setTextureRect({0, 0, size.width, h});
    strip->setColor(kTopStripColour);
    strip->setAnchorPoint({0, 0});
    strip->setPosition(0, size.height - h);
    scene->addChild(strip, kTopStripZ);
}

}  // namespace animation
