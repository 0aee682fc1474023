// Global: text helpers for lesson scripts, subtitles and animation maps.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "state/Format.h"
#include "state/Global.h"

namespace state {

namespace {

// Drawn keys that are not named "key_…".
constexpr std::array<std::string_view, 19> kKeyWords{
    "ctrl",      "alt",       "shift",     "delete",  "enter",    "space",     "fenhao",
    "backspace", "leftarrow", "rightarrow", "downarrow", "douhao", "jianhao",  "jiahao",
    "zero",      "command",   "zuokuohao", "youkuohao", "syh",
};

// Pairs an exact location word with the gesture kind it stands for.
struct GestureWord {
    std::string_view word;
    int kind;
};

// A location that is none of these and no point names the keys to press.
constexpr std::array kGestureWords{
    GestureWord{"long", kGestureLongPress},
    GestureWord{"double", kGestureDoubleTap},
};

// Only a single letter from a to z counts; upper-case letters and digits do not.
bool isSingleLowerCaseLetter(const std::string& name) { return name.size() == 1 && name[0] >= 'a' && name[0] <= 'z'; }

int gestureKindOfLocation(const std::string& location) {
    // rfind at position 0 tests whether the location starts with '{'.
    if (location.rfind('{', 0) == 0) return kGestureTap;  // a point to tap
    const auto word = std::find_if(kGestureWords.begin(), kGestureWords.end(),
                                   [&](const GestureWord& row) { return row.word == location; });
    // Words match exactly and case-sensitively; any other text, such as "ctrl", is taken as keys.
    return word != kGestureWords.end() ? word->kind : kGestureKeys;
}

/// Share of a bar that stays when it shrinks: "5" means 50 %, "0.5" too.
float keptFraction(const std::string& piece) {
    // Text that does not start with a number parses as 0, so the whole bar counts as shrinking.
    const float value = std::strtof(piece.c_str(), nullptr);
    // Values of 1 or more are read as tenths: "5" gives 0.5, "10" gives 1.0 and "1" gives 0.1.
    return value >= 1 ? value / 10 : value;
}

}  // namespace

// Runs of delimiters, and delimiters at either end, give no empty pieces: ",a,,b," split on ","
// adds "a" and "b". Pieces are appended without clearing out, and the returned count is out's full
// size, entries it already held included.
int Global::split(const std::string& text, const std::string& delimiters, std::vector<std::string>& out) {
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
    }
    return static_cast<int>(out.size());
}

bool Global::isKeyName(const std::string& name) const {
    std::vector<std::string> pieces;
    // "key_enter" splits with "key" as its first piece; "keyboard" stays one piece and does not
    // match.
    if (split(name, "_", pieces) > 0 && pieces.front() == "key") return true;
    return isSingleLowerCaseLetter(name) ||
           std::find(kKeyWords.begin(), kKeyWords.end(), name) != kKeyWords.end();
}

int Global::gestureKind(const engine::ValueVector& locations, int step) const {
    static const engine::ValueVector kNoLocation;
    // step is 1-based, so step 1 reads the first entry; a step below 1 uses the empty list and
    // falls through to the tap default.
    const engine::ValueVector& entry =
        step >= 1 ? engine::valueAt(locations, static_cast<std::size_t>(step - 1)).asValueVector() : kNoLocation;
    if (entry.empty()) {
        engine::log::warning("step " + std::to_string(step) + " has no location; expecting a tap");
        return kGestureTap;
    }
    return gestureKindOfLocation(entry.front().asString());
}

// Keeps the text before the first "||"; without one, find returns npos and the whole text is kept.
std::string Global::tipDisplayText(const std::string& text) const { return text.substr(0, text.find("||")); }

// The integer division runs before the conversion, so the result is whole seconds: 30 bytes give
// 2, and fewer than 12 give 0.
float Global::readingTime(const std::string& text) const { return static_cast<float>(text.size() / 12); }

float Global::slideDuration(const engine::ValueMap& animationMap) {
    std::vector<std::string> pieces;
    split(engine::valueAt(animationMap, "toPercents").asString(), ",", pieces);
    // The pieces' times are summed, so they run one after another: "5,8" gives (1-0.5)*2 +
    // (1-0.8)*2 = 1.4 seconds.
    float seconds = 0;
    // A bar shrinks by half its length a second, down to the part that stays.
    for (const std::string& piece : pieces) seconds += (1 - keptFraction(piece)) * 2;
    return seconds;
}

// Built from currentChapter and currentLesson, so it follows whichever lesson is current at the
// time of the call.
std::string Global::lessonMediaFolder() const { return formatText("xcode9_m%d_l%d", currentChapter, currentLesson); }

}  // namespace state
