#pragma once
// Property lists (XML or binary) into engine values, through libplist.

#include <cstddef>
#include <string>

#include "engine/base/Value.h"

namespace engine {

/// Deepest nesting of arrays and dictionaries accepted; deeper files are rejected.
inline constexpr int kMaxPlistDepth = 64;
/// Most values a binary file may expand to (its objects can be shared; the largest file of
/// the course holds under 10 000).
inline constexpr std::size_t kMaxPlistValues = std::size_t{1} << 18;
/// Largest file accepted, in bytes (16 MiB).
inline constexpr std::size_t kMaxPlistBytes = std::size_t{16} << 20;

/// Parses a property list held in memory. On failure returns a null value and says why in
/// `error`.
Value parsePlist(const std::string& bytes, std::string* error);

}  // namespace engine
