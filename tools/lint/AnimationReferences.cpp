/*
 * Turns one animation map into the pictures and sounds it makes the program look up. `routinesOf`
 * first lists the routines that run, following `followUps()` until no new one appears.
 * `referencesOf` then applies each matching rule of `imageRules()`, picks the rule's source,
 * expands its names through `namesOf`, and drops repeats of the same source and name. The step
 * context supplies only the names that depend on chapter, lesson or step.
 */
#include "AnimationReferences.h"

#include <algorithm>
#include <set>
#include <utility>

#include "AnimationMap.h"

namespace lint {

namespace {

// A count far above any real family means a typing slip; the names stop there instead of
// filling the report.
constexpr int kMostPictures = 100;

// For example, ("bar", 3) gives "bar3.png".
std::string numbered(const std::string& prefix, int number) { return prefix + std::to_string(number) + ".png"; }

// Numbers run from 1 up to the count, capped at `kMostPictures`. A count of 0 or less, or an empty
// prefix, gives no names, and a count of 250 gives 100 names.
std::vector<std::string> familyOf(const std::string& prefix, int count) {
    std::vector<std::string> names;
    if (prefix.empty()) return names;
    for (int n = 1; n <= std::min(count, kMostPictures); ++n) names.push_back(numbered(prefix, n));
    return names;
}

// A reversed run starts on the last picture, any other run on picture 1.
int pngStepsStart(const engine::ValueMap& map, int count) { return boolOf(map, "shouldReverse") ? count : 1; }

// framePng2 steps once per picture: forward up to the last, backward down to the first.
std::vector<int> pngStepNumbers(const engine::ValueMap& map, int count) {
    std::vector<int> numbers;
    const bool backward = boolOf(map, "shouldReverse");
    int index = pngStepsStart(map, count);
    for (int i = 0; i < std::min(count, kMostPictures); ++i) {
        // Traced for count 4, forward from 1: 2, 3, 4, 4. Backward from 4: 3, 2, 1, 1. The `index
        // < 3` branch keeps the index from going below 1, and `min` keeps it from going above the
        // count.
        index = backward ? (index < 3 ? 1 : index - 1) : std::min(index + 1, count);
        numbers.push_back(index);
    }
    return numbers;
}

// The key a rule's names come from: its own, or its fallback when its own is empty.
std::string keyOf(const ImageRule& rule, const engine::ValueMap& map) {
    // The fallback applies only when the rule has both keys and the primary key reads as an empty
    // string. For example, drag frames use "imgPrefix" when "imgPrefix2" is empty.
    const std::string key(rule.key);
    if (!key.empty() && stringOf(map, key).empty() && !rule.orKey.empty()) return std::string(rule.orKey);
    return key;
}

std::vector<std::string> listOf(const engine::ValueMap& map, const std::string& key) {
    std::vector<std::string> names;
    // Empty entries are skipped, so a list holding only blanks yields no names.
    for (const engine::Value& item : engine::valueAt(map, key).asValueVector())
        if (!item.asString().empty()) names.push_back(item.asString());
    return names;
}

std::vector<std::string> pngStepsOf(const engine::ValueMap& map, const std::string& prefix, int count) {
    std::vector<std::string> names;
    if (prefix.empty()) return names;
    for (int number : pngStepNumbers(map, count)) names.push_back(numbered(prefix, number));
    return names;
}

std::vector<std::string> firstOfPngSteps(const engine::ValueMap& map, const std::string& prefix, int count) {
    // A count below 1 means framePng2 has no picture to start on.
    if (prefix.empty() || count < 1) return {};
    return {numbered(prefix, pngStepsStart(map, count))};
}

std::string previousScreenshot(const StepContext& context) {
    // Uses step − 1 with no lower bound, so step 1 of chapter 2, lesson 5 gives
    // "menu2lesson5_0.png".
    return "menu" + std::to_string(context.chapter) + "lesson" + std::to_string(context.lesson) + "_" +
           std::to_string(context.step - 1) + ".png";
}

std::vector<std::string> namesOf(const ImageRule& rule, const engine::ValueMap& map, const StepContext& context) {
    const std::string key = keyOf(rule, map);
    const std::string value = key.empty() ? std::string() : stringOf(map, key);
    const std::string fixed(rule.fixed);
    // Read only when the rule names a count key. Rules without one pass 0, which leaves
    // count-based names empty.
    const int count = rule.countKey.empty() ? 0 : intOf(map, std::string(rule.countKey));
    switch (rule.names) {
        case Names::Key: return value.empty() ? std::vector<std::string>{} : std::vector<std::string>{value};
        // Always yields exactly one name, because the fixed name stands in for an empty value.
        case Names::KeyOrFixed: return {value.empty() ? fixed : value};
        case Names::KeyOrStepCursor: return {value.empty() ? "cursor_" + std::to_string(context.step) + ".png" : value};
        case Names::Fixed: return {fixed};
        case Names::List: return listOf(map, key);
        case Names::Family: return familyOf(value, count);
        case Names::FixedFamily: return familyOf(fixed, rule.fixedCount);
        case Names::FirstOfPngSteps: return firstOfPngSteps(map, value, count);
        case Names::PngSteps: return pngStepsOf(map, value, count);
        case Names::PreviousScreenshot: return {previousScreenshot(context)};
    }
    return {};
}

std::string originOf(const ImageRule& rule, const engine::ValueMap& map) {
    const std::string key = keyOf(rule, map);
    // Names the key actually used, the fallback when it applied, for example `drag frames
    // "imgPrefix"`.
    return std::string(rule.routine) + (key.empty() ? std::string() : " \"" + key + "\"");
}

}  // namespace

std::vector<std::string> routinesOf(const engine::ValueMap& map) {
    std::vector<std::string> routines;
    // The kind runs as a routine only when the map plays and the kind is one of the runner's, so
    // drag kinds and unknown kinds add nothing here.
    if (playsAnimation(map) && isRunnerKind(kindOf(map))) routines.push_back(kindOf(map));
    routines.emplace_back(kPlayerRoutine);
    if (isDragFrameStep(map)) routines.emplace_back(kDragFramesRoutine);
    if (isSlideShow(map)) routines.emplace_back(kSlideShowRoutine);
    // Follow-ups run with the same map; a routine runs at most once.
    for (std::size_t i = 0; i < routines.size(); ++i)
        for (const FollowUp& followUp : followUps()) {
            if (followUp.routine != routines[i] || !followUp.when(map)) continue;
            std::string next(followUp.next);
            if (!followUp.numberKey.empty()) next += std::to_string(intOf(map, std::string(followUp.numberKey)));
            // Skipping names already listed keeps each routine once and ends the walk even if
            // follow-ups formed a cycle.
            if (std::find(routines.begin(), routines.end(), next) == routines.end()) routines.push_back(next);
        }
    return routines;
}

std::vector<Reference> referencesOf(const engine::ValueMap& map, const StepContext& context) {
    std::vector<Reference> references;
    std::set<std::pair<Source, std::string>> seen;
    for (const std::string& routine : routinesOf(map))
        for (const ImageRule& rule : imageRules()) {
            // A rule with no condition applies on every map of its routine.
            if (rule.routine != routine || (rule.when && !rule.when(map))) continue;
            // Without a switch test the rule's own source is used.
            const Source source = rule.isOther && rule.isOther(map) ? rule.other : rule.source;
            for (std::string& name : namesOf(rule, map, context))
                if (seen.insert({source, name}).second)
                    references.push_back({source, std::move(name), originOf(rule, map)});
        }
    return references;
}

}  // namespace lint
