/*
 * Writes levelled diagnostics to stderr, drops those below a minimum and counts warnings and
 * errors. warningOnce remembers each message text, so a repeated fault is written only once.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine::log {

// Background threads (downloads, video, speech) report their problems too.
namespace {
std::atomic<Level> gMinimum = Level::Info;
std::atomic<int> gProblems = 0;

const char* prefix(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    // This is reached only for a value outside the four levels.
    return "";
}
}  // namespace

void write(Level level, const std::string& message) {
    // The count is taken before the level filter, so a warning hidden by a raised minimum still
    // counts.
    if (level >= Level::Warning) ++gProblems;
    if (level < gMinimum) return;
    std::fprintf(stderr, "velocade %s: %s\n", prefix(level), message.c_str());
}

void warningOnce(const std::string& message) {
    static std::mutex guard;
    static std::set<std::string> reported;
    bool first = false;
    {
        std::lock_guard lock(guard);
        // Only the insertion is locked, and the message is written after the lock is released. The
        // set keeps every distinct text.
        first = reported.insert(message).second;
    }
    if (first) warning(message);
}

void setMinimumLevel(Level level) { gMinimum = level; }

int problemCount() { return gProblems; }

}  // namespace engine::log
