// GlobalSceanView: frame-sequence kinds: image sequences, appearing rows, blinking, full-screen
// picture sequences and progress bars.
//
// Sections:
//   [names and times]
//   [frame lists]
//   [continuations]
//   [frame]  [frameAppend]  [frameBlink]  [framePng, framePng2]  [m1l8_ani1]  [progressBar]
//   [kind table]

#include <algorithm>
#include <string>
#include <vector>

#include "animation/AnimationMap.h"
#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Blink.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Visibility.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "state/Global.h"

namespace animation {

using engine::Action;
using engine::Node;
using engine::Sprite;
using engine::SpriteFrame;
using engine::ValueMap;
using engine::Vec2;
using state::Global;

// ---- [names and times] ---------------------------------------------------------------------------

namespace {

constexpr int kSequenceTag = 10001;     // the animated sprite of every kind here
constexpr int kBarCursorTag = 10003;    // m1l8_ani1's cursor
constexpr int kProgressBarTag = 10004;
constexpr int kBlinkTag = 10008;
constexpr int kBackgroundTag = 1990;    // the player's background screenshot

constexpr float kDefaultFrameDelay = 0.2f;
constexpr float kCursorFrameDelay = 0.5f;
// The blink that follows a typed sequence: once a second, for as long as the step lasts.
constexpr float kEndingBlinkLength = 1.0f;
// "For ever" blinks are a long finite blink, so that they still end if a step never does.
constexpr unsigned kEndlessBlinks = 2000;
constexpr float kAppendFadeIn = 0.3f;
constexpr float kAppendInterval = 1.0f;
constexpr float kOnceFrameDelay = 0.5f;
constexpr float kFullPercent = 100;


constexpr const char* kBarFirstFrame = "progressBar1.png";
constexpr const char* kBarFramePrefix = "progressBar";
constexpr int kBarFrameCount = 13;
constexpr const char* kBarCursorFrame = "cursor.png";
constexpr const char* kBarCursorFramePrefix = "ani_m1l9_a";
constexpr int kBarCursorFrameCount = 2;
constexpr float kBarFrameDelay = 1.0f;
const Vec2 kBarCursorPosition{2, 0};  // screen units, not design points

/// `image` at the layer's origin, anchored at its bottom-left corner, scaled to the screen.
void placeAtOrigin(Sprite* image, int tag) {
    image->setAnchorPoint({0, 0});
    image->setPosition(Global::scalePoint({0, 0}));
    image->setTag(tag);
    Global::applyScale(image);
}

std::string cursorFrameOfStep(int step) { return "cursor_" + std::to_string(step) + ".png"; }

/// A loop count as the engine takes it; nothing below 0.
unsigned timesOf(int count) { return static_cast<unsigned>(std::max(count, 0)); }

// ---- [frame lists] ---------------------------------------------------------------------------------

/// The frame `name` of the loaded sheets; nullptr, with a warning, when missing.
SpriteFrame* sheetFrame(const std::string& name) {
    SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) engine::log::warning("animation: sprite frame \"" + name + "\" not found; that frame is skipped");
    return frame;
}

/// The picture file `file` as a frame of the design area; nullptr (the texture cache warns)
/// when missing.
SpriteFrame* pictureFrame(const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    return texture ? SpriteFrame::create(file, texture, kDesignArea) : nullptr;
}

/// Frames prefix1.png ... prefixN.png (or N ... 1), the missing ones left out.
std::vector<SpriteFrame*> numberedFrames(const std::string& prefix, int count, bool reversed, bool pictureFiles) {
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= count; ++i) {
        const std::string name = numberedImage(prefix, reversed ? count + 1 - i : i);
        if (SpriteFrame* frame = pictureFiles ? pictureFrame(name) : sheetFrame(name)) frames.push_back(frame);
    }
    return frames;
}

/// Sheet frames prefix1.png ... prefixN.png with linear sampling.
std::vector<SpriteFrame*> smoothSheetFrames(const std::string& prefix, int count) {
    std::vector<SpriteFrame*> frames = numberedFrames(prefix, count, false, false);
    for (SpriteFrame* frame : frames)
        if (frame->getTexture()) frame->getTexture()->setAntiAliasTexParameters();
    return frames;
}

// ---- [continuations] ---------------------------------------------------------------------------------

void blinkAfterFrames(GlobalSceanView& runner, const ValueMap& anim, Node* layer) {
    // Step 0: the blink map always names its picture, so the step never picks one.
    runner.playFrameBlink(anim, layer, {}, 0);
}

/// The background screenshot (layer child 1990) shows the bundle picture "background" for good.
void changeBackground(GlobalSceanView& /*runner*/, const ValueMap& anim, Node* layer) {
    auto* background = dynamic_cast<Sprite*>(layer->getChildByTag(kBackgroundTag));
    if (!background) {
        engine::log::warning("animation: no background picture to change on this layer");
        return;
    }
    auto* cache = engine::TextureCache::getInstance();
    engine::Texture2D* picture = cache->addImage(mapString(anim, "background"));
    if (!picture) return;  // the cache has named the missing picture; the old one stays
    // The old screenshot is not shown again; keeping it cached would only hold memory.
    engine::Texture2D* old = background->getTexture();
    if (old && old != picture) cache->removeTexture(old);
    background->setTexture(picture);
}

/// Shows picture `index` of the running framePng family on `image`; its texture rectangle stays.
void showPngFrame(GlobalSceanView& runner, Sprite* image, int index) {
    runner.pngFrameIndex = index;
    engine::Texture2D* picture =
        engine::TextureCache::getInstance()->addImage(numberedImage(runner.pngFramePrefix, index));
    if (picture && image) image->setTexture(picture);
}

void nextPngFrameWrapping(GlobalSceanView& runner, const ValueMap& /*anim*/, Node* image) {
    const int index = runner.pngFrameIndex < runner.pngFrameCount ? runner.pngFrameIndex + 1 : 1;
    showPngFrame(runner, dynamic_cast<Sprite*>(image), index);
}

void nextPngFrameStopping(GlobalSceanView& runner, const ValueMap& /*anim*/, Node* image) {
    const int index = std::min(runner.pngFrameIndex + 1, runner.pngFrameCount);
    showPngFrame(runner, dynamic_cast<Sprite*>(image), std::max(index, 1));
}

void previousPngFrame(GlobalSceanView& runner, const ValueMap& /*anim*/, Node* image) {
    const int index = runner.pngFrameIndex < 3 ? 1 : runner.pngFrameIndex - 1;
    showPngFrame(runner, dynamic_cast<Sprite*>(image), index);
}

// ---- [frame] ---------------------------------------------------------------------------------------------

float frameDelay(const ValueMap& anim) {
    if (mapBool(anim, "isCursor")) return kCursorFrameDelay;
    const float duration = mapFloat(anim, "duration");
    return duration != 0 ? duration : kDefaultFrameDelay;
}

/// The map of the blink that follows a typed sequence: its picture, once a second, for ever.
ValueMap endingBlinkMap(ValueMap anim) {
    anim["imgPrefix"] = mapString(anim, "blinkPrefix");
    anim["duration"] = kEndingBlinkLength;
    anim["repeatTime"] = 0;
    return anim;
}

/// The actions after the last loop of a sequence played a fixed number of times; none when the
/// sprite simply stays on its last frame.
std::vector<Action*> frameEnding(GlobalSceanView& runner, const ValueMap& anim, Node* layer) {
    if (mapBool(anim, "showWhenDone")) {
        if (mapString(anim, "blinkPrefix").empty()) return {};
        return {runner.continuation(blinkAfterFrames, endingBlinkMap(anim), layer)};
    }
    if (mapBool(anim, "changeBg")) return {engine::Hide::create(), runner.continuation(changeBackground, anim, layer)};
    return {engine::Hide::create()};
}

}  // namespace

void GlobalSceanView::playFrame(const ValueMap& anim, Node* layer, Vec2 /*slideLocation*/, int /*step*/) {
    Sprite* image = Sprite::create();
    placeAtOrigin(image, kSequenceTag);
    const std::vector<SpriteFrame*> frames = numberedFrames(mapString(anim, "imgPrefix"), mapInt(anim, "imgCount"),
                                                            mapBool(anim, "shouldReverse"), mapBool(anim, "isPNG"));
    // NOTE: a negative count loops for ever like 0: there is no sensible finite reading of it.
    const int repeatTime = mapInt(anim, "repeatTime");
    if (repeatTime <= 0) {
        image->runAction(engine::RepeatForever::create(engine::Animate::create(
            engine::Animation::create(frames, frameDelay(anim), 1))));
    } else {
        std::vector<Action*> actions = frameEnding(*this, anim, layer);
        actions.insert(actions.begin(), engine::Animate::create(engine::Animation::create(
                                            frames, frameDelay(anim), timesOf(repeatTime))));
        image->runAction(actions.size() == 1 ? actions.front() : engine::Sequence::create(actions));
    }
    layer->addChild(image);
}

// ---- [frameAppend] ---------------------------------------------------------------------------------------

void GlobalSceanView::playFrameAppend(const ValueMap& anim, Node* layer, Vec2 /*slideLocation*/, int /*step*/) {
    const std::string prefix = mapString(anim, "imgPrefix");
    for (int i = 0, count = mapInt(anim, "imgCount"); i < count; ++i) {
        Sprite* image = spriteFromFrame(numberedImage(prefix, i + 1));
        if (!image) continue;
        placeAtOrigin(image, kSequenceTag + i);
        useLinearSampling(image);
        image->setOpacity(0);
        const float appearsAt = kAppendInterval * static_cast<float>(i);
        image->runAction(
            engine::Sequence::create({engine::DelayTime::create(appearsAt), engine::FadeIn::create(kAppendFadeIn)}));
        layer->addChild(image);
    }
}

// ---- [frameBlink] ----------------------------------------------------------------------------------------

void GlobalSceanView::playFrameBlink(const ValueMap& anim, Node* layer, Vec2 /*slideLocation*/, int step) {
    std::string name = mapString(anim, "imgPrefix");
    if (name.empty()) name = cursorFrameOfStep(step);
    Sprite* image = spriteFromFrame(name);
    if (!image) return;
    image->setAnchorPoint({0, 0});
    image->setPosition(Global::scalePoint(mapPoint(anim, "position")));
    image->setTag(kBlinkTag);
    Global::applyScale(image);
    const float duration = mapFloat(anim, "duration");
    const int times = mapInt(anim, "repeatTime");
    if (times < 1) {
        image->runAction(engine::Blink::create(duration * kEndlessBlinks, kEndlessBlinks));
    } else {
        Action* blinks = engine::Blink::create(duration * static_cast<float>(times), timesOf(times));
        image->runAction(mapBool(anim, "hideWhenDone") ? engine::Sequence::create({blinks, engine::Hide::create()})
                                                       : blinks);
    }
    layer->addChild(image);
}

// ---- [framePng, framePng2] ------------------------------------------------------------------------------

void GlobalSceanView::playFramePng(const ValueMap& anim, Node* layer, Vec2 /*slideLocation*/, int /*step*/) {
    pngFramePrefix = mapString(anim, "imgPrefix");
    pngFrameCount = mapInt(anim, "imgCount");
    pngFrameIndex = 1;
    // The sound belongs to the step, with or without its pictures.
    const std::string music = mapString(anim, "music");
    Sprite* image = spriteFromFile(numberedImage(pngFramePrefix, pngFrameIndex));
    if (image) {
        placeAtOrigin(image, kSequenceTag);
        useNearestSampling(image);
        Action* step = continuation(nextPngFrameWrapping, anim, image);
        if (mapInt(anim, "onlyOnce") != 0) {
            image->runAction(engine::Repeat::create(
                engine::Sequence::create({step, engine::DelayTime::create(kOnceFrameDelay)}), timesOf(pngFrameCount)));
        } else {
            const float delay = mapFloat(anim, "delayTime");
            image->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {step, engine::DelayTime::create(delay != 0 ? delay : kDefaultFrameDelay)})));
        }
        layer->addChild(image);
    }
    if (!music.empty()) Global::playEffect(music);
}

void GlobalSceanView::playFramePng2(const ValueMap& anim, Node* layer, Vec2 /*slideLocation*/, int /*step*/) {
    const bool backward = mapBool(anim, "shouldReverse");
    pngFramePrefix = mapString(anim, "imgPrefix");
    pngFrameCount = mapInt(anim, "imgCount");
    pngFrameIndex = backward ? pngFrameCount : 1;
    // Only the first picture comes from the lesson's media folder; the steps read the bundle.
    Sprite* image = spriteFromLessonMedia(numberedImage(pngFramePrefix, pngFrameIndex));
    if (!image) return;
    image->setAnchorPoint({0, 0});
    image->setPosition(Global::scalePoint(mapPoint(anim, "position")));
    image->setTag(kSequenceTag);
    useNearestSampling(image);
    Global::applyScale(image);
    Action* step = continuation(backward ? previousPngFrame : nextPngFrameStopping, anim, image);
    image->runAction(engine::Sequence::create(
        {engine::Repeat::create(engine::Sequence::create({step, engine::DelayTime::create(mapFloat(anim, "duration"))}),
                                timesOf(pngFrameCount)),
         engine::Hide::create()}));
    layer->addChild(image);
}

// ---- [m1l8_ani1] -------------------------------------------------------------------------------------------

void GlobalSceanView::playM1l8Ani1(const ValueMap& /*anim*/, Node* layer, Vec2 /*slideLocation*/, int /*step*/) {
    if (Sprite* bar = spriteFromFrame(kBarFirstFrame)) {
        auto* filling = engine::Animation::create(smoothSheetFrames(kBarFramePrefix, kBarFrameCount), kBarFrameDelay);
        bar->setAnchorPoint({0, 0});
        bar->setPosition(0, 0);
        bar->setTag(kSequenceTag);
        useLinearSampling(bar);
        Global::applyScale(bar);
        bar->runAction(engine::Repeat::create(engine::Animate::create(filling), 1));
        layer->addChild(bar);
    }
    if (Sprite* cursor = spriteFromFrame(kBarCursorFrame)) {
        auto* pointing = engine::Animation::create(
            numberedFrames(kBarCursorFramePrefix, kBarCursorFrameCount, false, false), kBarFrameDelay);
        cursor->setAnchorPoint({0, 0});
        cursor->setPosition(kBarCursorPosition);
        cursor->setTag(kBarCursorTag);
        useLinearSampling(cursor);
        Global::applyScale(cursor);
        cursor->runAction(engine::RepeatForever::create(engine::Animate::create(pointing)));
        layer->addChild(cursor);
    }
}

// ---- [progressBar] -----------------------------------------------------------------------------------------

void GlobalSceanView::playProgressBar(const ValueMap& anim, Node* layer, Vec2 /*slideLocation*/, int /*step*/) {
    Sprite* picture = spriteFromFrame(mapString(anim, "barName"));
    if (!picture) return;
    auto* bar = engine::ProgressTimer::create(picture);
    bar->setAnchorPoint({0, 0});
    bar->setType(engine::ProgressTimer::Type::Bar);
    // Grows from the left edge, horizontally only.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(Global::scalePoint(mapPoint(anim, "barPosition")));
    bar->runAction(engine::ProgressTo::create(static_cast<float>(mapInt(anim, "barTime")), kFullPercent));
    Global::applyScale(bar);
    bar->setTag(kProgressBarTag);
    layer->addChild(bar);
}

// ---- [kind table] ------------------------------------------------------------------------------------------

namespace {

const GlobalSceanView::Kind kKinds[] = {
    {"frame", &GlobalSceanView::playFrame},
    {"frameAppend", &GlobalSceanView::playFrameAppend},
    {"frameBlink", &GlobalSceanView::playFrameBlink},
    {"framePng", &GlobalSceanView::playFramePng},
    {"framePng2", &GlobalSceanView::playFramePng2},
    {"m1l8_ani1", &GlobalSceanView::playM1l8Ani1},
    {"progressBar", &GlobalSceanView::playProgressBar},
};

}  // namespace

const GlobalSceanView::KindTable GlobalSceanView::kFrameKinds{kKinds, std::size(kKinds)};

}  // namespace animation
