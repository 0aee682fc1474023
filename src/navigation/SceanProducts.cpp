/*
 * Builds the showcase of other products, and opens a product's address when its row is tapped.
 * init loads the top sheet and the background, then adds a title and one translucent row per
 * product from the settings, each tagged kFirstRowTag plus its index. A touch-end listener passes
 * the point where the finger lifted to rowTouched. rowTouched finds the row under that point by
 * the same tag and hands the product's address to the desktop's URL opener.
 */
#include "navigation/SceanProducts.h"

#include "animation/GlobalSceanView.h"
#include "app/Settings.h"
#include "engine/app/Desktop.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/text/Label.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "navigation/TopBar.h"
#include "state/Global.h"

namespace navigation {

namespace {

// Rows are laid out on the 1334-wide design and scaled with the screen's height.
constexpr float kTitleY = 660;
constexpr float kFirstRowY = 470;
constexpr float kRowPitch = 120;
constexpr float kRowHeight = 96;
constexpr float kRowWidth = 760;
constexpr float kTitleFont = 40;
constexpr float kNameFont = 32;
constexpr float kAddressFont = 22;
constexpr int kFirstRowTag = 500;
const engine::Color4B kRowColour{255, 255, 255, 28};
const engine::Color3B kNameColour{235, 235, 235};
const engine::Color3B kAddressColour{150, 170, 200};

state::Global& global() { return state::Global::getInstance(); }

// Scale factor from the 750-high design: on a 1500-high screen every design value doubles.
float unit() { return engine::Director::getInstance()->getVisibleSize().height / 750; }

}  // namespace

SceanProducts* SceanProducts::create() { return engine::makeAutoreleased<SceanProducts>(); }

bool SceanProducts::init() {
    if (!Scene::init()) return false;
    addSheet(topSheetName(engine::Director::getInstance()->getVisibleSize().width));
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    addTitle();
    addProductRows();
    TopBar::getInstance()->addBackButton(this);
    listenForTouchEnds(this, [this](engine::Touch* touch) { rowTouched(touch->getLocation()); });
    return true;
}

void SceanProducts::addTitle() {
    const float u = unit();
    auto* title = engine::Label::create(global().isEnglish ? "More apps from us" : "我们的其他作品", "fonts/arial.ttf",
                                        kTitleFont * u);
    title->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2, kTitleY * u);
    addChild(title);
}

void SceanProducts::addProductRows() {
    const float u = unit();
    const float centreX = engine::Director::getInstance()->getVisibleSize().width / 2;
    const auto& products = app::Settings::get().products;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const float y = kFirstRowY * u - kRowPitch * u * static_cast<float>(i);
        // y is 470u - 120u·i and u is positive, so the loop stops at i = 4 on every screen (470 -
        // 480 < 0), and at most four products show.
        if (y < 0) break;  // more products than the screen holds
        auto* row = engine::LayerColor::create(kRowColour, kRowWidth * u, kRowHeight * u);
        row->setPosition(centreX - kRowWidth * u / 2, y - kRowHeight * u / 2);
        row->setTag(kFirstRowTag + static_cast<int>(i));
        auto* name = engine::Label::create(global().isEnglish ? products[i].nameEn : products[i].name, "fonts/arial.ttf",
                                           kNameFont * u);
        name->setColor(kNameColour);
        // Name and address are centred in the row at 64% and 24% of its height, in the row's own
        // coordinates.
        name->setPosition(kRowWidth * u / 2, kRowHeight * u * 0.64f);
        row->addChild(name);
        auto* address = engine::Label::create(products[i].address, "fonts/arial.ttf", kAddressFont * u);
        address->setColor(kAddressColour);
        address->setPosition(kRowWidth * u / 2, kRowHeight * u * 0.24f);
        row->addChild(address);
        addChild(row);
    }
}

void SceanProducts::rowTouched(const engine::Vec2& location) {
    // Rows are children of the scene, so their bounding boxes are compared in the scene's space.
    const engine::Vec2 point = convertToNodeSpace(location);
    const auto& products = app::Settings::get().products;
    for (std::size_t i = 0; i < products.size(); ++i) {
        engine::Node* row = getChildByTag(kFirstRowTag + static_cast<int>(i));
        // Products past the rows that fit have no child with their tag and are skipped. The first
        // row that contains the point plays a click, opens its address and ends the search.
        if (!row || !row->getBoundingBox().containsPoint(point)) continue;
        global().playClick();
        engine::Desktop::instance().openURL(products[i].address);
        return;
    }
}

}  // namespace navigation
