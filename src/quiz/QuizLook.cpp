/*
 * Holds the building blocks the quiz scenes share: picking the sheet variant and tablet scale from
 * the visible width, making the sliding back button and captioned buttons, timed fades, rectangle
 * hit tests, the cross-fade to another scene and the no-views message. The functions keep no state
 * of their own and act only on the nodes they are given or create.
 */
#include "quiz/QuizLook.h"

#include <cmath>

#include "animation/KindNodes.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "state/Global.h"

namespace quiz {

namespace {

// The back button's start offset and the gap between buttons are in layout units, multiplied by
// the caller's scale.
constexpr float kBackStartOffset = 200;  // times the layout scale
constexpr float kBackWait = 0.5f;
constexpr float kBackSlide = 0.3f;
constexpr float kBlinkStep = 0.2f;
constexpr float kButtonGap = 20;  // times the layout scale

}  // namespace

std::string quizSheet(const std::string& base, float visibleWidth) {
    if (visibleWidth >= 1792) return base + "-hd";
    // An exact float match: 1334 gives "SceanTwoButtons1334", while 1335 falls through to the
    // plain sheet.
    if (visibleWidth == 1334) return base + "1334";
    return base;
}

float tabletFactor(float visibleWidth) {
    // The width is truncated before the test, so 2048.4 still counts as a tablet and gives about
    // 2.0004, while 768 gives 0.
    const int whole = static_cast<int>(visibleWidth);
    return whole == 1024 || whole == 2048 ? visibleWidth / 1024 : 0;
}

engine::Sprite* addSlidingBackButton(engine::Node* scene, engine::Vec2 home, float scale) {
    engine::Sprite* back = animation::spriteFromFrame("itemBack.png");
    if (!back) return nullptr;
    animation::useNearestSampling(back);
    back->setTag(kBackTag);
    // With home x 100 and scale 2, the button starts at x -300 and then slides 400 to the right.
    back->setPosition(home.x - kBackStartOffset * scale, home.y);
    back->runAction(engine::Sequence::create({engine::DelayTime::create(kBackWait), engine::MoveTo::create(kBackSlide, home)}));
    scene->addChild(back);
    return back;
}

engine::Sprite* addCaptionedButton(engine::Node* scene, const std::string& frame, int tag, engine::Vec2 position,
                                   const std::string& caption, float fontSize) {
    engine::Sprite* button = animation::spriteFromFrame(frame);
    if (!button) return nullptr;
    animation::useNearestSampling(button);
    button->setAnchorPoint({0, 0});
    button->setPosition(position);
    button->setTag(tag);
    // The button starts invisible; the caller must fade it in for it to be seen.
    button->setOpacity(0);
    // The caption's box is the button's own size, anchored bottom-left at the button's origin, so
    // centring within the box centres the caption on the button.
    engine::Label* label = makeTextLabel(caption, fontSize, button->getContentSize(), {0, 0},
                                         engine::TextHAlignment::Center, engine::TextVAlignment::Center, kCaptionDark);
    label->setTag(kCaptionTag);
    button->addChild(label);
    scene->addChild(button);
    return button;
}

engine::Label* captionOf(engine::Node* button) {
    // The cast gives nullptr when the child tagged `kCaptionTag` is not a label. `kBackTag` has
    // the same value but is set on the scene's back button, not on a child inside a button.
    return button ? dynamic_cast<engine::Label*>(button->getChildByTag(kCaptionTag)) : nullptr;
}

float nextButtonX(const engine::Node* button, float scale) {
    // Truncated to a whole unit: x 100, width 180.5 and scale 1.5 give 100 + 180.5 + 30 = 310.5,
    // so 310.
    return std::trunc(button->getPositionX() + button->getContentSize().width + kButtonGap * scale);
}

engine::Label* makeTextLabel(const std::string& text, float fontSize, engine::Size box, engine::Vec2 anchor,
                             engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment,
                             engine::Color3B colour) {
    engine::Label* label = engine::Label::create(text, kQuizFont, fontSize, box, hAlignment, vAlignment);
    label->setAnchorPoint(anchor);
    label->setColor(colour);
    return label;
}

void fadeInAfter(engine::Node* node, float delay, float duration, int opacity) {
    node->setOpacity(0);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::FadeTo::create(duration, static_cast<uint8_t>(opacity))}));
}

void blinkIn(engine::Node* node) {
    // Stopping first keeps an earlier blink or fade from acting on the node during the 0.6 s
    // sequence.
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(engine::Sequence::create({engine::FadeIn::create(kBlinkStep), engine::FadeOut::create(kBlinkStep),
                                              engine::FadeIn::create(kBlinkStep)}));
}

bool hitsCentred(const engine::Node* node, engine::Vec2 point) {
    return node && state::Global::nodeRect(node, true).containsPoint(point);
}

bool hitsFromCorner(const engine::Node* node, engine::Vec2 point) {
    return node && state::Global::nodeRect(node, false).containsPoint(point);
}

void openScene(engine::Scene* next, float fade) {
    // A null scene leaves the running scene in place.
    if (!next) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(fade, next));
}

const char* noViewsLeftText(bool english) {
    return english ? "To see the answer:\n1、Finish one tutorial to get one chance to show the answer; \n2、Finish one "
                     "quiz to get one chance to show the answer;"
                   : "为了提高学习质量，对查看答案的次数进行了限制，为了查看答案您可以：\n1、每学完一节课程，获得一次查看答案"
                     "的机会；\n2、每答完十道题目，获得一次查看答案的机会，加油！";
}

}  // namespace quiz
