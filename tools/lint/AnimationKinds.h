#pragma once
// What the animation kinds read from a step's animation map, as data: for each routine that
// can run for a step, every key that names a picture or a sound and where the program looks
// that name up, and the routines that a routine goes on to run.

#include <span>
#include <string_view>

#include "engine/base/Value.h"

namespace lint {

/// Where a name is looked up.
enum class Source {
    Frame,  // a frame of the sprite-frame cache: the player's sheets and the lesson's sheets
    File,   // a picture found by the file search
    Media,  // a picture of the lesson's media folder
    Sound,  // a sound found by the file search
};

/// How a rule takes its names from the map.
enum class Names {
    Key,                 // the string under `key`; nothing when it is empty
    KeyOrFixed,          // the string under `key`, or `fixed` when that is empty
    KeyOrStepCursor,     // the string under `key`, or "cursor_<step>.png" when that is empty
    Fixed,               // `fixed` itself
    List,                // every string of the list under `key`
    Family,              // prefix under `key` (or `orKey` when empty), count under `countKey`:
                         // prefix1.png … prefixN.png
    FixedFamily,         // prefix `fixed`, count `fixedCount`
    FirstOfPngSteps,     // the picture framePng2 starts on: prefix of `key`, number 1, or the
                         // count under `countKey` when "shouldReverse"
    PngSteps,            // the pictures framePng2 steps to afterwards
    PreviousScreenshot,  // the screenshot of the step before: "menu<M>lesson<L>_<step-1>.png"
};

using MapTest = bool (*)(const engine::ValueMap&);

/// One key (or fixed name) of a routine that names pictures or sounds.
struct ImageRule {
    std::string_view routine;
    Names names = Names::Key;
    std::string_view key{};
    std::string_view orKey{};
    std::string_view countKey{};
    std::string_view fixed{};
    int fixedCount = 0;
    Source source = Source::Frame;
    MapTest isOther = nullptr;  // when it holds, the names are looked up in `other` instead
    Source other = Source::Frame;
    MapTest when = nullptr;     // the rule applies only when it holds
};

/// A routine that runs another one with the same map.
struct FollowUp {
    std::string_view routine;
    MapTest when;
    std::string_view next;
    std::string_view numberKey{};  // when set, its integer value is appended to `next`
};

/// Routines besides the kinds: keys the player itself reads on every step (the drag image and
/// its mask), the frame-by-frame pictures of a drag, and the slide show after a step.
inline constexpr std::string_view kPlayerRoutine = "player";
inline constexpr std::string_view kDragFramesRoutine = "drag frames";
inline constexpr std::string_view kSlideShowRoutine = "slide show";

std::span<const ImageRule> imageRules();
std::span<const FollowUp> followUps();

/// One of the kinds the runner plays.
bool isRunnerKind(std::string_view kind);
/// One of the kinds the player and the drag feedback handle instead of the runner.
bool isDragKind(std::string_view kind);

/// Keys whose value is a point string, and keys whose value is a list of them.
std::span<const std::string_view> pointKeys();
std::span<const std::string_view> pointListKeys();

}  // namespace lint
