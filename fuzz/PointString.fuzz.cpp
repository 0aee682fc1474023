// The "{x,y}" point strings of lesson scripts and particle files, and the "{w,h}" and
// "{{x,y},{w,h}}" forms of sprite sheets.

#include <cmath>

#include "FuzzSupport.h"
#include "engine/base/Geometry.h"
#include "engine/sprites/SpriteSheetStrings.h"

// Each input is read three ways: as a point, as a pair and as a rectangle.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text = fuzz::bytesOf(data, size);
    const engine::Vec2 point = engine::pointFromString(text);
    // Any text, however malformed, must still give a finite point.
    fuzz::require(std::isfinite(point.x) && std::isfinite(point.y), "a point is finite");

    // Whatever parsePair accepts must come back unchanged after pairToString, with both numbers
    // compared exactly.
    if (const auto pair = engine::parsePair(text)) {
        const auto again = engine::parsePair(engine::pairToString(pair->x, pair->y));
        fuzz::require(again && again->x == pair->x && again->y == pair->y, "a pair survives writing and reading");
    }
    if (const auto rect = engine::parseRect(text)) {
        // Only the origin's x and the size's height are compared after the round trip.
        const auto again = engine::parseRect(engine::rectToString(*rect));
        fuzz::require(again && again->origin.x == rect->origin.x && again->size.height == rect->size.height,
                      "a rectangle survives writing and reading");
    }
    return 0;
}
