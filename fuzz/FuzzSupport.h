#pragma once
// What every fuzz target shares: the input as the string the readers take, and a check that
// stops the run (libFuzzer then keeps the input) when a reader breaks its own promise.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Value.h"

namespace fuzz {

inline std::string bytesOf(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Aborts with `what` when `condition` is false: a reader returned something it never should.
inline void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

/// The root dictionary of a property list, empty when the input is none.
engine::ValueMap plistMapOf(const uint8_t* data, std::size_t size);

}  // namespace fuzz
