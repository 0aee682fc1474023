#pragma once
// Wall-clock time for the few rules that measure it (a double tap's window). Headless runs
// replace it with a clock that follows virtual time, so that scripts stay repeatable.

#include <cstdint>
#include <functional>

namespace engine::wallclock {

/// Milliseconds since the epoch.
int64_t nowMillis();
/// Replaces the system clock; nullptr restores it.
void setSource(std::function<int64_t()> source);

}  // namespace engine::wallclock
