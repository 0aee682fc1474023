#pragma once
// Runs the program without a window: a virtual clock that only the script advances. Frames
// are not drawn as they pass; a shot draws the running scene when it is taken.
// NOTE: while background work is pending (MainThread::pendingJobs), frames are paced to real
// time, each waiting up to one frame interval, so that a download or a video decoder keeps up
// with virtual time; otherwise frames run as fast as the machine allows.

#include <chrono>
#include <memory>

#include "engine/core/Renderer.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/platform/Lifecycle.h"

namespace engine {

class HeadlessHost : public ScriptHost {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    /// A renderer that draws into memory. Without one, the host makes SDL's software renderer
    /// for the view's frame size as soon as there is a view to draw.
    void setRenderer(std::unique_ptr<Renderer> renderer);

    void advanceFrame() override;
    double virtualTime() const override { return _time; }
    void enterBackground() override { _lifecycle.enterBackground(); }
    void enterForeground() override { _lifecycle.enterForeground(); }
    bool saveShot(const std::string& path) override;

private:
    void attachRendererForTheView();
    void keepPaceWithBackgroundWork(double interval);

    double _time = 0;
    std::chrono::steady_clock::time_point _lastFrameStart;
    Lifecycle _lifecycle;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace engine
