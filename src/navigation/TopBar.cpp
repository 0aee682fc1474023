/*
 * Builds the icon menus along the top of the home screen and the lesson list, builds the lone back
 * buttons of other scenes, and acts on their taps. A single lazily created TopBar fixes its layout
 * from the screen once. Every item starts off to one side, slides into its layout position, and
 * sits in a menu tagged kMenuTag on the scene. Each tap, and Esc through the back item, reaches
 * onTopBarItem, which looks the item's tag up in kItemActions.
 */
#include "navigation/TopBar.h"

#include <memory>
#include <string>

#include "animation/KindNodes.h"
#include "app/Blogs.h"
#include "app/PlatformDelegate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "navigation/SceanIndex.h"
#include "navigation/SceanProducts.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "quiz/SceanShuaTi.h"
#include "rewards/SceanHonor.h"
#include "rewards/SceanTips.h"
#include "state/Global.h"

namespace navigation {

namespace {

// Icons start kSlideDistance times the layout's slide scale beside their places, and back buttons
// start kBackSlideDistance times it to their left: 500 and 200 units at scale 1.
constexpr float kSlideDistance = 500;  // times the layout's slide scale
constexpr float kBackSlideDistance = 200;
constexpr float kWait = 0.5f;
constexpr float kIconSlide = 0.3f;
constexpr float kBackSlide = 0.5f;
constexpr float kFade = 0.3f;
constexpr int kMenuZ = 101;

std::unique_ptr<TopBar>& instance() {
    static std::unique_ptr<TopBar> bar;
    return bar;
}

state::Global& global() { return state::Global::getInstance(); }

using SceneFactory = engine::Scene* (*)();
using Effect = void (*)(engine::Node* scene);

// Gets the scene that holds the tapped menu and clears the current lesson. It hides the table and
// the bar only when both tags are found, as on the lesson list. The hidden menu then also ignores
// Esc.
void leaveForHome(engine::Node* scene) {
    global().currentLesson = 0;
    engine::Node* table = scene ? scene->getChildByTag(TopBar::kTableTag) : nullptr;
    engine::Node* menu = scene ? scene->getChildByTag(TopBar::kMenuTag) : nullptr;
    if (table && menu) {
        table->setVisible(false);
        menu->setVisible(false);
    }
}

void askForRating(engine::Node*) { app::platform().showReview(); }

template <class SceneType>
engine::Scene* make() {
    return SceneType::create();
}

// What each item does: its sound, what it changes, and the scene it opens (nullptr: none).
struct ItemAction {
    int tag;
    bool plainClick;  // false: the click is played as an effect of its own
    Effect effect;
    SceneFactory next;
};

// Tags missing here make onTopBarItem ignore the tap. Only the quiz icon plays its click through
// playEffect, and only the rate icon opens no scene.
const ItemAction kItemActions[] = {
    {TopBar::kBack, true, leaveForHome, make<SceanIndex>},
    {TopBar::kBlogs, true, nullptr, make<app::Blogs>},
    {TopBar::kApps, true, nullptr, make<SceanProducts>},
    {TopBar::kQuiz, false, nullptr, make<quiz::SceanShuaTi>},
    {TopBar::kScore, true, nullptr, make<rewards::SceanHonor>},
    {TopBar::kRate, true, askForRating, nullptr},
    {TopBar::kTips, true, nullptr, make<rewards::SceanTips>},
};

const ItemAction* actionFor(int tag) {
    for (const ItemAction& action : kItemActions)
        if (action.tag == tag) return &action;
    return nullptr;
}

engine::Sprite* aliasedFrame(const std::string& name) {
    engine::Sprite* sprite = animation::spriteFromFrame(name);
    animation::useNearestSampling(sprite);
    return sprite;
}

// Chooses the tips back frame by exact visible width. Widths up to 1792, other than 1334 and 1792,
// get the general frame; for example, 1136 gives backOthers.png.
const char* tipsBackFrame(float width) {
    if (width == 1334) return "back1334.png";
    if (width == 1792) return "back1704.png";
    if (width > 1792) return "back2048.png";
    return "backOthers.png";
}

/// Esc taps the menu's back button, when it has one that could be tapped.
void listenForBackKey(engine::Menu* menu) {
    // The back item is looked up on every key press. A menu without one, such as an empty lone
    // menu, never uses the key, and every key other than escape is passed on.
    listenForKeys(menu, [menu](const std::string& key) {
        auto* back = dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(TopBar::kBack));
        if (key != "escape" || !back || !menu->isVisible() || !back->isVisible() || !back->isEnabled()) return false;
        back->activate();
        return true;
    });
}

void slideIn(engine::Node* node, engine::Vec2 target, float duration) {
    node->runAction(engine::Sequence::create({engine::DelayTime::create(kWait), engine::MoveTo::create(duration, target)}));
}

}  // namespace

struct TopBar::Placement {
    int tag;
    const char* frame;
    float TopBarLayout::*x;
    bool onTheLeft;
};

// Created on first use, so the layout reflects the visible size at that moment until
// destroyInstance.
TopBar* TopBar::getInstance() {
    if (!instance()) instance().reset(new TopBar());
    return instance().get();
}

void TopBar::destroyInstance() { instance().reset(); }

TopBar::TopBar() : _layout(topBarLayoutFor(engine::Director::getInstance()->getVisibleSize())) {}

// Tips, blogs, apps and rate slide in from the left; score and quiz slide in from the right.
void TopBar::buildIndexBar(engine::Scene* scene, bool withPictureBack) {
    buildBar(scene,
             {{kTips, "topIconJiQiao.png", &TopBarLayout::tipsX, true},
              {kBlogs, "topIconBlogs.png", &TopBarLayout::blogsX, true},
              {kApps, "topIconApp.png", &TopBarLayout::appsX, true},
              {kRate, "topIconLove.png", &TopBarLayout::rateX, true},
              {kScore, "topIconChengJi.png", &TopBarLayout::scoreX, false},
              {kQuiz, "topIconShuaTi.png", &TopBarLayout::quizX, false}},
             withPictureBack);
}

// The rate icon takes the blogs x position, and no apps or blogs icon is built.
void TopBar::buildIndexBarEnglish(engine::Scene* scene, bool withPictureBack) {
    buildBar(scene,
             {{kTips, "topIconJiQiao.png", &TopBarLayout::tipsX, true},
              {kRate, "topIconLove.png", &TopBarLayout::blogsX, true},
              {kScore, "topIconChengJi.png", &TopBarLayout::scoreX, false},
              {kQuiz, "topIconShuaTi.png", &TopBarLayout::quizX, false}},
             withPictureBack);
}

void TopBar::buildBar(engine::Scene* scene, const std::vector<Placement>& icons, bool withPictureBack) {
    std::vector<engine::MenuItemSprite*> items;
    const float slide = kSlideDistance * _layout.slideScale;
    for (const Placement& icon : icons) {
        engine::Sprite* picture = animation::spriteFromFrame(icon.frame);
        if (!picture) continue;
        auto* item = engine::MenuItemSprite::create(picture, picture, [this](engine::MenuItemSprite* i) { onTopBarItem(i); });
        item->setTag(icon.tag);
        const engine::Vec2 target{_layout.*icon.x, _layout.y};
        // Left-side icons start at target.x - slide and right-side ones at target.x + slide, then
        // move horizontally to their places at _layout.y.
        item->setPosition(target.x + (icon.onTheLeft ? -slide : slide), target.y);
        slideIn(item, target, kIconSlide);
        items.push_back(item);
    }
    if (withPictureBack)
        if (engine::MenuItemSprite* back = pictureBackItem()) items.push_back(back);
    engine::Menu* menu = engine::Menu::create(items);
    // With the menu at the origin and anchored at (0,0), the positions taken from the layout are
    // scene coordinates.
    menu->setPosition(0, 0);
    menu->setAnchorPoint({0, 0});
    scene->addChild(menu, kMenuZ, kMenuTag);
    listenForBackKey(menu);
}

engine::MenuItemSprite* TopBar::pictureBackItem() {
    // Loads "back" plus the size variant: a width of 1334 loads back1334.png, and a width of 2000
    // loads back2048.png.
    const int size = pictureVariant(engine::Director::getInstance()->getVisibleSize().width);
    engine::Sprite* picture = animation::spriteFromFile("back" + std::to_string(size) + ".png");
    animation::useNearestSampling(picture);
    return backItem(picture, _layout.pictureBack);
}

// Shared by all back buttons. The kBack tag lets both the action table and the Esc listener find
// the item. It returns nullptr for a null picture.
engine::MenuItemSprite* TopBar::backItem(engine::Sprite* picture, engine::Vec2 target) {
    if (!picture) return nullptr;
    auto* item = engine::MenuItemSprite::create(picture, picture, [this](engine::MenuItemSprite* i) { onTopBarItem(i); });
    item->setTag(kBack);
    item->setPosition(target.x - kBackSlideDistance * _layout.slideScale, target.y);
    slideIn(item, target, kBackSlide);
    return item;
}

void TopBar::addBackButton(engine::Scene* scene) {
    engine::Sprite* picture = aliasedFrame("back.png");
    if (picture && static_cast<int>(engine::Director::getInstance()->getVisibleSize().width) == 1704)
        picture->setScale(1.2f);
    addAlone(scene, backItem(picture, _layout.plainBack));
}

void TopBar::addTipsBackButton(engine::Scene* scene) {
    engine::Sprite* picture = aliasedFrame(tipsBackFrame(engine::Director::getInstance()->getVisibleSize().width));
    addAlone(scene, backItem(picture, _layout.tipsBack));
}

void TopBar::addAlone(engine::Scene* scene, engine::MenuItemSprite* item) {
    // Even without an item a menu is added, so the scene still has a child tagged kMenuTag and an
    // Esc listener that passes every key on.
    engine::Menu* menu = item ? engine::Menu::createWithItem(item) : engine::Menu::create({});
    menu->setPosition(0, 0);
    menu->setAnchorPoint({0, 0});
    scene->addChild(menu, kMenuZ, kMenuTag);
    listenForBackKey(menu);
}

void TopBar::onTopBarItem(engine::MenuItemSprite* item) {
    const ItemAction* action = actionFor(item->getTag());
    if (!action) return;
    if (action->plainClick)
        global().playClick();
    else
        state::Global::playEffect("click.mp3");
    // The effect receives the item's grandparent, the scene holding the menu, or nullptr for an
    // item outside a menu; leaveForHome checks for nullptr.
    if (action->effect) action->effect(item->getParent() ? item->getParent()->getParent() : nullptr);
    if (!action->next) {
        if (!action->effect) engine::log::warning("that scene is not part of this build yet");
        return;
    }
    // The next scene is created only after the effect has run, and it replaces the running scene
    // with a 0.3 s cross-fade. A null result leaves the current scene in place.
    if (engine::Scene* next = action->next())
        engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(kFade, next));
}

}  // namespace navigation
