/*
 * Gives milliseconds since the epoch from the system clock, unless setSource has installed a
 * replacement that then answers every call.
 */
#include "engine/base/WallClock.h"

#include <chrono>

namespace engine::wallclock {

namespace {
// Empty until setSource fills it, which is what nowMillis tests.
std::function<int64_t()>& source() {
    static std::function<int64_t()> current;
    return current;
}
}  // namespace

int64_t nowMillis() {
    if (source()) return source()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setSource(std::function<int64_t()> replacement) { source() = std::move(replacement); }

}  // namespace engine::wallclock
