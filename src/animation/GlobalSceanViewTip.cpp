// GlobalSceanView: the tip bubble of a step and the step markers (hand hint, path stars, key
// hints) that the next step hides.

#include "animation/GlobalSceanView.h"

#include <cstdint>
#include <set>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "state/Global.h"

namespace animation {

namespace {

// ---- node tags of the lesson player ------------------------------------------------------------
constexpr int kBubbleTag = 3003;
// The text label and the button's two parts are looked up under the bubble sprite, not under the
// layer; only the bubble, hand hint, stars and key hints are direct children of the layer.
constexpr int kTipTextTag = 3002;
constexpr int kButtonBackgroundTag = 3005;
constexpr int kButtonLabelTag = 3004;
constexpr int kHandHintTag = 2003;
constexpr int kFirstStarTag = 2021;
constexpr int kLastStarTag = 2030;
constexpr int kFirstKeyCapTag = 2041;
constexpr int kLastKeyCapTag = 2044;
// For each key cap tag from 2041 to 2044, hideKeyHints hides the nodes at that tag plus 0, plus
// this offset and plus kKeyLabelOffset.
constexpr int kPressedKeyCapOffset = 10;  // 2051 ... 2054
constexpr int kKeyLabelOffset = 20;       // 2061 ... 2064, created on demand

// ---- timing of the appearance ------------------------------------------------------------------
constexpr float kAppearSeconds = 0.6f;
// One blink of the button label is a fade in and a fade out of this length each, so a full blink
// takes one second and repeats until the label's actions are restarted.
constexpr float kButtonBlinkHalfSeconds = 0.5f;

// ---- finding the player's nodes ----------------------------------------------------------------


/// The bubble and its three children; any of them may be missing on a layer the player did not
/// build.
struct TipBubble {
    engine::Sprite* bubble = nullptr;
    engine::Label* text = nullptr;
    engine::Node* buttonBackground = nullptr;
    engine::Node* buttonLabel = nullptr;
};

// Finds the bubble on the layer and its three parts under the bubble; without a bubble the parts
// stay null as well, and missing pieces are reported through warningOnce so that callers can go on
// with whatever was found.
TipBubble findBubble(engine::Node* layer) {
    TipBubble found;
    if (!layer) return found;
    found.bubble = dynamic_cast<engine::Sprite*>(layer->getChildByTag(kBubbleTag));
    if (!found.bubble) {
        engine::log::warningOnce("tip bubble: the layer has no bubble sprite (tag 3003); tips are not shown");
        return found;
    }
    found.text = dynamic_cast<engine::Label*>(found.bubble->getChildByTag(kTipTextTag));
    found.buttonBackground = found.bubble->getChildByTag(kButtonBackgroundTag);
    found.buttonLabel = found.bubble->getChildByTag(kButtonLabelTag);
    if (!found.text || !found.buttonBackground || !found.buttonLabel)
        engine::log::warningOnce("tip bubble: the bubble lacks its text label or tip button; the missing parts are skipped");
    return found;
}

// These helpers do nothing for a null node, so callers can pass the parts that findBubble did not
// find.
void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setOpacity(engine::Node* node, uint8_t opacity) {
    if (node) node->setOpacity(opacity);
}

void setPosition(engine::Node* node, engine::Vec2 position) {
    if (node) node->setPosition(position);
}

// Stops whatever the node is running before starting the new action, so a tip shown again while
// still appearing does not stack a second rise or fade on top of the first.
void restartAction(engine::Node* node, engine::Action* action) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(action);
}

/// The tip button leads to the next step, so it shows only while there is one and the learner,
/// not the viewing mode, moves on.
bool buttonWanted(int step) {
    const state::Global& global = state::Global::getInstance();
    const int stepCount = global.stepCountOfLesson(global.currentChapter, global.currentLesson);
    // With a 5-step lesson, step 5 gets no button because there is no step after it, and viewing
    // mode 1 hides the button at every step.
    return step < stepCount && global.viewingMode != 1;
}

// Indexed by the value of BubbleVariant, BelowRight 0 to AboveLeft 3, so this order must follow
// the enum.
constexpr const char* kVariantFrames[] = {"tip.png", "tip2.png", "tip3.png", "tip4.png"};

// With the frame missing the bubble keeps its current picture; otherwise the frame's texture is
// switched to nearest sampling before the sprite takes the frame.
void showPicture(engine::Sprite* bubble, BubbleVariant variant) {
    const char* name = kVariantFrames[static_cast<int>(variant)];
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        engine::log::warningOnce(std::string("tip bubble: sprite frame \"") + name + "\" not found; the bubble keeps its picture");
        return;
    }
    if (frame->getTexture()) frame->getTexture()->setAliasTexParameters();
    bubble->setSpriteFrame(frame);
}

// The bubble rises by kTipRise while fading to full opacity, which is why showTip places it
// kTipRise below its settled place; the text and button background fade in over the same time, and
// the button label blinks until its actions are next restarted.
void startAppearing(const TipBubble& tip) {
    using namespace engine;
    restartAction(tip.bubble, EaseSineIn::create(Spawn::create({MoveBy::create(kAppearSeconds, {0, kTipRise}),
                                                                FadeTo::create(kAppearSeconds, 255)})));
    restartAction(tip.text, EaseSineIn::create(FadeIn::create(kAppearSeconds)));
    restartAction(tip.buttonBackground, EaseSineIn::create(FadeTo::create(kAppearSeconds, 255)));
    restartAction(tip.buttonLabel, RepeatForever::create(Sequence::create(
                                       {FadeIn::create(kButtonBlinkHalfSeconds), FadeOut::create(kButtonBlinkHalfSeconds)})));
}

/// The bubble's pictures as the layer has them, on the running screen.
TipScreen tipScreenOf(const TipBubble& tip, const TipSurroundings& around) {
    TipScreen screen;
    screen.visible = engine::Director::getInstance()->getVisibleSize();
    screen.scale = state::Global::getScale();
    screen.visibleArea = around.visibleArea;
    screen.bubble = tip.bubble->getContentSize();
    if (tip.buttonBackground) screen.button = tip.buttonBackground->getContentSize();
    // A positive font size from the surroundings wins; otherwise the label's system font size is
    // used, or 0 when there is no label.
    screen.fontSize = around.fontSize > 0 ? around.fontSize : tip.text ? tip.text->getSystemFontSize() : 0;
    return screen;
}

float labelHeight(const std::string& text, const engine::Label* label, float fontSize) {
    // Wraps the text at the label's own width in its font name; with no label the height is 0, so
    // the first font size tried already counts as fitting.
    return label ? wrappedTextHeight(text, label->getSystemFontName(), fontSize, label->getDimensions().width) : 0;
}

TipRequest tipRequestOf(engine::Vec2 location, bool withButton, int preferAbove, int placement,
                        const TipSurroundings& around) {
    // preferAbove arrives as an int, and any nonzero value counts as true.
    return {location, withButton, preferAbove != 0, placement, around.keepClear};
}

// ---- key hints -------------------------------------------------------------------------------

/// A modifier held down in the previous step stays drawn while the next key is pressed.
bool holdsModifier(const engine::ValueVector& keys) {
    // Counts a single ctrl, shift or alt, or a list that begins with shift then alt; any other
    // combination does not hold the hints.
    static const std::set<std::string> kSingleModifiers{"ctrl", "shift", "alt"};
    if (keys.size() == 1) return kSingleModifiers.count(keys[0].asString()) > 0;
    return keys.size() >= 2 && keys[0].asString() == "shift" && keys[1].asString() == "alt";
}

}  // namespace

// ---- tip bubble ----------------------------------------------------------------------------------

void GlobalSceanView::showTip(engine::Node* layer, const engine::ValueVector& tips, int step,
                              engine::Vec2 location, int withButton, int preferAbove, int placement,
                              const TipSurroundings& around) {
    const state::Global& global = state::Global::getInstance();
    // While subtitles are hidden, only tips that carry a button are still shown.
    if (global.subtitleHidden && withButton == 0) return;
    // Steps count from 1, so step 1 reads tips[0]; a step of 0 or past the end logs a warning and
    // changes nothing.
    if (step < 1 || step > static_cast<int>(tips.size())) {
        engine::log::warning("tip bubble: step " + std::to_string(step) + " has no tip");
        return;
    }
    const std::string text = global.tipDisplayText(tips[static_cast<std::size_t>(step - 1)].asString());
    // A display text of "0" marks a step without a tip, so the previous step's bubble is hidden
    // instead.
    if (text == "0") {
        hideTip(layer);
        return;
    }
    const TipBubble tip = findBubble(layer);
    if (!tip.bubble) return;

    tip.bubble->setVisible(true);
    setVisible(tip.text, true);
    // Starts transparent so that startAppearing can fade it to 255.
    tip.bubble->setOpacity(0);

    const bool withTipButton = withButton != 0 && buttonWanted(step);
    // The background starts transparent only when it will be shown, ready for its fade in
    // startAppearing.
    if (withTipButton) setOpacity(tip.buttonBackground, 0);
    setVisible(tip.buttonBackground, withTipButton);
    setVisible(tip.buttonLabel, withTipButton);

    // layOutTip picks the side and the settled place; the callback lets it measure the wrapped
    // text at each font size it tries while shrinking the font.
    const TipPlacement place = layOutTip(tipScreenOf(tip, around), tipRequestOf(location, withTipButton, preferAbove, placement, around),
                                         [&](float fontSize) { return labelHeight(text, tip.text, fontSize); });
    showPicture(tip.bubble, place.variant);
    // Placed kTipRise below its settled place so that the rise in startAppearing ends exactly at
    // place.bubble.
    tip.bubble->setPosition(place.bubble.minX(), place.bubble.minY() - kTipRise);
    setPosition(tip.text, place.text);
    // The label starts transparent because its blink begins with a fade in.
    setOpacity(tip.buttonLabel, 0);
    setPosition(tip.buttonBackground, place.buttonBackground);
    setPosition(tip.buttonLabel, place.buttonLabel);

    if (tip.text) {
        // The font may be smaller than the subtitle's own, down to kSmallestTipFont of it, when
        // the text would not fit its area.
        tip.text->setSystemFontSize(place.fontSize);
        tip.text->setString(text);
        tip.text->setOpacity(0);
        tip.text->setVisible(true);
    }
    startAppearing(tip);
}

// Hides the bubble, its text and the button label; the button background's own visibility is left
// as it was.
void GlobalSceanView::hideTip(engine::Node* layer) {
    const TipBubble tip = findBubble(layer);
    setVisible(tip.bubble, false);
    setVisible(tip.text, false);
    setVisible(tip.buttonLabel, false);
}

// ---- step markers --------------------------------------------------------------------------------

void GlobalSceanView::hideDragStars(engine::Node* layer) {
    // Hides the hand hint and stops its actions, then hides each visible star tagged 2021 to 2030,
    // skipping tags the layer does not have.
    if (!layer) return;
    if (engine::Node* hand = layer->getChildByTag(kHandHintTag)) {
        hand->setVisible(false);
        hand->stopAllActions();
    }
    for (int tag = kFirstStarTag; tag <= kLastStarTag; ++tag) {
        engine::Node* star = layer->getChildByTag(tag);
        if (!star || !star->isVisible()) continue;
        if (star->getNumberOfRunningActions() > 0) star->stopAllActions();
        star->setVisible(false);
    }
}

void GlobalSceanView::hideKeyHints(engine::Node* layer, const engine::ValueVector& gestures, int step) {
    if (!layer) return;
    // When the previous step's gesture holds a modifier, the key hints stay up so the modifier is
    // still drawn; for example, step 3 checks gestures[1], and step 1 has no previous gesture.
    if (step > 1 && holdsModifier(engine::valueAt(gestures, static_cast<std::size_t>(step - 2)).asValueVector()))
        return;
    // Labels are created on demand and may be absent, which setVisible tolerates.
    for (int tag = kFirstKeyCapTag; tag <= kLastKeyCapTag; ++tag)
        for (int offset : {0, kPressedKeyCapOffset, kKeyLabelOffset})
            setVisible(layer->getChildByTag(tag + offset), false);
}

}  // namespace animation
