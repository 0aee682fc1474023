#pragma once
// A host that runs the program's frames on another host (the headless one, or a real window)
// and times each: the CPU time of the drawing thread and the wall time. Each frame is also
// given a label (what was on screen: a lesson's step, the way between lessons), so that the
// figures can be grouped by step.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/headless/ScriptRunner.h"

namespace bench {

struct TimedFrame {
    double at = 0;      // virtual seconds at its end
    double cpuMs = 0;   // CPU time of the drawing thread
    double wallMs = 0;  // wall time, the sleep of a paced frame left out
    int label = 0;      // index into TimedHost::labels()
};

class TimedHost : public engine::ScriptHost {
public:
    /// Runs frames on `inner`; `drawAfter`, when given, runs after each frame and is timed with
    /// it (the headless host draws nothing by itself).
    explicit TimedHost(engine::ScriptHost& inner, std::function<void()> drawAfter = {});

    /// While `condition` holds, each frame then waits out the rest of its 1/60 s, as a window
    /// does, so that work in the background gets the time it has in real use.
    void setPacedWhile(std::function<bool()> condition) { _paced = std::move(condition); }
    void setLabeller(std::function<std::string()> labeller) { _labeller = std::move(labeller); }
    /// Runs after every frame, untimed.
    void setAfterFrame(std::function<void(const TimedFrame&)> after) { _afterFrame = std::move(after); }
    /// The script stops once `condition` holds.
    void setQuitWhen(std::function<bool()> condition) { _quitWhen = std::move(condition); }

    void advanceFrame() override;
    double virtualTime() const override { return _inner.virtualTime(); }
    void enterBackground() override { _inner.enterBackground(); }
    void enterForeground() override { _inner.enterForeground(); }
    bool saveShot(const std::string& path) override { return _inner.saveShot(path); }
    bool quitRequested() const override;

    const std::vector<TimedFrame>& frames() const { return _frames; }
    const std::vector<std::string>& labels() const { return _labels; }

private:
    int labelIndex(const std::string& label);

    engine::ScriptHost& _inner;
    std::function<void()> _drawAfter;
    std::function<bool()> _paced;
    std::function<std::string()> _labeller;
    std::function<void(const TimedFrame&)> _afterFrame;
    std::function<bool()> _quitWhen;
    std::vector<TimedFrame> _frames;
    std::vector<std::string> _labels;
    std::map<std::string, int> _labelIndex;
};

}  // namespace bench
