/*
 * Describes, as constant tables, which picture and sound names each animation routine reads from a
 * step's map, which source each name is looked up in, and which routines a routine goes on to run.
 * AnimationReferences walks these tables: it matches `ImageRule::routine` and `FollowUp::routine`
 * against the routine names it collects, so every routine string here must match a kind name, a
 * `k…Routine` constant or a built follow-up name exactly. The small predicates serve as the
 * `MapTest` pointers in the tables, and the runner and drag kind lists decide which kinds count as
 * routines at all.
 */
#include "AnimationKinds.h"

#include <algorithm>
#include <array>

#include "AnimationMap.h"

namespace lint {

namespace {

// A key name as a template argument, so that a flag test is a plain function for the tables.
template <std::size_t N>
struct KeyName {
    // Holds the literal with its terminating null (N counts it), so `text` is a C string that
    // converts to the `std::string` key that `boolOf` takes.
    char text[N]{};
    // Implicit on purpose: `isSet<"isPNG">` deduces N from the literal and builds a `KeyName` as
    // the template argument, so each key gets its own function, usable as a `MapTest` pointer.
    constexpr KeyName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT: literals convert
};

// True when the key reads as set under the lenient flag rules of `boolOf`, so a missing key gives
// false.
template <KeyName key>
bool isSet(const engine::ValueMap& map) {
    return boolOf(map, key.text);
}

// The negation of `isSet`, so a missing key gives true.
template <KeyName key>
bool isUnset(const engine::ValueMap& map) {
    return !boolOf(map, key.text);
}

// The background becomes "moniqiBackScreen" when the simulator appears, and after a build-only
// run that names a success picture of its own.
bool backgroundBecomesMoniqiScreen(const engine::ValueMap& map) {
    // True for every run that is not build-only; for a build-only run it depends on how the string
    // under "buildImage" reads as a flag.
    return !boolOf(map, "isOnlyBuild") || boolOf(map, "buildImage");
}

// Guards the moniqi follow-up: only a full run whose "afterLauch" flag is set goes on to one of
// the numbered "moniqi launch " routines.
bool launchesApp(const engine::ValueMap& map) { return !boolOf(map, "isOnlyBuild") && boolOf(map, "afterLauch"); }

// The slide show passes "isPNG" on as a string and reads it back as a flag, so a missing
// value (the empty string) means picture files.
bool slideShowPicturesAreFiles(const engine::ValueMap& map) { return engine::Value(stringOf(map, "isPNG")).asBool(); }

// Compares the whole kind name exactly, so the player's "imgPrefix" rule applies to "dragOpacity"
// steps only, not to other drag kinds.
bool isDragOpacity(const engine::ValueMap& map) { return kindOf(map) == "dragOpacity"; }

// After a simulated run, a picture family plays unless it is a drag frame family kept for
// the drag (no repetition asked for).
bool successAnimates(const engine::ValueMap& map) {
    // Example: imgPrefix "star", repeatTime 0, hasDragFrame set gives false, since the family is
    // kept for the drag; with repeatTime 2, or with hasDragFrame unset, it gives true. An empty
    // prefix always gives false.
    return !stringOf(map, "imgPrefix").empty() && !(intOf(map, "repeatTime") < 1 && boolOf(map, "hasDragFrame"));
}
// Together with the next test this splits `successAnimates` by the "isPng" flag, so at most one of
// "frame" and "framePng2" follows a success routine.
bool successShowsFrames(const engine::ValueMap& map) { return successAnimates(map) && !boolOf(map, "isPng"); }
bool successShowsPngSteps(const engine::ValueMap& map) { return successAnimates(map) && boolOf(map, "isPng"); }

using enum Source;
using enum Names;

// Designated initializers must follow the member order of `ImageRule`, and omitted members keep
// their defaults: `Key` names, `Frame` source, no source switch and no condition. `referencesOf`
// visits these rules in table order for each routine and keeps the first rule that yields a given
// source and name, so order decides which origin a shared name is reported under.
constexpr ImageRule kImageRules[] = {
    // Frame sequences.
    {.routine = "frame", .names = Family, .key = "imgPrefix", .countKey = "imgCount", .isOther = isSet<"isPNG">,
     .other = File},
    {.routine = "frame", .key = "blinkPrefix", .when = isSet<"showWhenDone">},
    {.routine = "frame", .key = "background", .source = File, .when = isSet<"changeBg">},
    {.routine = "frameAppend", .names = Family, .key = "imgPrefix", .countKey = "imgCount"},
    {.routine = "frameBlink", .names = KeyOrStepCursor, .key = "imgPrefix"},
    {.routine = "framePng", .names = Family, .key = "imgPrefix", .countKey = "imgCount", .source = File},
    {.routine = "framePng", .key = "music", .source = Sound},
    {.routine = "framePng2", .names = FirstOfPngSteps, .key = "imgPrefix", .countKey = "imgCount", .source = Media},
    {.routine = "framePng2", .names = PngSteps, .key = "imgPrefix", .countKey = "imgCount", .source = File},
    {.routine = "m1l8_ani1", .names = FixedFamily, .fixed = "progressBar", .fixedCount = 13},
    {.routine = "m1l8_ani1", .names = Fixed, .fixed = "cursor.png"},
    {.routine = "m1l8_ani1", .names = FixedFamily, .fixed = "ani_m1l9_a", .fixedCount = 2},
    {.routine = "progressBar", .key = "barName"},
    // Movement, fades, masks and sounds.
    {.routine = "rotate", .key = "image"},
    {.routine = "fadeIn", .key = "image"},
    {.routine = "fadeOut", .key = "image"},
    {.routine = "fadeInOut", .key = "image"},
    {.routine = "moveInMask", .key = "image"},
    {.routine = "moveInMask", .key = "mask", .isOther = isSet<"isMaskPng">, .other = File},
    {.routine = "moveAndScale", .key = "image"},
    {.routine = "moveAndScale", .key = "mask"},
    {.routine = "moveAndScale", .names = Fixed, .fixed = "ani.png", .when = isSet<"isSpecial">},
    {.routine = "moveAndScale", .names = Fixed, .fixed = "mask.png", .isOther = isSet<"isMaskPng">, .other = File,
     .when = isSet<"isSpecial">},
    {.routine = "playAudio", .key = "audioName", .source = Sound},
    {.routine = "playBackgroundMusic", .key = "audioName", .source = Sound},
    {.routine = "codeCursor", .names = Fixed, .fixed = "guangbiao.png"},
    {.routine = "moveSequence", .names = List, .key = "aniImages"},
    {.routine = "fadeInAndRotation", .key = "fadeInImage"},
    {.routine = "fadeInAndRotation", .key = "animationImage"},
    {.routine = "moveInOneSequence", .key = "imgPrefix"},
    {.routine = "moveInOneSequence", .key = "maskImage"},
    {.routine = "fadeInSequence", .names = List, .key = "aniImages"},
    // Simulated builds and the simulator.
    {.routine = "moniqi", .names = KeyOrFixed, .key = "moniqiBar", .fixed = "moniqiBar.png"},
    {.routine = "moniqi", .names = KeyOrFixed, .key = "buildImage", .fixed = "runSuccess.png",
     .when = isSet<"isOnlyBuild">},
    {.routine = "moniqi", .key = "moniqiBackScreen", .source = File, .when = backgroundBecomesMoniqiScreen},
    {.routine = "moniqi", .key = "moniqi", .when = isUnset<"isOnlyBuild">},
    {.routine = "moniqi", .key = "moniqiScreen", .when = isUnset<"isOnlyBuild">},
    {.routine = "moniqi launch 1", .key = "animationImage"},
    {.routine = "moniqi launch 1", .names = Fixed, .fixed = "menu8lesson19_moniqiBg2.png", .source = File,
     .when = isSet<"specialForM8l19">},
    {.routine = "moniqi launch 2", .key = "animationImage"},
    {.routine = "moniqi launch 2", .key = "mask"},
    {.routine = "moniqi launch 3", .key = "animationImage"},
    {.routine = "moniqi launch 3", .key = "mask"},
    {.routine = "moniqi launch 4", .names = Family, .key = "imagePrefix", .countKey = "imageCount",
     .isOther = isSet<"isPng">, .other = File},
    {.routine = "moniqi launch 5", .key = "audioName", .source = Sound},
    {.routine = "moniqi launch 6", .key = "audioName", .source = Sound},
    {.routine = "moniqi launch 7", .key = "delayChangeBackground", .isOther = isSet<"isPng">, .other = Media},
    {.routine = "moniqi launch 8", .key = "animationImage"},
    {.routine = "moniqi launch 9", .names = Fixed, .fixed = "ani.png"},
    {.routine = "moniqi launch 9", .names = Fixed, .fixed = "mask.png", .isOther = isSet<"isMaskPng">, .other = File},
    {.routine = "moniqi launch 10", .names = Fixed, .fixed = "movingStar.png"},
    {.routine = "moniqi launch 11", .key = "animationImage"},
    {.routine = "resumeCanvas", .key = "resumingImage"},
    {.routine = "resumeCanvas", .names = Fixed, .fixed = "loadingCircle.png", .source = File,
     .when = isSet<"shouldShowLoading">},
    {.routine = "resumeCanvas", .names = Fixed, .fixed = "runSuccess.png", .source = File},
    {.routine = "resumeLivePreview", .key = "resumingImage"},
    {.routine = "resumeLivePreview", .names = Fixed, .fixed = "loadingCircle2.png", .source = File,
     .when = isSet<"shouldShowLoading">},
    {.routine = "runAndStop", .key = "frame", .source = File},
    // Slide bars.
    {.routine = "slideAndCursor", .names = KeyOrStepCursor, .key = "cursorImage"},
    {.routine = "slideAndCursor", .names = PreviousScreenshot, .source = Media, .when = isSet<"shouldShowPreBg">},
    // Drags, which the player and the drag feedback handle.
    {.routine = kPlayerRoutine, .key = "dragImage"},
    {.routine = kPlayerRoutine, .key = "dragMask", .isOther = isSet<"isMaskPng">, .other = File},
    {.routine = kPlayerRoutine, .key = "imgPrefix", .when = isDragOpacity},
    {.routine = kDragFramesRoutine, .names = Family, .key = "imgPrefix2", .orKey = "imgPrefix",
     .countKey = "frameCount", .isOther = isSet<"isPng">, .other = File},
    // The slide show after a step.
    {.routine = kSlideShowRoutine, .names = Family, .key = "prefixName", .countKey = "aniCount",
     .isOther = slideShowPicturesAreFiles, .other = File},
};

// Positional fields: routine, condition, next routine, optional number key. For moniqi, an
// "animationType" of 3 makes "moniqi launch 3". A number with no rules below yields a routine that
// names nothing.
constexpr FollowUp kFollowUps[] = {
    {"moniqi", launchesApp, "moniqi launch ", "animationType"},
    {"slideAndCursor", isSet<"hasFadeIn">, "fadeIn"},
    {"resumeCanvas", successShowsFrames, "frame"},
    {"resumeCanvas", successShowsPngSteps, "framePng2"},
    {"resumeLivePreview", successShowsFrames, "frame"},
    {"resumeLivePreview", successShowsPngSteps, "framePng2"},
    {"runAndStop", successShowsFrames, "frame"},
    {"runAndStop", successShowsPngSteps, "framePng2"},
};

// The declared size must equal the number of names. A shorter list would leave empty string_views
// at the end, and `isRunnerKind("")` would then match them.
constexpr std::array<std::string_view, 25> kRunnerKinds{
    "frame",        "frameAppend",       "frameBlink",     "framePng",          "framePng2",
    "rotate",       "fadeIn",            "fadeOut",        "fadeInOut",         "moveInMask",
    "moveAndScale", "playAudio",         "playBackgroundMusic", "codeCursor",   "moniqi",
    "slideAndCursor", "resumeCanvas",    "resumeLivePreview", "runAndStop",     "moveSequence",
    "fadeInAndRotation", "moveInOneSequence", "fadeInSequence", "m1l8_ani1",    "progressBar"};

// Kinds that `isRunnerKind` rejects, so a map of one of these kinds gets no kind routine in
// `routinesOf`.
constexpr std::array<std::string_view, 7> kDragKinds{"dragFrame", "dragFreeInMask", "dragFrameLimit", "dragFree",
                                                     "dragFreeMask", "dragOpacity", "dragScale"};

// Exact, case-sensitive key names. The size must match the count, as with the kind lists.
constexpr std::array<std::string_view, 19> kPointKeys{
    "position",     "location",      "move_from",     "move_to",         "mask_location",
    "moveFrom",     "moveTo",        "maskLocation",  "animationPos",    "appLocationFrom",
    "appLocationTo", "imageLocation", "imagePosition", "barPosition",    "fromLocation",
    "dragStartLocation", "dragMaskPosition", "anchorPoint", "slideLocation"};

constexpr std::array<std::string_view, 2> kPointListKeys{"aniFromLocations", "aniToLocations"};

// A linear search comparing whole strings exactly, which is enough for lists this short.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Views into constant storage with static lifetime, so callers may keep the spans for as long as
// they like.
std::span<const ImageRule> imageRules() { return kImageRules; }
std::span<const FollowUp> followUps() { return kFollowUps; }
// Exact match against the runner's list; an unknown or empty kind gives false.
bool isRunnerKind(std::string_view kind) { return contains(kRunnerKinds, kind); }
bool isDragKind(std::string_view kind) { return contains(kDragKinds, kind); }
std::span<const std::string_view> pointKeys() { return kPointKeys; }
std::span<const std::string_view> pointListKeys() { return kPointListKeys; }

}  // namespace lint
