/*
 * Runs each frame on the inner host and times it, along with the optional draw. It records thread
 * CPU time and wall time, gives the frame a label index, and stores the frame before calling the
 * after-frame hook. While the paced condition holds, it then sleeps out the rest of the frame
 * budget. Each distinct label string gets one index.
 */
#include "TimedHost.h"

#include <chrono>
#include <thread>

#include "FrameTimes.h"

namespace bench {

TimedHost::TimedHost(engine::ScriptHost& inner, std::function<void()> drawAfter)
    : _inner(inner), _drawAfter(std::move(drawAfter)) {}

void TimedHost::advanceFrame() {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuMs(), wallStart = wallMs();
    _inner.advanceFrame();
    if (_drawAfter) _drawAfter();
    TimedFrame frame{_inner.virtualTime(), threadCpuMs() - cpuStart, wallMs() - wallStart, 0};
    frame.label = labelIndex(_labeller ? _labeller() : std::string());
    _frames.push_back(frame);
    if (_afterFrame) _afterFrame(frame);
    // The wall time was already taken before this sleep, which ends at the budget counted from the
    // frame's start; a frame that overran it does not sleep.
    if (_paced && _paced())
        std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int>(kFrameBudgetMs * 1000)));
}

bool TimedHost::quitRequested() const { return _inner.quitRequested() || (_quitWhen && _quitWhen()); }

int TimedHost::labelIndex(const std::string& label) {
    // emplace leaves an existing entry alone, so a repeated label keeps its first index; a new one
    // gets the next index, the current size of _labels.
    const auto [at, added] = _labelIndex.emplace(label, static_cast<int>(_labels.size()));
    if (added) _labels.push_back(label);
    return at->second;
}

}  // namespace bench
