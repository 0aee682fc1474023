// GlobalSceanView: movement, fade, mask and sound kinds. One or a few sprite-frame images are
// moved, faded, turned or scaled by engine actions; a mask is simply a second image added after
// the moving one, so it covers it where they overlap.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "animation/AnimationMap.h"
#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/Blink.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Visibility.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"
#include "state/Global.h"

namespace animation {

namespace {

// Tags let later code find these sprites on the layer; numbered images count up from kImageTag, so
// numberedTag(2) gives 10003.
constexpr int kMaskTag = 10000;
constexpr int kImageTag = 10001;
constexpr int kSecondImageTag = 10002;

// Anchors are fractions of the sprite's size: (0, 0) puts the given position at the lower-left
// corner, and (0.5, 0.5) puts it at the centre, which is what a turn needs to spin in place.
constexpr engine::Vec2 kCornerAnchor{0, 0};
constexpr engine::Vec2 kCentreAnchor{0.5f, 0.5f};

constexpr float kRotateTime = 2.0f;
constexpr float kRotateEaseRate = 3.0f;
constexpr float kFadeTime = 0.5f;
constexpr float kFadeSlideEaseRate = 3.0f;
constexpr float kFadeInOutLead = 0.1f;
constexpr float kFadeInOutFade = 0.3f;
constexpr float kFadeInOutHold = 3.0f;
constexpr float kMaskSlideTime = 0.8f;
constexpr float kMaskRiseEaseRate = 5.0f;
constexpr float kMoveAndScaleDefaultTime = 0.5f;
constexpr float kSpecialFollowUpDelay = 2.0f;
// Blink's time and count are equal, so the cursor blinks once a second, for 2000 seconds.
constexpr float kCursorBlinkTime = 2000.0f;
constexpr unsigned kCursorBlinks = 2000;
constexpr float kSequenceMoveTime = 1.0f;
constexpr float kSequenceFadeTime = 0.3f;
constexpr float kSpinLead = 0.5f;
// A steady turn of 360 degrees a second for as long as any lesson step lasts.
constexpr float kSpinTime = 500.0f;
constexpr float kSpinDegrees = 180000.0f;
constexpr float kOneSequenceLead = 0.5f;
constexpr float kOneSequenceLeg = 1.0f;

constexpr const char* kCodeCursorFrame = "guangbiao.png";

/// The fixed slide that follows a special moveAndScale: "ani.png" sliding down from (0, 80)
/// under "mask.png".
const engine::ValueMap kSpecialFollowUp{
    {"image", "ani.png"}, {"move_from", "{0,80}"},    {"move_to", "{0,0}"},
    {"mask", "mask.png"}, {"mask_location", "{0,0}"},
};

// kUnchanged leaves whatever sampling the sprite was created with; the other two call the matching
// helper in sample().
enum class Sampling { kUnchanged, kNearest, kLinear };

/// How a kind's sprite is set up before its action runs.
struct Look {
    // The defaults give a corner-anchored sprite at the screen origin, tagged kImageTag, sampled
    // as created and scaled to the device.
    int tag = kImageTag;
    engine::Vec2 anchor = kCornerAnchor;
    engine::Vec2 position = {};  ///< screen units
    Sampling sampling = Sampling::kUnchanged;
    bool scaled = true;  ///< scaled to the device, so that a design-sized image fits
};

void sample(engine::Sprite* sprite, Sampling sampling) {
    if (sampling == Sampling::kNearest) useNearestSampling(sprite);
    if (sampling == Sampling::kLinear) useLinearSampling(sprite);
}

// Returns nullptr for a missing sprite, so callers can pass spriteFromFrame's result straight in.
// The position is already in screen units, so only the sprite's size is scaled here, not its
// place.
engine::Sprite* dressed(engine::Sprite* sprite, const Look& look) {
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(look.anchor);
    sprite->setPosition(look.position);
    sprite->setTag(look.tag);
    sample(sprite, look.sampling);
    if (look.scaled) state::Global::applyScale(sprite);
    return sprite;
}

/// A sprite of frame `name` set up as `look`; nullptr (with a warning) when there is no such frame.
engine::Sprite* frameSprite(const std::string& name, const Look& look) { return dressed(spriteFromFrame(name), look); }

/// Starts `action` on `sprite` (when both exist) and adds the sprite to the layer.
void addRunning(engine::Node* layer, engine::Sprite* sprite, engine::Action* action) {
    // With no sprite the action is never started or attached to anything.
    if (!sprite) return;
    // The action is started before the sprite joins the layer.
    if (action) sprite->runAction(action);
    layer->addChild(sprite);
}

// Map points are in design units; scalePoint turns them into screen units, the units every sprite
// position in this file uses.
engine::Vec2 screenPoint(const engine::ValueMap& anim, const std::string& key) {
    return state::Global::scalePoint(mapPoint(anim, key));
}

/// A point key counts as given when it holds any text at all.
bool hasPoint(const engine::ValueMap& anim, const std::string& key) { return !mapString(anim, key).empty(); }

/// Entry `index` of a list of point strings, in screen units; nothing (with a warning) when the
/// list is too short.
std::optional<engine::Vec2> screenPointAt(const engine::ValueVector& points, std::size_t index, const char* kind) {
    // The warning counts images from 1, so a missing third point reports image 3.
    if (index >= points.size()) {
        engine::log::warning(std::string(kind) + ": no point for image " + std::to_string(index + 1) +
                             "; that image is skipped");
        return std::nullopt;
    }
    return state::Global::scalePoint(engine::pointFromString(points[index].asString()));
}

// A numbered image's tag is kImageTag plus its index, e.g. index 0 gives kImageTag itself.
int numberedTag(std::size_t index) { return kImageTag + static_cast<int>(index); }

// Matches the signature continuation() takes, so a moveInMask can run at the end of an action
// sequence. The point and step it passes are ignored by playMoveInMask.
void runMoveInMask(GlobalSceanView& runner, const engine::ValueMap& anim, engine::Node* layer) {
    runner.playMoveInMask(anim, layer, {}, 0);
}

// Only a purely vertical slide upwards counts: (0,-80) to (0,0) is upward, but (0,80) to (0,0)
// slides down, and any sideways change makes it not upward.
bool isUpwardSlide(engine::Vec2 from, engine::Vec2 to) { return from.y < to.y && from.x == to.x; }

/// The slide of an image behind a mask: an upward slide hides the image when it arrives unless
/// "showAfterDone" is set; any other slide hides it only when "hideAfterDone" is set.
engine::ActionInterval* maskSlide(const engine::ValueMap& anim, engine::Vec2 from, engine::Vec2 to) {
    // The one MoveTo is wrapped in whichever ease and follow-up the case below picks; all cases
    // last kMaskSlideTime.
    auto* move = engine::MoveTo::create(kMaskSlideTime, to);
    if (isUpwardSlide(from, to)) {
        // A missing "showAfterDone" reads as below 1, so an upward slide hides the image by
        // default.
        if (mapInt(anim, "showAfterDone") < 1)
            return engine::Sequence::create({engine::EaseSineIn::create(move), engine::Hide::create()});
        return engine::EaseIn::create(move, kMaskRiseEaseRate);
    }
    if (mapInt(anim, "hideAfterDone") < 1) return engine::EaseSineOut::create(move);
    return engine::Sequence::create({engine::EaseSineOut::create(move), engine::Hide::create()});
}

/// An opacity from a map value, kept within 0 ... 255.
uint8_t opacityOf(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

// RotateTo turns the centred image to the absolute "angle" over two seconds, eased in and out. The
// trailing point and step are unused, as in the other kinds here.
void GlobalSceanView::playRotate(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    engine::Sprite* image = frameSprite(
        mapString(anim, "image"),
        {.anchor = kCentreAnchor, .position = screenPoint(anim, "position"), .sampling = Sampling::kNearest});
    auto* turn = engine::RotateTo::create(kRotateTime, mapFloat(anim, "angle"));
    addRunning(layer, image, engine::EaseInOut::create(turn, kRotateEaseRate));
}

void GlobalSceanView::playFadeIn(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    // The image stays at the origin unless "moveFrom" is given.
    engine::Sprite* image = frameSprite(mapString(anim, "image"), {.sampling = Sampling::kNearest});
    if (!image) return;
    // Opacity is set to 0 before the sprite is added, so it is not drawn at full opacity before
    // the fade begins.
    image->setOpacity(0);
    if (!hasPoint(anim, "moveFrom")) {
        addRunning(layer, image, engine::FadeIn::create(kFadeTime));
        return;
    }
    // The image starts at "moveFrom" and slides to the screen origin while it fades in. Both parts
    // share the time and ease rate, so they end together.
    image->setPosition(screenPoint(anim, "moveFrom"));
    addRunning(
        layer, image,
        engine::Spawn::create({engine::EaseOut::create(engine::MoveTo::create(kFadeTime, {0, 0}), kFadeSlideEaseRate),
                               engine::EaseOut::create(engine::FadeIn::create(kFadeTime), kFadeSlideEaseRate)}));
}

// The image starts at the origin. With "moveTo" it slides there while fading out, and both parts
// end together.
void GlobalSceanView::playFadeOut(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    engine::Sprite* image = frameSprite(mapString(anim, "image"), {.sampling = Sampling::kNearest});
    if (!hasPoint(anim, "moveTo")) {
        addRunning(layer, image, engine::FadeOut::create(kFadeTime));
        return;
    }
    auto* slide = engine::MoveTo::create(kFadeTime, screenPoint(anim, "moveTo"));
    addRunning(
        layer, image,
        engine::Spawn::create({engine::EaseOut::create(slide, kFadeSlideEaseRate),
                               engine::EaseOut::create(engine::FadeOut::create(kFadeTime), kFadeSlideEaseRate)}));
}

// Wait 0.1 s, fade in over 0.3 s, hold 3 s, then fade out over 0.3 s: 3.7 s in all. The sprite
// then stays on the layer, fully transparent.
void GlobalSceanView::playFadeInOut(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    engine::Sprite* image = frameSprite(mapString(anim, "image"), {.sampling = Sampling::kNearest});
    if (!image) return;
    image->setOpacity(0);
    addRunning(
        layer, image,
        engine::Sequence::create({engine::DelayTime::create(kFadeInOutLead), engine::FadeIn::create(kFadeInOutFade),
                                  engine::DelayTime::create(kFadeInOutHold), engine::FadeOut::create(kFadeInOutFade)}));
}

// The image and the mask both keep their corner anchors. The image is added first, so the mask,
// added after it, is drawn over it.
void GlobalSceanView::playMoveInMask(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    const engine::Vec2 from = screenPoint(anim, "move_from");
    const engine::Vec2 to = screenPoint(anim, "move_to");
    engine::Sprite* image = frameSprite(mapString(anim, "image"), {.position = from, .sampling = Sampling::kLinear});
    addRunning(layer, image, maskSlide(anim, from, to));

    const std::string maskName = mapString(anim, "mask");
    // "isMaskPng" chooses a standalone image file instead of a sprite-sheet frame for the mask.
    engine::Sprite* mask = mapBool(anim, "isMaskPng") ? spriteFromFile(maskName) : spriteFromFrame(maskName);
    // The mask gets no action: it stays still at "mask_location" while the image slides beneath
    // it.
    addRunning(
        layer,
        dressed(mask, {.tag = kMaskTag, .position = screenPoint(anim, "mask_location"), .sampling = Sampling::kLinear}),
        nullptr);
}

void GlobalSceanView::playMoveAndScale(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    const engine::Vec2 from = screenPoint(anim, "moveFrom");
    const engine::Vec2 to = screenPoint(anim, "moveTo");
    // A missing or zero "duration" gives 0.5 s.
    const float time = mapFloat(anim, "duration") == 0 ? kMoveAndScaleDefaultTime : mapFloat(anim, "duration");
    const float scaleTo = mapFloat(anim, "scaleTo");

    // Scaling is left off here because the start scale is chosen just below from "scaleFrom".
    engine::Sprite* image = frameSprite(mapString(anim, "image"),
                                        {.anchor = mapBool(anim, "isAnchorCenter") ? kCentreAnchor : kCornerAnchor,
                                         .position = from,
                                         .sampling = Sampling::kLinear,
                                         .scaled = false});
    if (image) {
        // Any start scale but 0 means "as the device shows a design-sized image".
        if (mapFloat(anim, "scaleFrom") == 0)
            image->setScale(0);
        else
            state::Global::applyScale(image);
    }
    // The image is added with no action; its action is started below, once any mask has been added
    // over it.
    addRunning(layer, image, nullptr);

    const std::string maskName = mapString(anim, "mask");
    // The mask is a frame sprite at "maskLocation" with the default look; an empty name adds no
    // mask.
    if (!maskName.empty())
        addRunning(layer, frameSprite(maskName, {.tag = kMaskTag, .position = screenPoint(anim, "maskLocation")}),
                   nullptr);

    if (!image) return;
    // The target scale is "scaleTo" times scaleX and scaleY.
    auto* grow = engine::ScaleTo::create(time, scaleTo * scaleX, scaleTo * scaleY);
    // With "hasFade" the image fades to "fadeTo" instead of moving, so it grows in place at
    // "moveFrom". For example, fadeTo 128 leaves it at about half opacity.
    engine::ActionInterval* change =
        mapBool(anim, "hasFade")
            ? engine::Spawn::create({engine::FadeTo::create(time, opacityOf(mapInt(anim, "fadeTo"))), grow})
            : engine::Spawn::create({engine::MoveTo::create(time, to), grow});

    // A special run ignores "delayTime". It plays the change, waits 2 s, then starts a moveInMask
    // on the same layer.
    if (mapBool(anim, "isSpecial")) {
        // The copy keeps every other key of this map, so flags such as "hideAfterDone" and
        // "isMaskPng" also govern the follow-up slide. Its slide, from (0,80) down to (0,0), is
        // not upward, so the follow-up image is hidden at the end only when "hideAfterDone" is
        // set.
        engine::ValueMap followUp = anim;
        for (const auto& [key, value] : kSpecialFollowUp) followUp[key] = value;
        image->runAction(engine::Sequence::create({change, engine::DelayTime::create(kSpecialFollowUpDelay),
                                                   continuation(runMoveInMask, std::move(followUp), layer)}));
        return;
    }
    const float delay = mapFloat(anim, "delayTime");
    // A zero or negative delay starts the change at once.
    image->runAction(delay > 0 ? engine::Sequence::create({engine::DelayTime::create(delay), change}) : change);
}

void GlobalSceanView::playAudio(const engine::ValueMap& anim, engine::Node*, engine::Vec2, int) {
    // Only "audioName" is read; the layer is untouched.
    state::Global::playEffect(mapString(anim, "audioName"));
}

void GlobalSceanView::playMusic(const engine::ValueMap& anim, engine::Node*, engine::Vec2, int) {
    state::Global::playBackgroundMusic(mapString(anim, "audioName"));
}

void GlobalSceanView::playCodeCursor(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    // The cursor keeps its own pixel size on every screen; only its place follows the device.
    engine::Sprite* cursor = frameSprite(
        kCodeCursorFrame, {.position = screenPoint(anim, "location"), .sampling = Sampling::kNearest, .scaled = false});
    addRunning(layer, cursor, engine::Blink::create(kCursorBlinkTime, kCursorBlinks));
}

void GlobalSceanView::playMoveSequence(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    const engine::ValueVector images = mapList(anim, "aniImages");
    const engine::ValueVector starts = mapList(anim, "aniFromLocations");
    const engine::ValueVector ends = mapList(anim, "aniToLocations");
    const float interval = mapFloat(anim, "aniInterval");
    // Image i waits interval × i, then slides for 1 s. With interval 0.2, the third image starts
    // at 0.4 s and arrives at 1.4 s.
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto from = screenPointAt(starts, i, "moveSequence");
        const auto to = screenPointAt(ends, i, "moveSequence");
        // A skipped image still uses up its index, so the images after it keep their tags and
        // delays.
        if (!from || !to) continue;
        engine::Sprite* image = frameSprite(images[i].asString(), {.tag = numberedTag(i), .position = *from});
        addRunning(
            layer, image,
            engine::Sequence::create({engine::DelayTime::create(interval * static_cast<float>(i)),
                                      engine::EaseSineOut::create(engine::MoveTo::create(kSequenceMoveTime, *to))}));
    }
}

void GlobalSceanView::playFadeInAndRotation(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    // The picture fades in from opacity 0 at the screen origin, while the spinner waits hidden.
    engine::Sprite* picture = frameSprite(mapString(anim, "fadeInImage"), {.sampling = Sampling::kNearest});
    if (picture) picture->setOpacity(0);
    addRunning(layer, picture, engine::FadeIn::create(kFadeTime));

    engine::Sprite* spinner =
        frameSprite(mapString(anim, "animationImage"), {.tag = kSecondImageTag,
                                                        .anchor = kCentreAnchor,
                                                        .position = screenPoint(anim, "animationPos"),
                                                        .sampling = Sampling::kNearest});
    // Hidden until its sequence reaches Show, 0.5 s in, so it never appears still before it starts
    // turning.
    if (spinner) spinner->setVisible(false);
    // NOTE: a turn *by* the whole angle: the engine's RotateTo takes the short way to the
    // equivalent angle, which for 180000 degrees is no turn at all.
    addRunning(layer, spinner,
               engine::Sequence::create({engine::DelayTime::create(kSpinLead), engine::Show::create(),
                                         engine::RotateBy::create(kSpinTime, kSpinDegrees)}));
}

void GlobalSceanView::playMoveInOneSequence(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    // The first leg is a 0.5 s pause; each point in "aniToLocations" then adds a 1 s move. Three
    // points take 3.5 s, and an empty list leaves only the pause.
    std::vector<engine::Action*> legs{engine::DelayTime::create(kOneSequenceLead)};
    for (const engine::Value& point : mapList(anim, "aniToLocations"))
        legs.push_back(engine::MoveTo::create(kOneSequenceLeg,
                                              state::Global::scalePoint(engine::pointFromString(point.asString()))));
    // The one image, named by "imgPrefix", starts at the screen origin with the default look and
    // visits the points in list order.
    addRunning(layer, frameSprite(mapString(anim, "imgPrefix"), {}), engine::Sequence::create(legs));

    const std::string maskName = mapString(anim, "maskImage");
    // Added after the moving image, the mask is drawn over it; an empty "maskImage" adds none.
    if (!maskName.empty()) addRunning(layer, frameSprite(maskName, {.tag = kSecondImageTag}), nullptr);
}

void GlobalSceanView::playFadeInSequence(const engine::ValueMap& anim, engine::Node* layer, engine::Vec2, int) {
    const engine::ValueVector images = mapList(anim, "aniImages");
    const bool slides = mapBool(anim, "hasMove");
    const engine::ValueVector starts = mapList(anim, "aniFromLocations");
    const engine::ValueVector ends = mapList(anim, "aniToLocations");
    const float interval = mapFloat(anim, "aniInterval");
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Without "hasMove", the point lists are not used: each image waits interval × i, then
        // fades from 0 to full opacity over 0.3 s.
        if (!slides) {
            engine::Sprite* image = frameSprite(images[i].asString(), {.tag = numberedTag(i)});
            if (image) image->setOpacity(0);
            addRunning(layer, image,
                       engine::Sequence::create(
                           {engine::DelayTime::create(interval * static_cast<float>(i)),
                            engine::EaseSineOut::create(engine::FadeTo::create(kSequenceFadeTime, 255))}));
            continue;
        }
        // Sliding images all start at once, at full opacity.
        const auto from = screenPointAt(starts, i, "fadeInSequence");
        const auto to = screenPointAt(ends, i, "fadeInSequence");
        // Without both of its points, a sliding image is skipped and not added at all.
        if (!from || !to) continue;
        engine::Sprite* image = frameSprite(images[i].asString(), {.tag = numberedTag(i), .position = *from});
        addRunning(layer, image, engine::EaseSineOut::create(engine::MoveTo::create(kSequenceMoveTime, *to)));
    }
}

namespace {

// Pairs each kind name an animation map can carry with the member that plays it. The names can
// differ from the members: "playBackgroundMusic" runs playMusic.
const GlobalSceanView::Kind kKinds[] = {
    {"rotate", &GlobalSceanView::playRotate},
    {"fadeIn", &GlobalSceanView::playFadeIn},
    {"fadeOut", &GlobalSceanView::playFadeOut},
    {"fadeInOut", &GlobalSceanView::playFadeInOut},
    {"moveInMask", &GlobalSceanView::playMoveInMask},
    {"moveAndScale", &GlobalSceanView::playMoveAndScale},
    {"playAudio", &GlobalSceanView::playAudio},
    {"playBackgroundMusic", &GlobalSceanView::playMusic},
    {"codeCursor", &GlobalSceanView::playCodeCursor},
    {"moveSequence", &GlobalSceanView::playMoveSequence},
    {"fadeInAndRotation", &GlobalSceanView::playFadeInAndRotation},
    {"moveInOneSequence", &GlobalSceanView::playMoveInOneSequence},
    {"fadeInSequence", &GlobalSceanView::playFadeInSequence},
};

}  // namespace

// The table holds the array and its entry count, which std::size gives as 13.
const GlobalSceanView::KindTable GlobalSceanView::kMotionKinds{kKinds, std::size(kKinds)};

}  // namespace animation
