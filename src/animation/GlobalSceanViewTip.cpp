// GlobalSceanView: the tip bubble of a step and the step markers (hand hint, path stars, key
// hints) that the next step hides.

#include "animation/GlobalSceanView.h"

#include <cstdint>
#include <iterator>
#include <set>
#include <span>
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
constexpr int kTipTextTag = 3002;
constexpr int kButtonBackgroundTag = 3005;
constexpr int kButtonLabelTag = 3004;
constexpr int kHandHintTag = 2003;
constexpr int kFirstStarTag = 2021;
constexpr int kLastStarTag = 2030;
constexpr int kFirstKeyCapTag = 2041;
constexpr int kLastKeyCapTag = 2044;
constexpr int kPressedKeyCapOffset = 10;  // 2051 ... 2054
constexpr int kKeyLabelOffset = 20;       // 2061 ... 2064, created on demand

// ---- bubble layout ---------------------------------------------------------------------------

/// Where the bubble lies relative to its target.
enum Variant : int { kBelowRight = 0, kAboveRight = 1, kBelowLeft = 2, kAboveLeft = 3 };

constexpr const char* kVariantFrames[] = {"tip.png", "tip2.png", "tip3.png", "tip4.png"};

struct VariantPlacement {
    engine::Vec2 offset;  ///< subtracted from the target point to give the bubble's bottom-left corner
    engine::Vec2 text;    ///< the text label's position inside the bubble
};

struct BubbleLayout {
    int widths[3];  ///< visible widths the row serves; 0 fills unused places
    float limitFactor;
    float xLimit;
    float yLimit;
    VariantPlacement variants[4];  ///< indexed by `Variant`
};

constexpr BubbleLayout kBubbleLayouts[] = {
    {{2048, 2224, 2388}, 2, 600, 400,
     {{{-58, 350}, {80, 140}}, {{-48, 0}, {78, 136}}, {{680, 350}, {32, 140}}, {{690, -20}, {32, 142}}}},
    {{2688}, 2, 521, 400,
     {{{-58, 350}, {80, 138}}, {{-48, -24}, {78, 136}}, {{680, 350}, {32, 140}}, {{690, -20}, {32, 142}}}},
    {{2436}, 2, 545, 400,
     {{{-58, 350}, {80, 140}}, {{-48, -24}, {78, 136}}, {{680, 350}, {32, 140}}, {{690, -20}, {32, 142}}}},
    {{2208}, 2, 765, 460,
     {{{-58, 350}, {80, 140}}, {{-48, -24}, {78, 136}}, {{680, 350}, {32, 140}}, {{690, -20}, {32, 142}}}},
    {{1792}, 2, 504, 200,
     {{{-58, 290}, {61, 110}}, {{-48, -14}, {60, 112}}, {{560, 290}, {20, 112}}, {{560, -20}, {20, 112}}}},
    {{1334}, 1, 799, 460,
     {{{-40, 210}, {49, 81}}, {{-40, -10}, {50, 84}}, {{406, 222}, {16, 80}}, {{402, -10}, {15, 84}}}},
    {{1136}, 1, 765, 460,
     {{{-40, 175}, {41, 69}}, {{-25, 0}, {41, 69}}, {{360, 185}, {17, 67}}, {{360, -5}, {17, 70}}}},
};
constexpr BubbleLayout kOtherBubbleLayout = {
    {}, 1, 765, 460,
    {{{-29, 175}, {40, 70}}, {{-24, 0}, {39, 68}}, {{340, 175}, {16, 70}}, {{345, -10}, {16, 71}}}};

/// Offsets of the tip button's parts from the text label's position.
struct ButtonLayout {
    int widths[3];
    engine::Vec2 background;
    engine::Vec2 label;
};

constexpr ButtonLayout kButtonLayouts[] = {
    {{2048, 2224, 2388}, {416, -122}, {417, -165}},
    {{2208}, {416, -122}, {418, -166}},
    {{2436}, {418, -124}, {420, -168}},
    {{2688}, {418, -122}, {420, -166}},
    {{1792}, {336, -98}, {338, -134}},
    {{1334}, {240, -72}, {242, -101}},
    {{1136}, {206, -60}, {207, -82}},
};
constexpr ButtonLayout kOtherButtonLayout = {{}, {173, -46}, {174, -67}};

/// The row of `rows` that serves `width`, or `other`.
template <typename Row>
const Row& rowForWidth(std::span<const Row> rows, const Row& other, int width) {
    for (const Row& row : rows)
        for (int w : row.widths)
            if (w != 0 && w == width) return row;
    return other;
}

// ---- choosing the variant ----------------------------------------------------------------------

/// Targets at these design x positions always get the same picture, whatever their height.
constexpr float kAboveLeftDesignX = 377;
constexpr float kBelowRightDesignX = 738;

/// Low targets on wide screens get the bubble above them (placement 2): a target at most
/// `maxY` high on a screen at least `minWidth` wide.
struct LowTargetRule {
    int minWidth;
    int maxY;
};
constexpr LowTargetRule kLowTargetRules[] = {{1792, 269}, {2208, 299}};

struct TipTarget {
    int x;
    int y;
    int width;
    bool preferAbove;
    state::DesignScale scale;
    const BubbleLayout& layout;
};

Variant automaticVariant(const TipTarget& t) {
    if (t.x == static_cast<int>(t.scale.sx * kAboveLeftDesignX)) return kAboveLeft;
    if (t.x == static_cast<int>(t.scale.sy * kBelowRightDesignX)) return kBelowRight;
    if (t.preferAbove) return kAboveRight;
    // The limits grow with the screen; the bubble goes to whichever side keeps it on screen.
    const bool roomOnTheRight = static_cast<float>(t.x) <= t.layout.limitFactor * t.layout.xLimit;
    const bool roomBelow = static_cast<float>(t.y) >= t.layout.limitFactor * t.layout.yLimit;
    if (roomBelow) return roomOnTheRight ? kBelowRight : kBelowLeft;
    return roomOnTheRight ? kAboveRight : kAboveLeft;
}

Variant aboveWhenLow(const TipTarget& t) {
    for (const LowTargetRule& rule : kLowTargetRules)
        if (t.y <= rule.maxY && t.width >= rule.minWidth) return kAboveRight;
    return kBelowRight;
}

using VariantRule = Variant (*)(const TipTarget&);
/// Indexed by the step's placement: 0 automatic, 1 ... 4 forced.
constexpr VariantRule kPlacementRules[] = {
    automaticVariant,
    [](const TipTarget&) { return kAboveRight; },
    aboveWhenLow,
    [](const TipTarget&) { return kBelowLeft; },
    [](const TipTarget&) { return kAboveLeft; },
};

Variant chooseVariant(const TipTarget& target, int placement) {
    constexpr int kRuleCount = static_cast<int>(std::size(kPlacementRules));
    // NOTE: placements outside 0 ... 4 do not occur in the course; they choose automatically.
    const int rule = placement >= 0 && placement < kRuleCount ? placement : 0;
    return kPlacementRules[rule](target);
}

// ---- timing of the appearance ------------------------------------------------------------------
constexpr float kAppearSeconds = 0.6f;
constexpr float kRiseDistance = 30;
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

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setOpacity(engine::Node* node, uint8_t opacity) {
    if (node) node->setOpacity(opacity);
}

void setPosition(engine::Node* node, engine::Vec2 position) {
    if (node) node->setPosition(position);
}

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
    return step < stepCount && global.viewingMode != 1;
}

void showPicture(engine::Sprite* bubble, Variant variant) {
    const char* name = kVariantFrames[variant];
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        engine::log::warningOnce(std::string("tip bubble: sprite frame \"") + name + "\" not found; the bubble keeps its picture");
        return;
    }
    if (frame->getTexture()) frame->getTexture()->setAliasTexParameters();
    bubble->setSpriteFrame(frame);
}

void startAppearing(const TipBubble& tip) {
    using namespace engine;
    restartAction(tip.bubble, EaseSineIn::create(Spawn::create({MoveBy::create(kAppearSeconds, {0, kRiseDistance}),
                                                                FadeTo::create(kAppearSeconds, 255)})));
    restartAction(tip.text, EaseSineIn::create(FadeIn::create(kAppearSeconds)));
    restartAction(tip.buttonBackground, EaseSineIn::create(FadeTo::create(kAppearSeconds, 255)));
    restartAction(tip.buttonLabel, RepeatForever::create(Sequence::create(
                                       {FadeIn::create(kButtonBlinkHalfSeconds), FadeOut::create(kButtonBlinkHalfSeconds)})));
}

// ---- key hints -------------------------------------------------------------------------------

/// A modifier held down in the previous step stays drawn while the next key is pressed.
bool holdsModifier(const engine::ValueVector& keys) {
    static const std::set<std::string> kSingleModifiers{"ctrl", "shift", "alt"};
    if (keys.size() == 1) return kSingleModifiers.count(keys[0].asString()) > 0;
    return keys.size() >= 2 && keys[0].asString() == "shift" && keys[1].asString() == "alt";
}

}  // namespace

// ---- tip bubble ----------------------------------------------------------------------------------

void GlobalSceanView::showTip(engine::Node* layer, const engine::ValueVector& tips, int step,
                              engine::Vec2 location, int withButton, int preferAbove, int placement) {
    const state::Global& global = state::Global::getInstance();
    if (global.subtitleHidden && withButton == 0) return;
    if (step < 1 || step > static_cast<int>(tips.size())) {
        engine::log::warning("tip bubble: step " + std::to_string(step) + " has no tip");
        return;
    }
    const std::string text = global.tipDisplayText(tips[static_cast<std::size_t>(step - 1)].asString());
    if (text == "0") {
        hideTip(layer);
        return;
    }
    const TipBubble tip = findBubble(layer);
    if (!tip.bubble) return;

    tip.bubble->setVisible(true);
    setVisible(tip.text, true);
    tip.bubble->setOpacity(0);

    const bool withTipButton = withButton != 0 && buttonWanted(step);
    if (withTipButton) setOpacity(tip.buttonBackground, 0);
    setVisible(tip.buttonBackground, withTipButton);
    setVisible(tip.buttonLabel, withTipButton);

    const int width = static_cast<int>(engine::Director::getInstance()->getVisibleSize().width);
    const BubbleLayout& layout = rowForWidth<BubbleLayout>(kBubbleLayouts, kOtherBubbleLayout, width);
    const TipTarget target{static_cast<int>(location.x), static_cast<int>(location.y), width, preferAbove != 0,
                           state::Global::getScale(), layout};
    const Variant variant = chooseVariant(target, placement);
    const VariantPlacement& place = layout.variants[variant];

    showPicture(tip.bubble, variant);
    tip.bubble->setPosition(static_cast<float>(target.x) - place.offset.x, static_cast<float>(target.y) - place.offset.y);
    setPosition(tip.text, place.text);

    const ButtonLayout& button = rowForWidth<ButtonLayout>(kButtonLayouts, kOtherButtonLayout, width);
    setOpacity(tip.buttonLabel, 0);
    setPosition(tip.buttonBackground, place.text + button.background);
    setPosition(tip.buttonLabel, place.text + button.label);

    if (tip.text) {
        tip.text->setString(text);
        tip.text->setOpacity(0);
        tip.text->setVisible(true);
    }
    startAppearing(tip);
}

void GlobalSceanView::hideTip(engine::Node* layer) {
    const TipBubble tip = findBubble(layer);
    setVisible(tip.bubble, false);
    setVisible(tip.text, false);
    setVisible(tip.buttonLabel, false);
}

// ---- step markers --------------------------------------------------------------------------------

void GlobalSceanView::hideDragStars(engine::Node* layer) {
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
    if (step > 1 && holdsModifier(engine::valueAt(gestures, static_cast<std::size_t>(step - 2)).asValueVector()))
        return;
    for (int tag = kFirstKeyCapTag; tag <= kLastKeyCapTag; ++tag)
        for (int offset : {0, kPressedKeyCapOffset, kKeyLabelOffset})
            setVisible(layer->getChildByTag(tag + offset), false);
}

}  // namespace animation
