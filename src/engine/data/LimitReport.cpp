/*
 * Holds counts, sizes and texts from one file to their limits and gathers each overrun by its
 * description instead of logging it at once. `note` keeps one Cause for each distinct `what`,
 * counting the hits and keeping the value furthest from zero. `write` turns each Cause into one
 * warning and clears the list.
 */
#include "engine/data/LimitReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

int LimitReport::atMost(int value, int limit, const std::string& what) {
    if (value <= limit) return value;
    note(what, limit, value, "");
    return limit;
}

float LimitReport::within(float value, float limit, const std::string& what) {
    if (std::fabs(value) <= limit) return value;
    note(what, limit, value, "");
    // For example, within(-300, 256) gives -256. The test uses fabs, so a negative value is
    // checked by its magnitude.
    return std::clamp(value, -limit, limit);
}

std::string LimitReport::cut(std::string text, std::size_t limitBytes, const std::string& what) {
    if (text.size() <= limitBytes) return text;
    note(what, static_cast<double>(limitBytes), static_cast<double>(text.size()), " bytes");
    text.resize(utf8::cutPoint(text, limitBytes));
    return text;
}

void LimitReport::note(const std::string& what, double limit, double asked, const char* unit) {
    auto cause = std::find_if(_causes.begin(), _causes.end(), [&](const Cause& c) { return c.what == what; });
    if (cause == _causes.end()) cause = _causes.insert(_causes.end(), Cause{what, unit, limit, asked, 0});
    ++cause->times;
    // The comparison is by magnitude, so -300 replaces 260. The limit and unit kept are those of
    // the first hit for this `what`.
    if (std::fabs(asked) > std::fabs(cause->largest)) cause->largest = asked;
}

void LimitReport::write() {
    for (const Cause& c : _causes)
        log::warning(_file + ": " + c.what + " of " + number(c.largest) + c.unit + " is over the limit of " +
                     number(c.limit) + c.unit +
                     (c.times > 1 ? " (and " + std::to_string(c.times - 1) + " more)" : std::string()) +
                     "; held to the limit");
    _causes.clear();
}

}  // namespace engine
