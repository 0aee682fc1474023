#include "engine/base/Log.h"

#include <cstdio>
#include <set>

namespace engine::log {

namespace {
Level gMinimum = Level::Info;
int gProblems = 0;

const char* prefix(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "";
}
}  // namespace

void write(Level level, const std::string& message) {
    if (level >= Level::Warning) ++gProblems;
    if (level < gMinimum) return;
    std::fprintf(stderr, "velocade %s: %s\n", prefix(level), message.c_str());
}

void warningOnce(const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(message).second) warning(message);
}

void setMinimumLevel(Level level) { gMinimum = level; }

int problemCount() { return gProblems; }

}  // namespace engine::log
