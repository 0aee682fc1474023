/*
 * Shows the result of a finished group of questions. Init picks a font row for the visible width
 * and registers the sprite sheet. The content is built only once, on the first
 * onEnterTransitionDidFinish, which comes after the opener's setPercentage and setMode. It adds
 * two buttons either side of the middle, a grey ring under a blue radial timer that fills to the
 * percentage, the rating word and the percentage text, and fireworks 2.5 s later from 90 percent
 * up. Touches and the Esc and Enter keys lead to backTouched or continueTouched, and both cancel
 * pending callbacks before switching scene.
 */
#include "quiz/SceanShuaTiResult.h"

#include <algorithm>
#include <cmath>

#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "navigation/SceneSheets.h"
#include "navigation/SceneTouches.h"
#include "quiz/LayoutTable.h"
#include "quiz/QuizLook.h"
#include "quiz/SceanDaTi.h"
#include "quiz/SceanDaTiSuiJi.h"
#include "quiz/SceanShuaTi.h"
#include "state/Format.h"
#include "state/Global.h"

namespace quiz {

namespace {

// from and to are inclusive bounds.
struct Rating {
    int from, to;
    const char* chinese;
    const char* english;
};

// Checked in order; a later match would replace an earlier one.
constexpr Rating kRatings[] = {
    {50, 59, "及格", "Fine"},
    {60, 79, "很棒", "Great"},
    {80, 100, "完美", "Perfect"},
};
// The word for any percentage outside the three ranges, including values below 0 or above 100.
constexpr Rating kBelowRatings = {0, 49, "加油", "Bad"};

struct FontRow {
    float width;  // 0: the tablet and the "any other" rows
    float scale;  // 0: the tablet factor
    float ratingFont, textFont;
};

// In 1024-grid units on tablets.
constexpr FontRow kTabletFonts = {0, 0, 78, 22};
constexpr FontRow kFontRows[] = {
    {2688, 2, 148, 42}, {2436, 2, 148, 42}, {2388, 2, 148, 42}, {2224, 2, 148, 42}, {2208, 2, 148, 42},
    {1792, 1, 120, 36}, {1334, 1, 88, 28},  {960, 1, 72, 24},
};
constexpr FontRow kOtherFonts = {0, 1, 76, 24};

// Fireworks come only for 90 to 100.
constexpr int kFireworksFrom = 90;
constexpr float kButtonWait = 0.5f, kButtonFade = 0.5f;
// The ring waits 0.6 s, then fills over 2 s, easing out with rate 2.
constexpr float kRingWait = 0.6f, kRingFill = 2.0f, kRingEaseRate = 2;
constexpr float kTextWait = 0.6f, kTextFade = 0.5f;
constexpr float kFireworksDelay = 2.5f;
// At width 1334 the buttons' inner edges sit about 20 units either side of the middle.
constexpr float kButtonSpread = 0.015f;  // of the width, either side of the middle
constexpr float kRingHeight = 0.6f;      // of the height
// On tablets the percentage hangs from 58 percent of the height instead of 60.
constexpr float kTabletPercentHeight = 0.58f;
constexpr float kFireworksHeight = 0.66f;
constexpr float kFireworksScale = 3;  // times the layout scale
constexpr float kContinueCategoryFade = 0.5f;
const engine::Rect kFireRect{0, 0, 33, 33};
const engine::Color3B kRatingBlue{103, 181, 235};
// Times the rating font gives the height of one line of the rating word.
constexpr float kRatingLineHeight = 1.3f;  // of the rating font

state::Global& global() { return state::Global::getInstance(); }

engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

// Returns the buttons' bottom as a share of the height: 0.22 on tablets, 0.08 at exactly 1792
// wide, and 0.2 otherwise.
float buttonHeightShare(float width) {
    if (tabletFactor(width) > 0) return 0.22f;
    return width == 1792 ? 0.08f : 0.2f;
}

// Floored so that every element centred on it lands on a whole unit.
float middleX() { return std::floor(visibleSize().width / 2); }

}  // namespace

// A percentage of 85 gives Perfect, 45 gives the fallback, and 105 also gives the fallback.
const char* SceanShuaTiResult::ratingFor(int percentage, bool english) {
    const Rating* rating = &kBelowRatings;
    for (const Rating& r : kRatings)
        if (percentage >= r.from && percentage <= r.to) rating = &r;
    return english ? rating->english : rating->chinese;
}

bool SceanShuaTiResult::earnsFireworks(int percentage) { return percentage >= kFireworksFrom && percentage <= 100; }

SceanShuaTiResult* SceanShuaTiResult::create() { return engine::makeAutoreleased<SceanShuaTiResult>(); }

bool SceanShuaTiResult::init() {
    if (!Scene::init()) return false;
    const float width = visibleSize().width;
    _sheet = quizSheet("SceanShuaTiResult", width);
    navigation::addSheet(_sheet);
    const auto [fonts, factor] = layoutRowFor(width, kTabletFonts, kFontRows, kOtherFonts);
    // A row scale of 0 means the tablet factor is used as the scale.
    _scale = fonts->scale == 0 ? factor : fonts->scale;
    // The fonts are the row's sizes times the factor returned with the row.
    _ratingFont = fonts->ratingFont * factor;
    _textFont = fonts->textFont * factor;
    animation::GlobalSceanView::getInstance()->addSceneBackground(this, false);
    return true;
}

SceanShuaTiResult::~SceanShuaTiResult() { navigation::releaseSheet(_sheet); }

void SceanShuaTiResult::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // The scene can finish an entering transition more than once. This guard builds the content
    // and grants the answer view only the first time.
    if (_entered) return;
    _entered = true;
    global().addAnswerView();
    addButtons();
    addRing();
    addTexts();
    // Named and scheduled, so leaving before 2.5 s cancels it through unscheduleAllCallbacks.
    if (earnsFireworks(_percentage)) scheduleOnce([this](float) { launchFireworks(); }, kFireworksDelay, "fireworks");
    navigation::listenForTouchEnds(this, [this](engine::Touch* touch) { touchEnded(convertToNodeSpace(touch->getLocation())); });
    // Esc is the back button, Enter the button that continues.
    navigation::listenForKeys(this, [this](const std::string& key) {
        // Each key acts only if its button was actually added.
        if (key == "escape" && getChildByTag(kBackTag)) backTouched();
        else if (key == "enter" && getChildByTag(kContinueTag)) continueTouched();
        else return false;
        return true;
    });
}

void SceanShuaTiResult::addButtons() {
    const engine::Size visible = visibleSize();
    const bool english = global().isEnglish;
    const float y = buttonHeightShare(visible.width) * visible.height;
    const float spread = kButtonSpread * visible.width;
    engine::Sprite* back = addCaptionedButton(this, "buttonBgSmall.png", kBackTag, {middleX() - spread, y},
                                              english ? "< Back" : "< 返回", _textFont);
    if (back) {
        // The back button's right edge ends at the middle minus the spread. touchEnded builds its
        // hit rect from this anchor.
        back->setAnchorPoint({1, 0});
        fadeInAfter(back, kButtonWait, kButtonFade);
    }
    engine::Sprite* next = addCaptionedButton(this, "buttonBgSmall.png", kContinueTag, {middleX() + spread, y},
                                              english ? "Continue >" : "继续 >", _textFont);
    if (next) fadeInAfter(next, kButtonWait, kButtonFade);
}

void SceanShuaTiResult::addRing() {
    const engine::Vec2 centre{middleX(), kRingHeight * visibleSize().height};
    // Added before the blue timer, so the grey ring draws beneath it and shows the unfilled part.
    if (engine::Sprite* grey = animation::spriteFromFrame("circleGray.png")) {
        animation::useNearestSampling(grey);
        grey->setPosition(centre);
        fadeInAfter(grey, kButtonWait, kButtonFade);
        addChild(grey);
    }
    engine::Sprite* blue = animation::spriteFromFrame("circleBlue.png");
    if (!blue) return;
    animation::useNearestSampling(blue);
    auto* ring = engine::ProgressTimer::create(blue);
    ring->setType(engine::ProgressTimer::Type::Radial);
    // Starts empty; the action below sweeps it to _percentage.
    ring->setPercentage(0);
    ring->setPosition(centre);
    ring->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRingWait),
         engine::EaseOut::create(engine::ProgressTo::create(kRingFill, static_cast<float>(_percentage)), kRingEaseRate)}));
    addChild(ring);
}

void SceanShuaTiResult::addTexts() {
    const engine::Size visible = visibleSize();
    const bool english = global().isEnglish;
    engine::Node* button = getChildByTag(kBackTag);
    // A zero size when the back button is missing.
    const engine::Size box = button ? button->getContentSize() : engine::Size{};
    // The rating word is far bigger than the button its box is measured from: the box takes
    // the word's width and grows upwards to one line of it, so that the word is neither
    // wrapped, cut off nor drawn over the percentage below it.
    const engine::Size ratingBox{0, std::max(box.height, kRatingLineHeight * _ratingFont)};
    engine::Label* rating = makeTextLabel(ratingFor(_percentage, english), _ratingFont, ratingBox, {0.5f, 0.5f},
                                          engine::TextHAlignment::Center, engine::TextVAlignment::Center, kRatingBlue);
    // Shifting the centre up by half the extra height keeps the box's bottom where a button-high
    // box centred on the ring would end. With box height 60 and rating font 120, the box is 156
    // high and shifts up by 48, so its bottom stays 30 below the ring's centre.
    rating->setPosition(middleX(), kRingHeight * visible.height + (ratingBox.height - box.height) / 2);
    fadeInAfter(rating, kTextWait, kTextFade);
    addChild(rating);
    const float percentHeight = tabletFactor(visible.width) > 0 ? kTabletPercentHeight : kRingHeight;
    // Anchored at its top centre, so the text hangs below the ring height, or below 58 percent of
    // the height on tablets.
    engine::Label* percent =
        makeTextLabel(state::formatText(english ? "%d%%" : "正确率：%d%%", _percentage), _textFont, box, {0.5f, 1},
                      engine::TextHAlignment::Center, engine::TextVAlignment::Bottom, kTextGrey);
    percent->setPosition(middleX(), percentHeight * visible.height);
    fadeInAfter(percent, kTextWait, kTextFade);
    addChild(percent);
}

void SceanShuaTiResult::launchFireworks() {
    engine::ParticleSystemQuad* fireworks = engine::ParticleSystemQuad::create("Firework.plist");
    if (!fireworks) return;
    // If fire.png does not load, the system keeps the texture from its plist.
    if (engine::Texture2D* fire = engine::TextureCache::getInstance()->addImage("fire.png"))
        fireworks->setTextureWithRect(fire, kFireRect);
    fireworks->setBlendAdditive(true);
    const engine::Size visible = visibleSize();
    fireworks->setPosition(visible.width / 2, kFireworksHeight * visible.height);
    // At layout scale 2 the fireworks are drawn six times their size.
    fireworks->setScale(kFireworksScale * _scale);
    addChild(fireworks);
}

void SceanShuaTiResult::touchEnded(engine::Vec2 location) {
    const engine::Node* back = getChildByTag(kBackTag);
    if (back) {
        const engine::Size size = back->getContentSize();
        // Left is x minus the width and bottom is y, matching the back button's {1, 0} anchor.
        const engine::Rect rect{back->getPositionX() - size.width, back->getPositionY(), size.width, size.height};
        if (rect.containsPoint(location)) {
            backTouched();
            return;
        }
    }
    if (hitsFromCorner(getChildByTag(kContinueTag), location)) continueTouched();
}

void SceanShuaTiResult::backTouched() {
    global().playEffect(kClickSound);
    unscheduleAllCallbacks();
    openScene(SceanShuaTi::create());
}

void SceanShuaTiResult::continueTouched() {
    global().playEffect(kClickSound);
    unscheduleAllCallbacks();
    // Any mode other than kRandomMode continues with the category quiz, using a 0.5 s fade.
    if (_mode == kRandomMode)
        openScene(SceanDaTiSuiJi::create());
    else
        openScene(SceanDaTi::create(), kContinueCategoryFade);
}

}  // namespace quiz
