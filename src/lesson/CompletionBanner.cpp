/*
 * Builds the result card shown when a lesson ends and animates it onto the scene. The elapsed time
 * is the virtual time between constructing the banner and calling show. show turns an Outcome into
 * two or three text lines and stacks them as labels under a coloured accent strip on a card.
 * Everything is scaled by the smaller of the layout's two scale factors. The card is then centred
 * in the band left free by the bars and the panel, and fades and grows in. Any earlier card with
 * the same tag is removed first, so repeated calls leave one card.
 */
#include "lesson/CompletionBanner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "lesson/LessonLayout.h"
#include "lesson/PlayerNodes.h"
#include "state/Format.h"
#include "state/Global.h"

namespace lesson {

namespace {

// The design picture's size; freeBand scales it by the layout's factors to find where the picture
// lies on screen.
constexpr float kDesignWidth = 1334;
constexpr float kDesignHeight = 750;
// Sizes in design units, scaled with the lesson's picture.
constexpr float kWidth = 600;
constexpr float kPadding = 22;
constexpr float kLineGap = 10;
constexpr float kAccentHeight = 6;
constexpr float kTitleFontSize = 40;
constexpr float kLineFontSize = 24;

constexpr engine::Color3B kCardColour{255, 255, 255};
// The card's final opacity: the fade runs from 0 to this, and cascading opacity carries it to the
// strip and the labels.
constexpr uint8_t kCardOpacity = 235;
// The blue of the panel's progress bar.
constexpr engine::Color3B kAccentColour{76, 118, 240};
constexpr engine::Color4B kTitleColour{30, 30, 30, 255};
constexpr engine::Color4B kDetailColour{90, 90, 90, 255};
constexpr engine::Color4B kMilestoneColour{76, 118, 240, 255};

// Among the bars at the bottom and, added after it, above the dim layer: the panel that opens
// dims the lesson, not its result.
constexpr int kZ = z::kOverlay;
constexpr float kAppearTime = 0.3f;
// The card starts at this fraction of its fitted size and grows to full size while it fades in.
constexpr float kAppearFromScale = 0.92f;
constexpr float kAppearEaseRate = 3;

// The printf-style formats for one language, with each field's argument noted beside it; the three
// duration formats take long values.
struct Wording {
    const char* title;
    const char* points;       ///< with the points
    const char* timeTaken;    ///< with the duration
    const char* separator;
    const char* chapterDone;  ///< with the chapter number
    const char* courseDone;
    const char* hoursMinutes;
    const char* minutesSeconds;
    const char* secondsOnly;
};
constexpr Wording kChinese{"本节完成",   "得分 +%d",         "用时 %s",       " · ",     "第 %d 章全部完成！",
                           "恭喜！全部课程已完成！", "%ld 小时 %ld 分", "%ld 分 %ld 秒", "%ld 秒"};
constexpr Wording kEnglish{"Lesson complete", "+%d points", "Time: %s", " · ", "Chapter %d complete!",
                           "Course complete: congratulations!", "%ld h %ld min", "%ld min %ld s", "%ld s"};

const Wording& wordingFor(bool english) { return english ? kEnglish : kChinese; }

double now() { return engine::Director::getInstance()->getTotalTime(); }

// The label is anchored at its top centre so that show can hang each label from a running y that
// moves down the card.
engine::Label* lineLabel(const std::string& text, float fontSize, float width, const engine::Color4B& colour) {
    auto* label = engine::Label::create(text, "", fontSize, {width, 0}, engine::TextHAlignment::Center,
                                        engine::TextVAlignment::Top);
    label->setTextColor(colour);
    label->setAnchorPoint({0.5f, 1});
    return label;
}

/// The title, then points and time, then the chapter or course line when there is one.
std::vector<std::string> bannerLines(const CompletionBanner::Outcome& outcome, double seconds, bool english) {
    const Wording& w = wordingFor(english);
    const std::string duration = CompletionBanner::durationText(seconds, english);
    std::vector<std::string> result{w.title, state::formatText(w.points, outcome.points) + w.separator +
                                                 state::formatText(w.timeTaken, duration.c_str())};
    // The course line takes precedence over the chapter line, so there are at most three lines;
    // index 2 is the one show colours as a milestone.
    if (outcome.lastOfCourse)
        result.emplace_back(w.courseDone);
    else if (outcome.lastOfChapter)
        result.push_back(state::formatText(w.chapterDone, outcome.chapter));
    return result;
}

/// The part of the screen the banner may use: above the tips bar (which settles one bar height
/// up, on top of the next bar), below the control panel and its message, inside the lesson's
/// picture.
engine::Rect freeBand(const LessonLayout& layout) {
    // The bottom is two bar heights, or the picture's bottom edge if that is higher: bars 80 high
    // and a picture offset of 40 give 160.
    const float bottom = std::max(2 * layout.bottomBarHeight, layout.contentOffset.y);
    const float pictureTop = layout.contentOffset.y + kDesignHeight * layout.sy;
    // Example: a screen 750 high with a panel of 120 and a message of 40 gives 590; the top is
    // this or the picture's top edge, whichever is lower.
    const float belowPanel = layout.screen.height - static_cast<float>(layout.panelHeight + layout.messageHeight);
    const float top = std::min(belowPanel, pictureTop);
    // A top below the bottom gives a height of 0 rather than a negative one.
    return {layout.ox, bottom, kDesignWidth * layout.sx, std::max(top - bottom, 0.0f)};
}

}  // namespace

// Starts the clock that show reads for the time taken.
CompletionBanner::CompletionBanner() : _startedAt(now()) {}

std::string CompletionBanner::durationText(double seconds, bool english) {
    const Wording& w = wordingFor(english);
    // Rounds to whole seconds, clamps negatives to 0, then picks units: 3725 gives 1 h 2 min
    // (seconds dropped), 125 gives 2 min 5 s, and 59.6 rounds to 60, showing as 1 min 0 s.
    const long total = std::max(0L, std::lround(seconds));
    if (total >= 3600) return state::formatText(w.hoursMinutes, total / 3600, total % 3600 / 60);
    if (total >= 60) return state::formatText(w.minutesSeconds, total / 60, total % 60);
    return state::formatText(w.secondsOnly, total);
}

void CompletionBanner::show(engine::Node* scene, const LessonLayout& layout, const Outcome& outcome) const {
    if (!scene) return;
    if (engine::Node* old = scene->getChildByTag(kTag)) scene->removeChild(old);
    // A single factor, the smaller of the two, keeps the card's proportions when the screen's
    // aspect differs from the design's.
    const float s = std::min(layout.sx, layout.sy);
    const float width = kWidth * s, padding = kPadding * s, gap = kLineGap * s;
    const bool english = state::Global::getInstance().isEnglish;
    const std::vector<std::string> texts = bannerLines(outcome, now() - _startedAt, english);

    std::vector<engine::Label*> labels;
    // At s = 1 with label heights 48, 28 and 28: 44 + 6 + 48 + (28 + 10) + (28 + 10) = 174, with a
    // gap only between labels.
    float height = 2 * padding + kAccentHeight * s;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool title = i == 0, milestone = i == 2;
        engine::Label* label = lineLabel(texts[i], (title ? kTitleFontSize : kLineFontSize) * s, width - 2 * padding,
                                         title ? kTitleColour : milestone ? kMilestoneColour : kDetailColour);
        height += label->getContentSize().height + (i > 0 ? gap : 0);
        labels.push_back(label);
    }

    engine::Sprite* card = colourRect(kCardColour, {width, height});
    card->setCascadeOpacityEnabled(true);
    engine::Sprite* accent = colourRect(kAccentColour, {width, kAccentHeight * s});
    accent->setAnchorPoint({0, 1});
    accent->setPosition(0, height);
    card->addChild(accent);
    // The first label hangs one padding below the strip, and each next one a label height plus a
    // gap lower, matching the height sum above.
    float y = height - kAccentHeight * s - padding;
    for (engine::Label* label : labels) {
        label->setPosition(width / 2, y);
        card->addChild(label);
        y -= label->getContentSize().height + gap;
    }

    const engine::Rect band = freeBand(layout);
    // A banner taller than the band (never on the shipped screens) shrinks to fit it.
    const float fit = std::min(1.0f, band.size.height / height);
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(band.origin.x + band.size.width / 2, band.origin.y + band.size.height / 2);
    // Both ends of the scale are multiplied by fit: with a fit of 0.8 the card grows from 0.736 to
    // 0.8.
    card->setScale(kAppearFromScale * fit);
    card->setOpacity(0);
    auto* appear = engine::Spawn::create(
        {engine::FadeTo::create(kAppearTime, kCardOpacity), engine::ScaleTo::create(kAppearTime, fit)});
    // The fade and scale run together under one ease-out; kTag lets the next call to show find and
    // replace this card.
    card->runAction(engine::EaseOut::create(appear, kAppearEaseRate));
    scene->addChild(card, kZ, kTag);
}

}  // namespace lesson
