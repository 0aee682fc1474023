#pragma once
// Frames of a headless host for tests that wait on background work (a download, a video
// decoder): the host paces frames to real time while work is pending, and a generous bound of
// real time stops a wait that would otherwise never end.

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/core/Renderer.h"
#include "engine/platform/HeadlessHost.h"

namespace testing_support {

class PacedFrames {
public:
    PacedFrames() { _host.setRenderer(std::make_unique<NoDrawing>()); }

    /// Waits, without running frames, until no background work is pending: a transfer that an
    /// earlier test cancelled may take a moment to notice. False when some still is after a while.
    static bool settleBackgroundWork() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::MainThread::pendingJobs() > 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return engine::MainThread::pendingJobs() == 0;
    }

    /// Runs frames until `done` holds, at most for `realSeconds` of real time; the frames run.
    int runUntil(const std::function<bool()>& done, double realSeconds = 30) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        int frames = 0;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            _host.advanceFrame();
            ++frames;
        }
        return frames;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) _host.advanceFrame();
    }
    /// Virtual seconds run by this host.
    double now() const { return _host.virtualTime(); }

private:
    class NoDrawing : public engine::Renderer {
    public:
        void render(engine::Scene*) override {}
        bool saveFrame(const std::string&) override { return true; }
    };

    engine::HeadlessHost _host;
};

}  // namespace testing_support
