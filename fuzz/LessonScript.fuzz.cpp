// The lesson script loader: a script's lists into steps, and every entry of every step read
// the way the player and the animation runner read it.

#include "FuzzSupport.h"
#include "animation/AnimationMap.h"
#include "lesson/LessonScript.h"
#include "state/CourseLimits.h"

namespace {

// Step counts the course configures are small; a larger one only reads more empty entries.
constexpr int kConfiguredSteps = 64;

void readAnimationMap(const engine::ValueMap& map) {
    for (const auto& [key, value] : map) {
        (void)animation::mapInt(map, key);
        (void)animation::mapFloat(map, key);
        (void)animation::mapBool(map, key);
        (void)animation::mapPoint(map, key);
        (void)animation::mapList(map, key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const engine::ValueMap root = fuzz::plistMapOf(data, size);
    for (const bool english : {false, true}) {
        const auto script = lesson::LessonScript::fromValueMap(root, "fuzz.plist", english, kConfiguredSteps);
        fuzz::require(script.stepCount >= 1 && script.stepCount <= kConfiguredSteps, "a playable step count");
        (void)script.needsAnimationSheets();
        for (int step = 0; step <= script.stepCount + 1; ++step) {
            for (const engine::Value& target : script.locationOf(step)) (void)engine::pointFromString(target.asString());
            (void)script.widthOf(step);
            (void)script.audioOf(step);
            fuzz::require(script.tipOf(step).size() <= state::limits::kSubtitleBytes, "a subtitle keeps to its limit");
            fuzz::require(animation::mapInt(script.animationOf(step), "imgCount") <= state::limits::kFramesPerAnimation,
                          "an animation's picture count keeps to its limit");
            readAnimationMap(script.animationOf(step));
            readAnimationMap(script.combineOf(step));
        }
    }
    return 0;
}
