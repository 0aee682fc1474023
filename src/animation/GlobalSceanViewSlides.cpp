// GlobalSceanView: the slide bars kind: coloured bars that shrink toward their right ends one
// after another, then a blinking cursor, meanwhile part of the previous step's picture, and an
// optional fade-in afterwards.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "animation/AnimationMap.h"
#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "engine/actions/Blink.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Visibility.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "state/Global.h"

namespace animation {

using engine::Node;
using engine::Sprite;
using engine::ValueMap;
using engine::Vec2;
using state::Global;

namespace {

constexpr int kFirstBarTag = 10001;
constexpr int kCursorTag = 10005;
constexpr int kPreviousPictureTag = 10006;

constexpr float kDefaultRightEnd = 1130;
// Without both ends given, a bar starts here (moved right by "reduceBarWidth").
constexpr float kDefaultLeftEnd = 304;
constexpr float kBarHeight = 23;
constexpr int kDefaultShrinkSeconds = 2;
constexpr int kDefaultBarGap = 16;
constexpr engine::Color3B kDefaultBarColour{33, 33, 33};

// The cursor blinks once a second for as long as the step lasts.
constexpr float kCursorBlinkLength = 2000;
constexpr unsigned kCursorBlinks = 2000;

// The right part of the previous step's picture, where the bars were.
const Vec2 kPreviousPicturePosition{730, 80};
const engine::Rect kPreviousPictureRect{730, 0, 604, 560};
// The follow-up fade-in waits a little after the cursor has started.
constexpr float kFadeInPause = 0.5f;

/// Where the bars are and how they move.
struct BarLayout {
    float right = 0;   // design x of every bar's right end
    float length = 0;  // design length of every bar
    float shrinkSeconds = 0;
    float gap = 0;     // design distance from one bar to the next below it
};

BarLayout barLayout(const ValueMap& anim) {
    const int from = mapInt(anim, "posXFrom");
    const int to = mapInt(anim, "posXTo");
    const int baseX = mapInt(anim, "barBaseX");
    BarLayout layout;
    layout.right = to != 0 ? static_cast<float>(to) : baseX != 0 ? static_cast<float>(baseX) : kDefaultRightEnd;
    layout.length = to != 0 && from != 0 ? static_cast<float>(to - from)
                                         : layout.right - static_cast<float>(mapInt(anim, "reduceBarWidth")) -
                                               kDefaultLeftEnd;
    const int seconds = mapInt(anim, "duration");
    layout.shrinkSeconds = static_cast<float>(seconds != 0 ? seconds : kDefaultShrinkSeconds);
    const int gap = mapInt(anim, "barDisY");
    layout.gap = static_cast<float>(gap != 0 ? gap : kDefaultBarGap);
    return layout;
}

std::vector<std::string> commaSeparated(const std::string& text) {
    std::vector<std::string> pieces;
    Global::split(text, ",", pieces);
    return pieces;
}

/// The share of a bar that stays: a piece of 1 or more counts in tenths, so "5" and "0.5" are
/// both one half.
float keptFraction(const std::string& piece) {
    const float value = static_cast<float>(std::atof(piece.c_str()));
    return value >= 1 ? value / 10 : value;
}

uint8_t colourComponent(const std::string& piece) {
    return static_cast<uint8_t>(std::clamp(std::atoi(piece.c_str()), 0, 255));
}

/// "r,g,b"; the default grey when the text does not hold three numbers.
engine::Color3B barColour(const std::string& text) {
    const std::vector<std::string> pieces = commaSeparated(text);
    if (pieces.empty()) return kDefaultBarColour;
    if (pieces.size() < 3) {
        engine::log::warning("slide bars: colour \"" + text + "\" is not r,g,b; the bars are grey");
        return kDefaultBarColour;
    }
    return {colourComponent(pieces[0]), colourComponent(pieces[1]), colourComponent(pieces[2])};
}

void removeBar(GlobalSceanView& /*runner*/, const ValueMap& /*anim*/, Node* bar) { bar->removeFromParent(); }

void fadeInAfterBars(GlobalSceanView& runner, const ValueMap& anim, Node* layer) {
    runner.playFadeIn(anim, layer, {}, 0);
}

std::string previousStepPicture(int step) {
    const Global& global = Global::getInstance();
    return "menu" + std::to_string(global.currentChapter) + "lesson" + std::to_string(global.currentLesson) + "_" +
           std::to_string(step - 1) + ".png";
}

/// The bars of `anim`, one per kept fraction, each shrinking after the one before and then
/// removing itself.
void addBars(GlobalSceanView& runner, const ValueMap& anim, Node* layer, Vec2 base) {
    const BarLayout layout = barLayout(anim);
    const engine::Color3B colour = barColour(mapString(anim, "colors"));
    const float sy = Global::getScale().sy;
    float start = 0;
    int i = 0;
    for (const std::string& piece : commaSeparated(mapString(anim, "toPercents"))) {
        const float kept = keptFraction(piece);
        const float shrink = (1 - kept) * layout.shrinkSeconds;
        Sprite* bar = Sprite::create();
        bar->setTextureRect({0, 0, layout.length, kBarHeight});
        bar->setColor(colour);
        bar->setAnchorPoint({1, 0.5f});
        bar->setTag(kFirstBarTag + i);
        bar->setPosition(Global::scalePoint({layout.right, base.y - static_cast<float>(i) * layout.gap}));
        useNearestSampling(bar);
        // NOTE: the bar ends at `kept` of its drawn length, not of its length on this screen.
        bar->runAction(engine::Sequence::create({engine::DelayTime::create(start),
                                                 engine::ScaleTo::create(shrink, kept, sy),
                                                 runner.continuation(removeBar, anim, bar)}));
        Global::applyScale(bar);
        layer->addChild(bar);
        start += shrink;
        ++i;
    }
}

/// The cursor, hidden until `after` seconds, then blinking once a second.
void addCursor(const ValueMap& anim, Node* layer, int step, float after) {
    std::string name = mapString(anim, "cursorImage");
    if (name.empty()) name = "cursor_" + std::to_string(step) + ".png";
    Sprite* cursor = spriteFromFrame(name);
    if (!cursor) return;
    cursor->setAnchorPoint({0, 0});
    cursor->setPosition(Global::scalePoint(mapPoint(anim, "location")));
    cursor->setTag(kCursorTag);
    cursor->setVisible(false);
    useNearestSampling(cursor);
    Global::applyScale(cursor);
    layer->addChild(cursor);
    cursor->runAction(engine::Sequence::create(
        {engine::DelayTime::create(after), engine::Blink::create(kCursorBlinkLength, kCursorBlinks)}));
}

/// The right part of the previous step's picture, from the lesson's media folder, until `until`.
void addPreviousPicture(Node* layer, int step, float until) {
    Sprite* picture = spriteFromLessonMedia(previousStepPicture(step));
    if (!picture) return;
    picture->setAnchorPoint({0, 0});
    picture->setPosition(Global::scalePoint(kPreviousPicturePosition));
    picture->setTag(kPreviousPictureTag);
    picture->setTextureRect(kPreviousPictureRect);
    Global::applyScale(picture);
    layer->addChild(picture);
    picture->runAction(engine::Sequence::create({engine::DelayTime::create(until), engine::Hide::create()}));
}

}  // namespace

void GlobalSceanView::playSlideAndCursor(const ValueMap& anim, Node* layer, Vec2 slideLocation, int step) {
    const Vec2 base = mapString(anim, "fromLocation").empty() ? slideLocation : mapPoint(anim, "fromLocation");
    addBars(*this, anim, layer, base);
    // The player waits this long for the step, whatever the shrinking time of this map.
    const float total = Global::slideDuration(anim);
    addCursor(anim, layer, step, total);
    if (mapBool(anim, "shouldShowPreBg")) addPreviousPicture(layer, step, total);
    if (mapBool(anim, "hasFadeIn"))
        layer->runAction(engine::Sequence::create(
            {engine::DelayTime::create(total + kFadeInPause), continuation(fadeInAfterBars, anim, layer)}));
}

namespace {

const GlobalSceanView::Kind kKinds[] = {
    {"slideAndCursor", &GlobalSceanView::playSlideAndCursor},
};

}  // namespace

const GlobalSceanView::KindTable GlobalSceanView::kSlideKinds{kKinds, std::size(kKinds)};

}  // namespace animation
