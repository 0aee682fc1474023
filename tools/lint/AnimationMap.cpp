/*
 * Reads typed values from a step's animation map through `engine::valueAt`, and derives from them
 * what kind of step the map makes. Kind, count, type and the drag flags decide which routines
 * AnimationReferences collects.
 */
#include "AnimationMap.h"

namespace lint {

namespace {

// The "type" value that marks the slide show.
constexpr int kSlideShowType = 99;

}  // namespace

int intOf(const engine::ValueMap& map, const std::string& key) { return engine::valueAt(map, key).asInt(); }

bool boolOf(const engine::ValueMap& map, const std::string& key) { return engine::valueAt(map, key).asBool(); }

std::string stringOf(const engine::ValueMap& map, const std::string& key) {
    return engine::valueAt(map, key).asString();
}

std::string kindOf(const engine::ValueMap& map) { return stringOf(map, "aniType"); }

// For integers this is the same test as `count > 0` in the two functions below.
bool playsAnimation(const engine::ValueMap& map) { return intOf(map, "count") >= 1; }

bool needsLessonSheets(const engine::ValueMap& map) { return intOf(map, "count") > 0 && !boolOf(map, "isPng"); }

bool isDragStep(const engine::ValueMap& map) {
    // A substring test, so any kind containing "drag" counts, for example "dragScale" or
    // "dragFreeMask", as does either flag even when the kind has no "drag" in it.
    return kindOf(map).find("drag") != std::string::npos || boolOf(map, "hasDragFree") ||
           boolOf(map, "hasDragFrame");
}

bool isDragFrameStep(const engine::ValueMap& map) {
    return boolOf(map, "hasDragFrame") || kindOf(map) == "dragFrame";
}

bool isSlideShow(const engine::ValueMap& map) {
    return intOf(map, "count") > 0 && intOf(map, "type") == kSlideShowType;
}

}  // namespace lint
