#pragma once
// Reading an animation map of a lesson step: every key has a default when it is missing, and
// values of another type are converted (numbers from strings, booleans from numbers ...), so a
// hand-written or older script never stops a lesson.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace animation {

/// 0 when missing; strings are read like atoi, reals are truncated.
int mapInt(const engine::ValueMap& map, const std::string& key);
/// 0 when missing; strings are read like atof.
float mapFloat(const engine::ValueMap& map, const std::string& key);
/// false when missing; a string is false only when it is "0" or "false".
bool mapBool(const engine::ValueMap& map, const std::string& key);
/// "" when missing; numbers are written in decimal.
std::string mapString(const engine::ValueMap& map, const std::string& key);
/// (0, 0) when missing or when the string is not a point string such as "{0,80}".
engine::Vec2 mapPoint(const engine::ValueMap& map, const std::string& key);
/// Empty when missing or not a list.
engine::ValueVector mapList(const engine::ValueMap& map, const std::string& key);

/// The n-th picture of a numbered family: prefix, n in decimal, ".png".
std::string numberedImage(const std::string& prefix, int n);

}  // namespace animation
