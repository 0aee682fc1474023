#pragma once
// Property lists (XML or binary) into engine values, through libplist.

#include <string>

#include "engine/base/Value.h"

namespace engine {

/// Deepest nesting of arrays and dictionaries accepted; deeper files are rejected.
inline constexpr int kMaxPlistDepth = 64;

/// Parses a property list held in memory. On failure returns a null value and says why in
/// `error`.
Value parsePlist(const std::string& bytes, std::string* error);

}  // namespace engine
