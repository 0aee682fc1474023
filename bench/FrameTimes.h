#pragma once
// Timing helpers of the program benchmarks: the CPU time of the calling thread (what a frame
// costs the drawing thread, whatever else the machine runs) and the summary of a set of times.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

/// A frame's share of a 60 Hz display.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

/// Milliseconds of CPU time the calling thread has used.
inline double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The value below which `share` of the values lie (nearest rank); 0 for none.
inline double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

struct Summary {
    std::size_t count = 0;
    double p50 = 0, p95 = 0, p99 = 0, max = 0;
    std::size_t overBudget = 0;  // frames longer than one display interval
};

inline Summary summaryOf(const std::vector<double>& ms) {
    Summary s;
    s.count = ms.size();
    s.p50 = percentile(ms, 0.5);
    s.p95 = percentile(ms, 0.95);
    s.p99 = percentile(ms, 0.99);
    s.max = percentile(ms, 1.0);
    s.overBudget = static_cast<std::size_t>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > kFrameBudgetMs; }));
    return s;
}

}  // namespace bench
