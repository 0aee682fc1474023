#include "lesson/LessonScript.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "animation/AnimationMap.h"
#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/LimitReport.h"
#include "state/CourseLimits.h"

namespace lesson {

namespace {

const engine::Value* entry(const engine::ValueVector& list, int step) {
    if (step < 1 || step > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(step - 1)];
}

engine::ValueVector listOf(const engine::ValueMap& root, const std::string& key) {
    return animation::mapList(root, key);
}

int listSize(const engine::ValueVector& list) { return static_cast<int>(list.size()); }

// The keys of an animation that count its pictures: the frame kinds, slide shows, the build
// kinds and the drag kinds.
constexpr const char* kPictureCountKeys[] = {"imgCount", "aniCount", "imageCount", "frameCount"};
// The keys of an animation that scale its picture.
constexpr const char* kScaleKeys[] = {"scaleFrom", "scaleTo"};

/// Holds what the steps ask for to the course limits: a subtitle is laid out, drawn and spoken
/// whole, and a frame animation makes a sprite or an action for each of its pictures.
/// True when `value` under `key` names a resource file: a picture, a sound or a sheet, or the
/// prefix of numbered pictures. Points, kinds and colours are not names.
bool namesAFile(const std::string& key, const std::string& value) {
    static constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg", ".mp3", ".wav", ".plist", ".ccz"};
    if (key.ends_with("Prefix") || key == "prefixName") return true;
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                       [&value](std::string_view extension) { return value.ends_with(extension); });
}

/// Blanks the names of an animation or a step's pictures that lie outside the resources (an
/// absolute path, a climb out with ".."), with one warning for the lesson.
void keepNamesInside(engine::ValueVector& maps, const std::string& file) {
    int outside = 0;
    std::string first;
    for (engine::Value& entry : maps) {
        if (entry.type() != engine::Value::Type::Map) continue;
        for (auto& [key, value] : entry.makeMap()) {
            if (value.type() != engine::Value::Type::String || !namesAFile(key, value.asString()) ||
                engine::FileUtils::staysInside(value.asString()))
                continue;
            if (outside++ == 0) first = value.asString();
            value = engine::Value(std::string());
        }
    }
    if (outside > 0)
        engine::log::warning(file + ": \"" + first + "\"" + (outside > 1 ? " and " + std::to_string(outside - 1) + " more" : "") +
                             " lie outside the resources; left out");
}

void holdToLimits(LessonScript& script, engine::LimitReport& report) {
    for (engine::Value& tip : script.tips)
        if (tip.type() == engine::Value::Type::String && tip.asString().size() > state::limits::kSubtitleBytes)
            tip = engine::Value(report.cut(tip.asString(), state::limits::kSubtitleBytes, "a subtitle"));
    for (engine::Value& anim : script.animations) {
        if (anim.type() != engine::Value::Type::Map) continue;
        engine::ValueMap& map = anim.makeMap();
        for (const char* key : kPictureCountKeys) {
            const int count = map.count(key) ? animation::mapInt(map, key) : 0;
            if (count > state::limits::kFramesPerAnimation)
                map[key] = engine::Value(
                    report.atMost(count, state::limits::kFramesPerAnimation, "a \"" + std::string(key) + "\""));
        }
        for (const char* key : kScaleKeys) {
            const float scale = map.count(key) ? animation::mapFloat(map, key) : 0.0f;
            if (std::fabs(scale) > state::limits::kAnimationScale)
                map[key] = engine::Value(
                    static_cast<double>(report.within(scale, state::limits::kAnimationScale, "a \"" + std::string(key) + "\"")));
        }
    }
}

}  // namespace

LessonScript LessonScript::load(int chapter, int lesson, bool english, int configuredSteps) {
    const std::string file = "data_m" + std::to_string(chapter) + "l" + std::to_string(lesson) + ".plist";
    const engine::ValueMap root = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    if (root.empty()) engine::log::warning("lesson script " + file + " is missing or empty");
    return fromValueMap(root, file, english, configuredSteps);
}

LessonScript LessonScript::fromValueMap(const engine::ValueMap& root, const std::string& file, bool english,
                                        int configuredSteps) {
    LessonScript script;
    script.locations = listOf(root, "location");
    script.widths = listOf(root, "width");
    script.audios = listOf(root, "audio");
    script.tips = listOf(root, english ? "tip-en" : "tip");
    script.animations = listOf(root, "animation");
    script.combines = listOf(root, "hasCombine");
    engine::LimitReport report(file);
    holdToLimits(script, report);
    keepNamesInside(script.animations, file);
    keepNamesInside(script.combines, file);
    script.stepCount = playableSteps(script, configuredSteps);
    // Everything that shows or speaks a subtitle indexes this list by step.
    if (listSize(script.tips) < script.stepCount) script.tips.resize(static_cast<std::size_t>(script.stepCount), engine::Value("0"));
    if (script.stepCount != configuredSteps)
        engine::log::warning(file + ": the course gives " + std::to_string(configuredSteps) +
                             " steps but the script holds " + std::to_string(script.stepCount) +
                             " complete ones; the lesson ends after those");
    return script;
}

int LessonScript::playableSteps(const LessonScript& script, int configuredSteps) {
    // Gesture steps need every list; the closing screen needs only its pictures. Subtitles are
    // left out: a script without subtitles in the interface language plays without them.
    const int gestureSteps = std::min({listSize(script.locations), listSize(script.widths),
                                       listSize(script.audios), listSize(script.animations)});
    const int steps = std::min({configuredSteps, gestureSteps + 1, listSize(script.combines)});
    return std::max(steps, 1);
}

bool LessonScript::needsAnimationSheets() const {
    return std::any_of(animations.begin(), animations.end(), [](const engine::Value& v) {
        if (v.type() != engine::Value::Type::Map) return false;
        const engine::ValueMap& map = v.asValueMap();
        return animation::mapInt(map, "count") > 0 && !animation::mapBool(map, "isPng");
    });
}

engine::ValueVector LessonScript::locationOf(int step) const {
    const engine::Value* v = entry(locations, step);
    return v && v->type() == engine::Value::Type::Vector ? v->asValueVector() : engine::ValueVector{};
}

int LessonScript::widthOf(int step) const {
    const engine::Value* v = entry(widths, step);
    return v ? v->asInt() : 0;
}

int LessonScript::audioOf(int step) const {
    const engine::Value* v = entry(audios, step);
    return v ? v->asInt() : 0;
}

std::string LessonScript::tipOf(int step) const {
    const engine::Value* v = entry(tips, step);
    return v ? v->asString() : "0";
}

engine::ValueMap LessonScript::animationOf(int step) const {
    const engine::Value* v = entry(animations, step);
    return v && v->type() == engine::Value::Type::Map ? v->asValueMap() : engine::ValueMap{};
}

engine::ValueMap LessonScript::combineOf(int step) const {
    const engine::Value* v = entry(combines, step);
    return v && v->type() == engine::Value::Type::Map ? v->asValueMap() : engine::ValueMap{};
}

}  // namespace lesson
