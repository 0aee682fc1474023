// GlobalSceanView: drag feedback. While the learner's finger, or the demonstration cursor,
// drags along the path of stars, the drag sprite or the trace sprite follows: a picture
// sequence advances, the sprite moves inside limits, fades in or shrinks.

#include "animation/GlobalSceanView.h"
#include "animation/KindNodes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "animation/AnimationMap.h"
#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/input/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "state/Global.h"

namespace animation {

namespace {

// ---- node tags of the lesson player ------------------------------------------------------------
constexpr int kTraceSpriteTag = 2001;
constexpr int kCursorTag = 2002;
constexpr int kFirstStarTag = 2021;
constexpr int kSecondStarTag = 2022;
constexpr int kLastStarTag = 2030;

/// The scale-follow sprite shrinks to this part of its size at the second star.
constexpr float kSmallestScale = 0.7f;
constexpr uint8_t kOpaque = 255;

// ---- which feedback a step gets --------------------------------------------------------------

enum class Feedback { None, Frame, FreeInMask, FrameLimit, Free, FreeMask, Opacity, Scale };

struct KindFeedback {
    const char* kind;
    Feedback feedback;
};
constexpr KindFeedback kKindFeedback[] = {
    {"dragFrame", Feedback::Frame},           {"dragFreeInMask", Feedback::FreeInMask},
    {"dragFrameLimit", Feedback::FrameLimit}, {"dragFree", Feedback::Free},
    {"dragFreeMask", Feedback::FreeMask},     {"dragOpacity", Feedback::Opacity},
    {"dragScale", Feedback::Scale},
};

Feedback feedbackOf(const engine::ValueMap& anim) {
    const std::string kind = mapString(anim, "aniType");
    Feedback byKind = Feedback::None;
    for (const KindFeedback& row : kKindFeedback)
        if (kind == row.kind) byKind = row.feedback;
    // The two flags let a step of another kind borrow the drag frame or the free move.
    if (mapBool(anim, "hasDragFrame") || byKind == Feedback::Frame) return Feedback::Frame;
    if (mapBool(anim, "hasDragFree")) return Feedback::FreeInMask;
    return byKind;
}

/// How the move kinds follow the pointer.
enum class TouchClamp { Always, WhenMinXSet, NotMoved };

struct MoveRule {
    Feedback feedback;
    TouchClamp touchClamp;  ///< NotMoved: a finger does not move the sprite at all
    bool clampCursor;
    bool invertVertical;    ///< the sprite moves opposite to the finger vertically
    bool linearFiltering;
};
constexpr MoveRule kMoveRules[] = {
    {Feedback::FreeInMask, TouchClamp::Always, true, false, true},
    {Feedback::FrameLimit, TouchClamp::Always, false, true, false},
    {Feedback::Free, TouchClamp::WhenMinXSet, false, false, false},
    {Feedback::FreeMask, TouchClamp::NotMoved, false, false, false},
};

const MoveRule* moveRuleOf(Feedback feedback) {
    for (const MoveRule& rule : kMoveRules)
        if (rule.feedback == feedback) return &rule;
    return nullptr;
}

// ---- what the drag looks like now ----------------------------------------------------------------


/// Everything one update reads.
struct DragInput {
    const engine::ValueMap& anim;
    engine::Node* layer;
    engine::Sprite* dragSprite;
    engine::Vec2 pointer;       ///< the finger or the cursor, in layer coordinates
    bool byTouch;
    engine::Vec2 touchDelta;    ///< design units; zero for the cursor
    engine::Vec2 playerScale;   ///< never zero
    int pointCount;
    state::DesignScale scale;
};

bool starShown(engine::Node* layer, int tag) {
    const engine::Node* star = layer->getChildByTag(tag);
    return star && star->isVisible();
}

/// A star the player never created counts as not reached.
bool starReached(engine::Node* layer, int tag) {
    const engine::Node* star = layer->getChildByTag(tag);
    return star && !star->isVisible();
}

engine::Vec2 starPosition(engine::Node* layer, int tag) {
    const engine::Node* star = layer->getChildByTag(tag);
    return star ? star->getPosition() : engine::Vec2{};
}

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Distances of the pointer from the first and the second star.
struct PathDistances {
    float fromFirst;
    float fromSecond;

    /// 0 at the first star, 1 at the second (and when both stars coincide).
    float progress() const {
        const float sum = fromFirst + fromSecond;
        return sum > 0 ? std::min(fromFirst / sum, 1.0f) : 1.0f;
    }
    /// 1 at the first star, 0 at the second.
    float remaining() const {
        const float sum = fromFirst + fromSecond;
        return sum > 0 ? std::min(fromSecond / sum, 1.0f) : 0.0f;
    }
};

PathDistances distancesOf(const DragInput& in) {
    return {distance(in.pointer, starPosition(in.layer, kFirstStarTag)),
            distance(in.pointer, starPosition(in.layer, kSecondStarTag))};
}

engine::Vec2 playerScaleOf(const engine::Node* player) {
    const auto orOne = [](float s) { return s == 0 ? 1.0f : s; };
    return player ? engine::Vec2{orOne(player->getScaleX()), orOne(player->getScaleY())} : engine::Vec2{1, 1};
}

void setLinearFiltering(engine::Sprite* sprite, bool linear) {
    linear ? useLinearSampling(sprite) : useNearestSampling(sprite);
}

void showOpaque(engine::Sprite* sprite) {
    sprite->setVisible(true);
    sprite->setOpacity(kOpaque);
}

// ---- drag frame ------------------------------------------------------------------------------

int hiddenStarCount(engine::Node* layer, int frameCount) {
    // Tags past the last star belong to other markers (key caps from 2041 on).
    const int lastTag = std::min(kFirstStarTag + frameCount - 1, kLastStarTag);
    int hidden = 0;
    for (int tag = kFirstStarTag; tag <= lastTag; ++tag)
        if (starReached(layer, tag)) ++hidden;
    return hidden;
}

/// The 1-based picture of the sequence that the pointer has earned.
int earnedPicture(const DragInput& in) {
    const int frameCount = mapInt(in.anim, "frameCount");
    if (!starShown(in.layer, kSecondStarTag)) return frameCount;
    if (in.pointCount == 2) {
        // Two points: the sequence plays along the straight line between them.
        const int k = static_cast<int>(distancesOf(in).progress() * static_cast<float>(frameCount));
        return k < frameCount ? k + 1 : frameCount;
    }
    // A longer path: one picture per star reached.
    return std::min(frameCount, hiddenStarCount(in.layer, frameCount));
}

bool showFramePicture(const DragInput& in, const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        engine::log::warningOnce("drag frame: sprite frame \"" + name + "\" not found");
        return false;
    }
    if (frame->getTexture()) frame->getTexture()->setAliasTexParameters();
    engine::Sprite* sprite = in.dragSprite;
    sprite->setSpriteFrame(frame);
    showOpaque(sprite);
    sprite->setPosition(0, 0);
    if (!in.byTouch) sprite->setAnchorPoint({0, 0});
    setLinearFiltering(sprite, in.byTouch);
    state::Global::applyScale(sprite);
    return true;
}

bool showFullScreenPicture(const DragInput& in, const std::string& name) {
    auto* trace = dynamic_cast<engine::Sprite*>(in.layer->getChildByTag(kTraceSpriteTag));
    if (!trace) {
        engine::log::warningOnce("drag frame: the layer has no trace sprite (tag 2001) to show full-screen pictures on");
        return false;
    }
    if (!engine::FileUtils::getInstance()->isFileExist(name)) {
        engine::log::warningOnce("drag frame: picture \"" + name + "\" not found");
        return false;
    }
    auto* cache = engine::TextureCache::getInstance();
    // Full-screen pictures are large: the previous one leaves memory before the next loads.
    if (trace->getTexture()) cache->removeTexture(trace->getTexture());
    trace->setTexture(nullptr);
    engine::Texture2D* texture = cache->addImage(name);
    if (!texture) return false;  // the cache has said why
    trace->setTexture(texture);
    trace->setTextureRect(kDesignArea);
    trace->setVisible(true);
    texture->setAntiAliasTexParameters();
    trace->setOpacity(kOpaque);
    state::Global::applyScale(trace);
    return true;
}

void advanceDragFrame(const DragInput& in, int& lastDragFrame) {
    const int picture = earnedPicture(in);
    // Reloading the picture already shown would cost a texture load on every move.
    if (picture < 1 || picture == lastDragFrame) return;
    const std::string prefix2 = mapString(in.anim, "imgPrefix2");
    const std::string name = numberedImage(prefix2.empty() ? mapString(in.anim, "imgPrefix") : prefix2, picture);
    const bool shown = mapBool(in.anim, "isPng") ? showFullScreenPicture(in, name) : showFramePicture(in, name);
    if (shown) lastDragFrame = picture;
}

// ---- moves -----------------------------------------------------------------------------------

struct Limits {
    float minX, maxX, minY, maxY;
};

Limits limitsOf(const DragInput& in) {
    const auto bound = [&](const char* key, float factor) {
        return static_cast<float>(static_cast<int>(static_cast<float>(mapInt(in.anim, key)) * factor));
    };
    return {bound("minX", in.scale.sx), bound("maxX", in.scale.sx), bound("minY", in.scale.sy),
            bound("maxY", in.scale.sy)};
}

/// Lower bound first, then the upper one: crossed limits leave the upper one.
engine::Vec2 clamped(engine::Vec2 p, const Limits& limits) {
    return {std::min(std::max(p.x, limits.minX), limits.maxX), std::min(std::max(p.y, limits.minY), limits.maxY)};
}

engine::Vec2 touchFollowingPosition(const DragInput& in, const MoveRule& rule) {
    const engine::Vec2 step{in.touchDelta.x / in.playerScale.x, in.touchDelta.y / in.playerScale.y};
    const engine::Vec2 from = in.dragSprite->getPosition();
    return {from.x + step.x, rule.invertVertical ? from.y - step.y : from.y + step.y};
}

/// The cursor carries the sprite from its start as far as the cursor has come from the first star.
/// Both are in the layer's units: the start is a design point, scaled like the stars.
engine::Vec2 cursorFollowingPosition(const DragInput& in) {
    const engine::Vec2 start = mapPoint(in.anim, "dragStartLocation");
    const engine::Vec2 scaledStart{start.x * in.scale.sx, start.y * in.scale.sy};
    return scaledStart + (in.pointer - starPosition(in.layer, kFirstStarTag));
}

bool clampsNow(const DragInput& in, const MoveRule& rule, const Limits& limits) {
    if (!in.byTouch) return rule.clampCursor;
    // A zero lower x limit turns every limit off.
    return rule.touchClamp == TouchClamp::Always || (rule.touchClamp == TouchClamp::WhenMinXSet && limits.minX != 0);
}

void moveDragSprite(const DragInput& in, const MoveRule& rule) {
    if (in.byTouch && rule.touchClamp == TouchClamp::NotMoved) return;
    const Limits limits = limitsOf(in);
    engine::Vec2 position = in.byTouch ? touchFollowingPosition(in, rule) : cursorFollowingPosition(in);
    if (clampsNow(in, rule, limits)) position = clamped(position, limits);
    showOpaque(in.dragSprite);
    in.dragSprite->setPosition(position);
    setLinearFiltering(in.dragSprite, rule.linearFiltering);
}

// ---- opacity and scale ---------------------------------------------------------------------------

/// Transparent at the first star, opaque at the second.
void followWithOpacity(const DragInput& in) {
    uint8_t opacity = kOpaque;
    if (starShown(in.layer, kSecondStarTag))
        opacity = static_cast<uint8_t>(std::min(255, static_cast<int>(distancesOf(in).progress() * 255)));
    in.dragSprite->setOpacity(opacity);
}

/// Full size at the first star, `kSmallestScale` at the second.
void followWithScale(const DragInput& in) {
    float factor = kSmallestScale;
    if (starShown(in.layer, kSecondStarTag)) factor += (1 - kSmallestScale) * distancesOf(in).remaining();
    in.dragSprite->setScale(factor * in.scale.sx, factor * in.scale.sy);
}

// ---- one update --------------------------------------------------------------------------------

void follow(const DragInput& in, int& lastDragFrame) {
    // Nothing follows before the pointer has reached the first star.
    if (!starReached(in.layer, kFirstStarTag)) return;
    const Feedback feedback = feedbackOf(in.anim);
    if (feedback == Feedback::None) return;
    // Only the full-screen pictures of a drag frame do without the drag sprite.
    const bool needsDragSprite = feedback != Feedback::Frame || !mapBool(in.anim, "isPng");
    if (needsDragSprite && !in.dragSprite) {
        engine::log::warningOnce("drag feedback: no drag sprite to move");
        return;
    }
    if (feedback == Feedback::Frame)
        advanceDragFrame(in, lastDragFrame);
    else if (feedback == Feedback::Opacity)
        followWithOpacity(in);
    else if (feedback == Feedback::Scale)
        followWithScale(in);
    else if (const MoveRule* rule = moveRuleOf(feedback))
        moveDragSprite(in, *rule);
}

}  // namespace

void GlobalSceanView::dragFollowTouch(const engine::ValueMap& anim, engine::Node* player, engine::Node* layer,
                                      engine::Sprite* dragSprite, engine::Sprite* /*maskSprite*/,
                                      engine::Touch* touch, int pointCount, engine::Vec2 location) {
    if (!layer) return;
    const engine::Vec2 delta = touch ? touch->getDelta() : engine::Vec2{};
    const DragInput in{anim, layer, dragSprite, location, true, delta, playerScaleOf(player), pointCount,
                       state::Global::getScale()};
    follow(in, lastDragFrame);
}

void GlobalSceanView::dragFollowCursor(const engine::ValueMap& anim, engine::Node* player, engine::Node* layer,
                                       engine::Sprite* dragSprite, engine::Sprite* /*maskSprite*/, int pointCount) {
    if (!layer) return;
    const engine::Node* cursor = layer->getChildByTag(kCursorTag);
    if (!cursor) {
        engine::log::warningOnce("drag feedback: the layer has no demonstration cursor (tag 2002)");
        return;
    }
    const DragInput in{anim, layer, dragSprite, cursor->getPosition(), false, {}, playerScaleOf(player), pointCount,
                       state::Global::getScale()};
    follow(in, lastDragFrame);
}

}  // namespace animation
