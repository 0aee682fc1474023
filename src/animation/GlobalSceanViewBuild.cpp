// GlobalSceanView: the simulated build and device kinds. A thin blue build bar grows under a
// status line that counts compiled tasks; then, by kind, a success picture, the simulator
// screen with the launched app and an after-launch effect, a resuming preview with a spinner,
// or a success overlay followed by a frame animation. Every later step runs as a continuation
// on the layer, so the next step's `playAnimation` cancels what has not happened yet.
//
// Sections:
//   [constants and tables]
//   [shared pieces: sprites, background picture, build bar, status line, ticker]
//   [continuations: build success, simulator, launch, launch sub-kinds, image sequence, run success]
//   [the kinds]

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "animation/AnimationMap.h"
#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Visibility.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "state/BuildLabelMetrics.h"
#include "state/Format.h"
#include "state/Global.h"

namespace animation {

// ---- [constants and tables] ------------------------------------------------------------------

namespace {

using state::BuildLabelMetrics;

constexpr int kBackgroundTag = 1990;
constexpr int kFrontTag = 1991;
constexpr int kMaskTag = 10000;
constexpr int kBarTag = 10001;         // also the image of a launch sub-kind
constexpr int kStatusLineTag = 10002;  // also the success overlay and sub-kind 1's second picture
constexpr int kScreenTag = 10003;      // the simulator screen, or the resuming picture
constexpr int kAppTag = 10004;         // the app screen, the success picture, or the spinner
constexpr int kBarPictureTag = 10007;
constexpr int kBehindScreenshotZ = -1;

constexpr engine::Vec2 kCornerAnchor{0, 0};
constexpr engine::Vec2 kCentreAnchor{0.5f, 0.5f};

// The build bar: it grows from a tenth of its width to all of it in a second.
constexpr engine::Color3B kBarColour{91, 183, 249};
constexpr float kBarHeight = 2;
constexpr float kBarStartWidth = 0.1f;
constexpr float kBarFillTime = 1.0f;

constexpr engine::Color4B kDarkText{30, 30, 30, 255};
constexpr engine::Color4B kLightText{235, 235, 235, 255};
constexpr const char* kSystemFont = "";
constexpr const char* kStatusPattern = "Building DemoApp | Compilling %d of 32 tasks...";
// Tasks done at each tick; the last one, at 1.0 s, is when the bar is full.
constexpr int kTaskCounts[] = {3, 6, 9, 12, 15, 18, 21, 24, 27, 32};
constexpr int kFirstTaskCount = 1;
constexpr float kTickInterval = 0.1f;
constexpr unsigned kTickRepeats = std::size(kTaskCounts) - 1;  // the first call plus these
constexpr const char* kTickerKey = "buildTicker";

// moniqi
constexpr const char* kDefaultBarPicture = "moniqiBar.png";
constexpr float kDefaultBarX = 344;
constexpr float kDefaultBarY = 588;
constexpr float kDefaultBarWidth = 465;
constexpr const char* kDefaultSuccessPicture = "runSuccess.png";
constexpr float kOnlyBuildSuccessAt = 1.5f;
constexpr float kSimulatorAt = 2.0f;
constexpr float kLaunchAfterSimulator = 1.0f;
constexpr float kSuccessFade = 0.5f;
constexpr float kSuccessHold = 1.5f;
constexpr float kPopStartScale = 0.1f;
constexpr float kPopTime = 0.3f;
constexpr float kPopEaseRate = 5.0f;
constexpr float kSimulatorCentreX = 667;
constexpr float kDefaultSimulatorCentreY = 375;
constexpr engine::Vec2 kDefaultAppFrom{570, 500};
constexpr engine::Vec2 kDefaultAppTo{667, 375};

// resumeCanvas, resumeLivePreview, runAndStop
// resumeCanvas and runAndStop build over the tool's own screenshots, so their bar runs where the
// tool shows a build's progress: the track along the bottom of the status area in the toolbar.
constexpr engine::Vec2 kStatusTrackPosition{648, 687};
constexpr float kStatusTrackWidth = 394;
// Above the track, the status area shows the screenshot's own status text ("Ready",
// "Building ..."); the counting status line covers it with the area's colour, as the tool would
// replace its text.
constexpr engine::Rect kStatusTextArea{647, 690, 396, 23};
constexpr engine::Color3B kStatusAreaColour{54, 54, 59};
constexpr int kBehindTextZ = -1;
constexpr float kRunSuccessAt = 2.0f;
constexpr float kBackgroundSwapAfterSuccess = 1.5f;
constexpr float kResumingPictureTime = 2.0f;
constexpr const char* kResumeSpinner = "loadingCircle.png";
constexpr const char* kLivePreviewSpinner = "loadingCircle2.png";
constexpr engine::Vec2 kResumeSpinnerCentre{946, 306};
constexpr float kSpinnerTime = 2.0f;
constexpr float kSpinnerDegrees = 720;
constexpr const char* kRunSuccessOverlay = "runSuccess.png";

// Launch sub-kinds
constexpr float kDefaultFadeInDelay = 0.5f;
constexpr float kDefaultFadeInTime = 2.0f;
constexpr const char* kM8l19SecondBackground = "menu8lesson19_moniqiBg2.png";
constexpr float kSecondBackgroundAt = 2.0f;
constexpr engine::Vec2 kSlideInStart{-320, 0};
constexpr float kSlideInLead = 0.5f;
constexpr float kSlideInTime = 2.0f;
constexpr engine::Vec2 kDropStart{32, 613};
constexpr engine::Vec2 kDropBy{320, -480};
constexpr float kDropLead = 1.0f;
constexpr float kDropTime = 2.0f;
constexpr float kImageSequenceLead = 0.6f;
constexpr float kSequenceFadeOut = 0.3f;
constexpr float kDelayedBackgroundAt = 2.0f;
constexpr float kSpinLead = 1.0f;
// A steady turn of 360 degrees a second for as long as any lesson step lasts.
constexpr float kSpinTime = 500.0f;
constexpr float kSpinDegrees = 180000.0f;
constexpr float kRiseLead = 1.0f;
constexpr const char* kMovingStar = "movingStar.png";
constexpr float kStarLead = 1.0f;
constexpr float kFlashFade = 0.5f;

/// The upward slide of launch sub-kind 9: "ani.png" rising from (0, 0) to (0, 108) under
/// "mask.png", and staying.
const engine::ValueMap kRiseUnderMask{
    {"image", "ani.png"},       {"move_from", "{0,0}"}, {"move_to", "{0,108}"}, {"mask", "mask.png"},
    {"mask_location", "{0,0}"}, {"hideAfterDone", 0},   {"showAfterDone", 1},   {"keepMask", true},
};

// The status line of resumeCanvas and runAndStop, by visible width (moniqi's is Global's).
struct StatusLineRow {
    float width;  ///< exact rows: that width; band rows: the widths below it not matched exactly
    BuildLabelMetrics resumeCanvas;
    BuildLabelMetrics runAndStop;
};
constexpr StatusLineRow kStatusLineExactWidths[] = {
    {1024, {{8, 4}, 10}, {{8, 4}, 10}},   {1334, {{9, 5}, 14}, {{9, 5}, 14}},   {1704, {{18, 10}, 20}, {{8, 4}, 12}},
    {1792, {{11, 5}, 16}, {{14, 6}, 15}}, {2048, {{16, 7}, 22}, {{16, 7}, 22}}, {2208, {{16, 8}, 23}, {{16, 8}, 23}},
    {2224, {{16, 8}, 23}, {{16, 8}, 23}}, {2436, {{16, 7}, 22}, {{16, 8}, 23}}, {2688, {{16, 8}, 23}, {{16, 8}, 23}},
};
constexpr StatusLineRow kStatusLineBands[] = {
    {1024, {{8, 4}, 12}, {{8, 4}, 10}},
    {2208, {{8, 4}, 12}, {{8, 4}, 12}},
    {std::numeric_limits<float>::infinity(), {{16, 8}, 23}, {{16, 8}, 23}},
};
using StatusLineColumn = BuildLabelMetrics StatusLineRow::*;

BuildLabelMetrics statusLineMetrics(StatusLineColumn column, float width) {
    for (const StatusLineRow& row : kStatusLineExactWidths)
        if (row.width == width) return row.*column;
    for (const StatusLineRow& row : kStatusLineBands)
        if (width < row.width) return row.*column;
    return std::rbegin(kStatusLineBands)[0].*column;  // NaN
}

float visibleWidth() { return engine::Director::getInstance()->getVisibleSize().width; }

// ---- [shared pieces] -------------------------------------------------------------------------

enum class Sampling { kUnchanged, kNearest, kLinear };

/// How a kind's sprite is set up before its action runs.
struct Look {
    int tag = kBarTag;
    engine::Vec2 anchor = kCornerAnchor;
    engine::Vec2 position = {};  ///< screen units
    Sampling sampling = Sampling::kUnchanged;
    bool hidden = false;
    bool transparent = false;  ///< opacity 0, for a picture that fades in
};

/// `sprite` set up as `look` and scaled to the device; nullptr stays nullptr.
engine::Sprite* dressed(engine::Sprite* sprite, const Look& look) {
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(look.anchor);
    sprite->setPosition(look.position);
    sprite->setTag(look.tag);
    if (look.sampling == Sampling::kNearest) useNearestSampling(sprite);
    if (look.sampling == Sampling::kLinear) useLinearSampling(sprite);
    if (look.hidden) sprite->setVisible(false);
    if (look.transparent) sprite->setOpacity(0);
    state::Global::applyScale(sprite);
    return sprite;
}

engine::Sprite* frameSprite(const std::string& name, const Look& look) { return dressed(spriteFromFrame(name), look); }
engine::Sprite* fileSprite(const std::string& file, const Look& look) { return dressed(spriteFromFile(file), look); }

/// Starts `action` on `sprite` (when both exist) and adds the sprite to the layer at `z`.
void addRunning(engine::Node* layer, engine::Sprite* sprite, engine::Action* action, int z = 0) {
    if (!sprite) return;
    if (action) sprite->runAction(action);
    layer->addChild(sprite, z);
}

engine::Vec2 screenPoint(engine::Vec2 designPoint) { return state::Global::scalePoint(designPoint); }
engine::Vec2 screenPoint(const engine::ValueMap& anim, const std::string& key) {
    return screenPoint(mapPoint(anim, key));
}

engine::Sprite* layerSprite(engine::Node* layer, int tag) {
    return dynamic_cast<engine::Sprite*>(layer->getChildByTag(tag));
}

/// The player's background screenshot shows the bundle picture `file` from now on.
void changeBackgroundPicture(engine::Node* layer, const std::string& file) {
    engine::Sprite* background = layerSprite(layer, kBackgroundTag);
    if (!background) {
        engine::log::warning("simulated build: the layer has no background screenshot to change");
        return;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture) return;  // the cache has said which picture is missing; keep the old one
    background->setTexture(texture);
}

/// What differs between the build bars of the kinds.
struct BuildBar {
    engine::Vec2 position;  ///< screen units, the bar's left end
    float width;            ///< design units
    BuildLabelMetrics statusLine;
    engine::Color4B textColour;
    bool coversStatusText = false;  ///< the bar runs in the screenshot's status area
};

engine::Color4B statusTextColour(const engine::ValueMap& anim) {
    return mapBool(anim, "isTextColorBlack") ? kDarkText : kLightText;
}

BuildBar moniqiBar(const engine::ValueMap& anim) {
    const auto orDefault = [&](const char* key, float fallback) {
        const int value = mapInt(anim, key);
        return value == 0 ? fallback : static_cast<float>(value);
    };
    return {screenPoint({orDefault("progressBarPosX", kDefaultBarX), orDefault("progressBarPosY", kDefaultBarY)}),
            orDefault("progressBarWidth", kDefaultBarWidth),
            {state::Global::buildLabelOffset(), state::Global::buildLabelFontSize()},
            statusTextColour(anim)};
}

BuildBar resumeCanvasBar() {
    return {screenPoint(kStatusTrackPosition), kStatusTrackWidth,
            statusLineMetrics(&StatusLineRow::resumeCanvas, visibleWidth()), kLightText, true};
}

BuildBar runAndStopBar(const engine::ValueMap& anim) {
    return {screenPoint(kStatusTrackPosition), kStatusTrackWidth,
            statusLineMetrics(&StatusLineRow::runAndStop, visibleWidth()), statusTextColour(anim), true};
}

std::string statusText(int tasksDone) { return state::formatText(kStatusPattern, tasksDone); }

/// One tick of the build: the status line shows the next task count.
void tickBuild(engine::Node* layer) {
    state::Global& global = state::Global::getInstance();
    int tick = global.buildTick;
    if (tick < 0 || tick >= static_cast<int>(std::size(kTaskCounts))) tick = global.buildTick = 0;
    if (auto* statusLine = dynamic_cast<engine::Label*>(layer->getChildByTag(kStatusLineTag)))
        statusLine->setString(statusText(kTaskCounts[tick]));
    global.buildTick += 1;
}

/// A patch of the status area's colour behind `statusLine`, over the screenshot's own status
/// text; it goes with the line.
void coverStatusText(engine::Label* statusLine) {
    const engine::Vec2 origin = screenPoint(kStatusTextArea.origin);
    const engine::Vec2 corner = screenPoint({kStatusTextArea.maxX(), kStatusTextArea.maxY()});
    auto* patch = engine::Sprite::create();
    patch->setTextureRect({0, 0, corner.x - origin.x, corner.y - origin.y});
    patch->setColor(kStatusAreaColour);
    patch->setAnchorPoint(kCornerAnchor);
    // The line's anchor is its bottom-left corner, the origin of its own coordinates.
    patch->setPosition(origin - statusLine->getPosition());
    statusLine->addChild(patch, kBehindTextZ);
}

/// The bar, the status line and the ticker that rewrites it ten times in the bar's second.
void startBuild(GlobalSceanView& runner, engine::Node* layer, const BuildBar& bar) {
    auto* barSprite = engine::Sprite::create();
    barSprite->setTextureRect({0, 0, bar.width, kBarHeight});
    barSprite->setColor(kBarColour);
    barSprite->setAnchorPoint(kCornerAnchor);
    barSprite->setPosition(bar.position);
    state::Global::applyScale(barSprite);
    barSprite->setScaleX(kBarStartWidth);
    barSprite->setTag(kBarTag);
    addRunning(layer, barSprite, engine::ScaleTo::create(kBarFillTime, runner.scaleX, runner.scaleY));

    auto* statusLine =
        engine::Label::create(statusText(kFirstTaskCount), kSystemFont, static_cast<float>(bar.statusLine.fontSize), {},
                              engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    statusLine->setPosition(bar.position + bar.statusLine.offset);
    statusLine->setTextColor(bar.textColour);
    statusLine->setAnchorPoint(kCornerAnchor);
    statusLine->setTag(kStatusLineTag);
    if (bar.coversStatusText) coverStatusText(statusLine);
    layer->addChild(statusLine);

    state::Global::getInstance().buildTick = 0;
    layer->schedule([layer](float) { tickBuild(layer); }, kTickInterval, kTickRepeats, kTickInterval, kTickerKey);
}

engine::Sequence* fadeInHoldOut(float fade, float hold) {
    return engine::Sequence::create(
        {engine::FadeIn::create(fade), engine::DelayTime::create(hold), engine::FadeOut::create(fade)});
}

/// The resuming preview picture, hidden when the build is over.
void addResumingPicture(const engine::ValueMap& anim, engine::Node* layer) {
    engine::Sprite* picture =
        frameSprite(mapString(anim, "resumingImage"), {.tag = kScreenTag, .sampling = Sampling::kLinear});
    addRunning(layer, picture,
               engine::Sequence::create({engine::DelayTime::create(kResumingPictureTime), engine::Hide::create()}));
}

void addSpinner(engine::Node* layer, const std::string& file, engine::Vec2 centre) {
    engine::Sprite* spinner = fileSprite(file, {.tag = kAppTag, .anchor = kCentreAnchor, .position = centre});
    addRunning(
        layer, spinner,
        engine::Sequence::create({engine::RotateBy::create(kSpinnerTime, kSpinnerDegrees), engine::Hide::create()}));
}

// ---- [continuations] -------------------------------------------------------------------------

void runMoveInMask(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    runner.playMoveInMask(anim, layer, {}, 0);
}

void swapBackgroundOf(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* target) {
    runner.swapBackground(anim, dynamic_cast<engine::Sprite*>(target));
}

/// isOnlyBuild, 1.5 s: the success picture fades in and out; a given "buildImage" also changes
/// the background picture.
void showBuildSuccess(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    runner.clearAnimations(layer);
    const std::string name = mapString(anim, "buildImage");
    engine::Sprite* success =
        frameSprite(name.empty() ? kDefaultSuccessPicture : name, {.tag = kAppTag, .transparent = true});
    addRunning(layer, success, fadeInHoldOut(kSuccessFade, kSuccessHold));
    if (mapBool(anim, "buildImage")) changeBackgroundPicture(layer, mapString(anim, "moniqiBackScreen"));
}

/// 2.0 s: the build gives way to the simulator, whose screen pops up.
void showSimulator(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    runner.clearAnimations(layer);
    changeBackgroundPicture(layer, mapString(anim, "moniqiBackScreen"));
    if (engine::Node* front = layer->getChildByTag(kFrontTag)) front->setVisible(false);
    const int centreY = mapInt(anim, "moniqiPosY");
    engine::Sprite* screen = spriteFromFrame(mapString(anim, "moniqi"));
    if (!screen) return;
    screen->setTag(kScreenTag);
    screen->setScale(kPopStartScale);
    screen->setAnchorPoint(kCentreAnchor);
    screen->setPosition(kSimulatorCentreX * runner.scaleX,
                        static_cast<float>(centreY < 1 ? kDefaultSimulatorCentreY : centreY) * runner.scaleY);
    addRunning(layer, screen,
               engine::EaseOut::create(engine::ScaleTo::create(kPopTime, runner.scaleX, runner.scaleY), kPopEaseRate));
}

/// A design point of the map, or `fallback` when its x is not above 0.
engine::Vec2 appPoint(const engine::ValueMap& anim, const std::string& key, engine::Vec2 fallback) {
    const engine::Vec2 point = mapPoint(anim, key);
    return screenPoint(point.x <= 0 ? fallback : point);
}

// -- launch sub-kinds: each gets the map and the layer --

void fadeInPicture(GlobalSceanView&, const engine::ValueMap& anim, engine::Node* layer) {
    const float delay = mapFloat(anim, "delayTime");
    const float fade = mapFloat(anim, "FadeInTime");
    engine::Sprite* picture =
        frameSprite(mapString(anim, "animationImage"), {.sampling = Sampling::kLinear, .transparent = true});
    addRunning(layer, picture,
               engine::EaseSineIn::create(
                   engine::Sequence::create({engine::DelayTime::create(delay == 0 ? kDefaultFadeInDelay : delay),
                                             engine::FadeIn::create(fade == 0 ? kDefaultFadeInTime : fade)})));
    if (!mapBool(anim, "specialForM8l19")) return;
    engine::Sprite* second =
        fileSprite(kM8l19SecondBackground, {.tag = kStatusLineTag, .sampling = Sampling::kLinear, .hidden = true});
    addRunning(layer, second,
               engine::Sequence::create({engine::DelayTime::create(kSecondBackgroundAt), engine::Show::create()}),
               kBehindScreenshotZ);
}

void slideInUnderMask(GlobalSceanView&, const engine::ValueMap& anim, engine::Node* layer) {
    engine::Sprite* picture =
        frameSprite(mapString(anim, "animationImage"),
                    {.position = screenPoint(kSlideInStart), .sampling = Sampling::kLinear, .transparent = true});
    addRunning(layer, picture, nullptr);
    addRunning(layer, frameSprite(mapString(anim, "mask"), {.tag = kMaskTag, .sampling = Sampling::kLinear}), nullptr);
    if (!picture) return;
    picture->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSlideInLead),
         engine::EaseSineIn::create(engine::Spawn::create(
             {engine::FadeIn::create(kSlideInTime), engine::MoveTo::create(kSlideInTime, {0, 0})}))}));
}

void dropUnderMask(GlobalSceanView&, const engine::ValueMap& anim, engine::Node* layer) {
    engine::Sprite* picture =
        frameSprite(mapString(anim, "animationImage"),
                    {.position = screenPoint(kDropStart), .sampling = Sampling::kNearest, .hidden = true});
    addRunning(layer, picture, nullptr);
    addRunning(layer, frameSprite(mapString(anim, "mask"), {.tag = kMaskTag}), nullptr);
    if (!picture) return;
    picture->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kDropLead), engine::Show::create(),
         engine::EaseSineOut::create(engine::MoveBy::create(kDropTime, screenPoint(kDropBy)))}));
}

/// The frames of the after-launch image sequence: sprite frames, or with "isPng" whole
/// pictures; missing ones are left out.
std::vector<engine::SpriteFrame*> sequenceFrames(const engine::ValueMap& anim) {
    std::vector<engine::SpriteFrame*> frames;
    const std::string prefix = mapString(anim, "imagePrefix");
    const bool pictures = mapBool(anim, "isPng");
    for (int i = 1, count = mapInt(anim, "imageCount"); i <= count; ++i) {
        const std::string name = numberedImage(prefix, i);
        if (pictures) {
            engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
            if (texture) frames.push_back(engine::SpriteFrame::create(name, texture, kDesignArea));
            continue;
        }
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) {
            engine::log::warning("launch image sequence: sprite frame \"" + name + "\" not found; it is left out");
            continue;
        }
        if (frame->getTexture()) frame->getTexture()->setAntiAliasTexParameters();
        frames.push_back(frame);
    }
    return frames;
}

/// Sub-kind 4, 0.6 s after the launch, on its own empty sprite.
void playImageSequence(GlobalSceanView&, const engine::ValueMap& anim, engine::Node* target) {
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    if (!sprite) return;
    const std::vector<engine::SpriteFrame*> frames = sequenceFrames(anim);
    if (frames.empty()) {
        engine::log::warning("launch image sequence: no frames named \"" + mapString(anim, "imagePrefix") +
                             "<n>.png\"; nothing is shown");
        return;
    }
    // NOTE: one loop; the endless case loops through RepeatForever, as a loop count without end
    // would give the animation an endless length.
    auto* animate = engine::Animate::create(engine::Animation::create(frames, mapFloat(anim, "duration"), 1));
    sprite->setVisible(true);
    if (mapInt(anim, "repeatTime") == 0) {
        sprite->runAction(engine::RepeatForever::create(animate));
        return;
    }
    // Any other number of repeats plays the sequence once.
    if (!mapBool(anim, "hideAfterAnimation")) {
        sprite->runAction(animate);
        return;
    }
    sprite->runAction(engine::Sequence::create(
        {animate, engine::DelayTime::create(mapFloat(anim, "holdTime")), engine::FadeOut::create(kSequenceFadeOut)}));
}

void imageSequenceLater(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    auto* sprite =
        dressed(engine::Sprite::create(),
                {.position = screenPoint(anim, "imageLocation"), .sampling = Sampling::kNearest, .hidden = true});
    addRunning(layer, sprite,
               engine::Sequence::create({engine::DelayTime::create(kImageSequenceLead),
                                         runner.continuation(playImageSequence, anim, sprite)}));
}

void launchSound(GlobalSceanView&, const engine::ValueMap& anim, engine::Node*) {
    state::Global::playEffect(mapString(anim, "audioName"));
}

void launchMusic(GlobalSceanView&, const engine::ValueMap& anim, engine::Node*) {
    state::Global::playBackgroundMusic(mapString(anim, "audioName"));
}

void delayedBackground(GlobalSceanView&, const engine::ValueMap& anim, engine::Node* layer) {
    const std::string name = mapString(anim, "delayChangeBackground");
    engine::Sprite* picture = mapBool(anim, "isPng") ? spriteFromLessonMedia(name) : spriteFromFrame(name);
    picture = dressed(picture,
                      {.position = screenPoint(anim, "imagePosition"), .sampling = Sampling::kNearest, .hidden = true});
    addRunning(layer, picture,
               engine::Sequence::create({engine::DelayTime::create(kDelayedBackgroundAt), engine::Show::create()}),
               kBehindScreenshotZ);
}

void spinPicture(GlobalSceanView&, const engine::ValueMap& anim, engine::Node* layer) {
    engine::Sprite* picture =
        frameSprite(mapString(anim, "animationImage"), {.anchor = kCentreAnchor,
                                                        .position = screenPoint(anim, "animationPos"),
                                                        .sampling = Sampling::kNearest,
                                                        .hidden = true});
    // NOTE: a turn *by* the whole angle: the engine's RotateTo takes the short way to the
    // equivalent angle, which for 180000 degrees is no turn at all.
    addRunning(layer, picture,
               engine::Sequence::create({engine::DelayTime::create(kSpinLead), engine::Show::create(),
                                         engine::RotateBy::create(kSpinTime, kSpinDegrees)}));
}

void riseUnderMask(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    engine::ValueMap rise = anim;
    for (const auto& [key, value] : kRiseUnderMask) rise[key] = value;
    layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRiseLead), runner.continuation(runMoveInMask, std::move(rise), layer)}));
}

void movingStar(GlobalSceanView&, const engine::ValueMap&, engine::Node* layer) {
    engine::Sprite* star = frameSprite(
        kMovingStar,
        {.anchor = kCentreAnchor, .position = screenPoint({472, 462}), .sampling = Sampling::kLinear, .hidden = true});
    addRunning(layer, star,
               engine::Sequence::create({engine::DelayTime::create(kStarLead), engine::Show::create(),
                                         engine::MoveTo::create(2.0f, screenPoint({656, 462})),
                                         engine::MoveTo::create(1.0f, screenPoint({472, 260})),
                                         engine::MoveTo::create(2.0f, screenPoint({656, 260}))}));
}

void flashPicture(GlobalSceanView&, const engine::ValueMap& anim, engine::Node* layer) {
    engine::Sprite* picture =
        frameSprite(mapString(anim, "animationImage"), {.sampling = Sampling::kLinear, .transparent = true});
    addRunning(layer, picture,
               engine::Sequence::create(
                   {engine::DelayTime::create(mapFloat(anim, "delayTime")), engine::FadeIn::create(kFlashFade),
                    engine::DelayTime::create(mapFloat(anim, "duration")), engine::FadeOut::create(kFlashFade)}));
}

/// Launch sub-kinds 1 ... 11 ("animationType"), in order.
constexpr GlobalSceanView::Continuation kLaunchEffects[] = {
    fadeInPicture,     slideInUnderMask, dropUnderMask, imageSequenceLater, launchSound,  launchMusic,
    delayedBackground, spinPicture,      riseUnderMask, movingStar,         flashPicture,
};

void runLaunchEffect(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    const int kind = mapInt(anim, "animationType");
    if (kind < 1 || kind > static_cast<int>(std::size(kLaunchEffects))) return;  // no effect of that number
    kLaunchEffects[kind - 1](runner, anim, layer);
}

/// 3.0 s: the app's screen grows from its place on the simulator to the middle, then the
/// after-launch effect starts.
void launchApp(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    engine::Sprite* app = spriteFromFrame(mapString(anim, "moniqiScreen"));
    if (app) {
        useLinearSampling(app);
        app->setAnchorPoint(kCentreAnchor);
        app->setPosition(appPoint(anim, "appLocationFrom", kDefaultAppFrom));
        app->setTag(kAppTag);
        app->setScale(kPopStartScale);
        // Both factors are the vertical one, so the app keeps its proportions on wide screens.
        addRunning(layer, app,
                   engine::EaseOut::create(
                       engine::Spawn::create(
                           {engine::ScaleTo::create(kPopTime, runner.scaleY, runner.scaleY),
                            engine::MoveTo::create(kPopTime, appPoint(anim, "appLocationTo", kDefaultAppTo))}),
                       kPopEaseRate));
    }
    if (mapBool(anim, "afterLauch")) runLaunchEffect(runner, anim, layer);
}

/// 2.0 s after resumeCanvas, resumeLivePreview or runAndStop: the build is cleared, resumeCanvas
/// shows its success overlay, and a frame animation of the map follows when it has one.
void showRunSuccess(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    runner.clearAnimations(layer);
    if (mapString(anim, "aniType") == "resumeCanvas") {
        if (engine::Node* front = layer->getChildByTag(kFrontTag)) front->setVisible(false);
        addRunning(layer, fileSprite(kRunSuccessOverlay, {.tag = kStatusLineTag, .transparent = true}),
                   fadeInHoldOut(kSuccessFade, kSuccessHold));
    }
    if (mapString(anim, "imgPrefix").empty()) return;
    // A step that ends in a drag frame shows that instead of an endless animation.
    if (mapInt(anim, "repeatTime") < 1 && mapBool(anim, "hasDragFrame")) return;
    if (mapBool(anim, "isPng"))
        runner.playFramePng2(anim, layer, {}, 0);
    else
        runner.playFrame(anim, layer, {}, 0);
}

}  // namespace

// ---- [the kinds] -----------------------------------------------------------------------------

void GlobalSceanView::playMoniqi(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    const std::string barPicture = mapString(anim, "moniqiBar");
    addRunning(layer, frameSprite(barPicture.empty() ? kDefaultBarPicture : barPicture, {.tag = kBarPictureTag}),
               nullptr);
    startBuild(*this, layer, moniqiBar(anim));
    if (mapBool(anim, "isOnlyBuild")) {
        layer->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kOnlyBuildSuccessAt), continuation(showBuildSuccess, anim, layer)}));
        return;
    }
    layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSimulatorAt), continuation(showSimulator, anim, layer),
         engine::DelayTime::create(kLaunchAfterSimulator), continuation(launchApp, anim, layer)}));
}

void GlobalSceanView::playResumeCanvas(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    // The paused preview covers the whole screen: the build goes on top of it.
    addResumingPicture(anim, layer);
    startBuild(*this, layer, resumeCanvasBar());
    if (mapBool(anim, "shouldShowLoading")) addSpinner(layer, kResumeSpinner, screenPoint(kResumeSpinnerCentre));
    layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRunSuccessAt), continuation(showRunSuccess, anim, layer)}));
}

void GlobalSceanView::playResumeLivePreview(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    addResumingPicture(anim, layer);
    if (mapBool(anim, "shouldShowLoading")) addSpinner(layer, kLivePreviewSpinner, screenPoint(anim, "imagePosition"));
    layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRunSuccessAt), continuation(showRunSuccess, anim, layer)}));
}

void GlobalSceanView::playRunAndStop(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    startBuild(*this, layer, runAndStopBar(anim));
    // The background is the one on the layer now; the swap loads the map's "frame" into it.
    engine::Sprite* background = layerSprite(layer, kBackgroundTag);
    layer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRunSuccessAt), continuation(showRunSuccess, anim, layer),
         engine::DelayTime::create(kBackgroundSwapAfterSuccess), continuation(swapBackgroundOf, anim, background)}));
}

namespace {

const GlobalSceanView::Kind kKinds[] = {
    {"moniqi", &GlobalSceanView::playMoniqi},
    {"resumeCanvas", &GlobalSceanView::playResumeCanvas},
    {"resumeLivePreview", &GlobalSceanView::playResumeLivePreview},
    {"runAndStop", &GlobalSceanView::playRunAndStop},
};

}  // namespace

const GlobalSceanView::KindTable GlobalSceanView::kBuildKinds{kKinds, std::size(kKinds)};

}  // namespace animation
