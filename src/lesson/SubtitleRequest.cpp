#include "lesson/SubtitleRequest.h"

#include <algorithm>
#include <optional>

#include "animation/AnimationMap.h"
#include "engine/sprites/SpriteSheetStrings.h"
#include "lesson/KeyCaps.h"
#include "lesson/PlayerNodes.h"
#include "state/Global.h"

namespace lesson {

namespace {

/// Wide tap targets get a bar marker instead of a star.
constexpr int kWideTarget = 21;
/// Design point the bubble of a key step points at: just above the key caps.
constexpr engine::Vec2 kKeyTipPhone{780, 180};
constexpr engine::Vec2 kKeyTipTablet{780, 200};
/// Design x of a subtitle step's bubble on narrow screens, and its share of wider ones.
constexpr float kSubtitleStepX = 440;
constexpr float kSubtitleStepXWide = 450;
constexpr float kDesignWidth = 1334;

engine::Rect centredOn(engine::Vec2 centre, engine::Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

/// The part of a star marker the bubble must leave in sight: its middle. The bubble's pointed
/// corner may touch the star's points and glow; that is how it shows what it speaks of.
constexpr float kStarCore = 0.5f;

engine::Rect starAt(engine::Vec2 centre, const MarkerSizes& markers) {
    return centredOn(centre, {markers.star.width * kStarCore, markers.star.height * kStarCore});
}

engine::Vec2 screenPoint(const LessonLayout& layout, const std::string& pointString) {
    const engine::Vec2 p = engine::pointFromString(pointString);
    return {p.x * layout.sx, p.y * layout.sy};
}

/// The stars of a tap or a path and, between each two stars, the stretch the finger travels.
std::vector<engine::Rect> pathRects(const LessonLayout& layout, const MarkerSizes& markers,
                                    const std::vector<std::string>& points) {
    std::vector<engine::Rect> rects;
    engine::Rect previous;
    for (std::size_t i = 0; i < std::min<std::size_t>(points.size(), tag::kStarCount); ++i) {
        const engine::Rect star = starAt(screenPoint(layout, points[i]), markers);
        if (i > 0) rects.push_back(engine::unionOf(previous, star));
        rects.push_back(star);
        previous = star;
    }
    return rects;
}

std::vector<std::string> stringsOf(const engine::ValueVector& list) {
    std::vector<std::string> out;
    for (const engine::Value& v : list) out.push_back(v.asString());
    return out;
}

std::vector<engine::Rect> keyCapRects(const LessonLayout& layout, const MarkerSizes& markers, std::size_t count) {
    std::vector<engine::Rect> rects;
    for (std::size_t i = 0; i < std::min<std::size_t>(count, tag::kKeyCount); ++i)
        rects.push_back(centredOn(keyCapCentre(layout, static_cast<int>(i)), markers.keyCap));
    return rects;
}

engine::Rect barRect(const LessonScript& script, int step, const LessonLayout& layout, const MarkerSizes& markers,
                     engine::Vec2 centre) {
    const float designHeight = targetBarHeight(script.animationOf(step));
    const float height = designHeight > 0 ? designHeight * layout.sy : markers.bar.height;
    return centredOn(centre, {static_cast<float>(script.widthOf(step)) * layout.sx, height});
}

/// What the subtitle talks about, as the author named it ("keepClear": design rectangles).
std::vector<engine::Rect> explainedRects(const engine::ValueMap& anim, const LessonLayout& layout) {
    std::vector<engine::Rect> rects;
    for (const engine::Value& text : animation::mapList(anim, "keepClear")) {
        const std::optional<engine::Rect> r = engine::parseRect(text.asString());
        if (r) rects.push_back({r->minX() * layout.sx, r->minY() * layout.sy, r->size.width * layout.sx, r->size.height * layout.sy});
    }
    return rects;
}

}  // namespace

float targetBarHeight(const engine::ValueMap& animation) { return animation::mapFloat(animation, "targetHeight"); }

engine::Vec2 keyCapCentre(const LessonLayout& layout, int index) {
    return {layout.sx * (780 + layout.keySpacing * static_cast<float>(index)), 150 * layout.sy};
}

SubtitleRequest subtitleRequestFor(const LessonScript& script, int step, const LessonLayout& layout,
                                   const MarkerSizes& markers) {
    const state::Global& global = state::Global::getInstance();
    const engine::ValueVector list = script.locationOf(step);
    const std::vector<std::string> strings = stringsOf(list);
    const std::string s0 = strings.empty() ? std::string() : strings.front();
    const engine::ValueMap anim = script.animationOf(step);
    const bool subtitleStep = animation::mapBool(anim, "isTip");

    SubtitleRequest request;
    request.text = script.tipOf(step);
    request.placement = animation::mapInt(anim, "tipPosType");
    request.withButton = subtitleStep ? 1 : 0;
    const float W = layout.screen.width;

    if (s0 == "double" || s0 == "long") {
        request.anchor = screenPoint(layout, strings.size() > 1 ? strings[1] : std::string());
        request.keepClear.push_back(starAt(request.anchor, markers));
    } else if (global.isKeyName(s0)) {
        const std::vector<std::string> caps(strings.begin(), strings.begin() + std::min<std::size_t>(strings.size(), tag::kKeyCount));
        request.text = withChordShown(request.text, chordInWords(caps));
        const engine::Vec2 at = W < 2048 ? kKeyTipPhone : kKeyTipTablet;
        request.anchor = {at.x * layout.sx, at.y * layout.sy};
        request.preferAbove = 1;
        request.keepClear = keyCapRects(layout, markers, caps.size());
    } else if (subtitleStep) {
        // The bubble itself is the button; the point is what the subtitle talks about.
        const engine::Vec2 explained = screenPoint(layout, s0);
        request.anchor = {W <= kDesignWidth ? kSubtitleStepX : kSubtitleStepXWide * W / kDesignWidth, explained.y};
        request.placement = 4;
        request.keepClear.push_back(starAt(explained, markers));
    } else {
        request.anchor = screenPoint(layout, s0);
        if (list.size() == 1 && script.widthOf(step) >= kWideTarget)
            request.keepClear.push_back(barRect(script, step, layout, markers, request.anchor));
        else
            request.keepClear = pathRects(layout, markers, strings);
    }
    for (const engine::Rect& explained : explainedRects(anim, layout)) request.keepClear.push_back(explained);
    return request;
}

}  // namespace lesson
