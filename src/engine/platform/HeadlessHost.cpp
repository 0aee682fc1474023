#include "engine/platform/HeadlessHost.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlRenderer.h"

namespace engine {

namespace {
// Headless wall-clock time starts at a fixed moment, so that repeated runs agree.
constexpr int64_t kHeadlessEpochMillis = 1'800'000'000'000;
}  // namespace

HeadlessHost::HeadlessHost() {
    // Nobody looks at the frames between pictures: drawing each one in software made long
    // scripted runs slow, so a picture is drawn only when a shot asks for it.
    Director::getInstance()->setDrawsEveryFrame(false);
    EventLog::instance().setClock([this] { return _time; });
    wallclock::setSource([this] { return kHeadlessEpochMillis + std::llround(_time * 1000.0); });
}

HeadlessHost::~HeadlessHost() {
    Director::getInstance()->setRenderer(nullptr);
    Director::getInstance()->setDrawsEveryFrame(true);
    EventLog::instance().setClock(nullptr);
    wallclock::setSource(nullptr);
}

void HeadlessHost::setRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = std::move(renderer);
    Director::getInstance()->setRenderer(_renderer.get());
}

// The view exists only once the application has launched; the frame is its size.
void HeadlessHost::attachRendererForTheView() {
    if (_renderer) return;
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return;
    if (auto made = SdlRenderer::createHeadless(view->getFrameSize())) setRenderer(std::move(made));
}

void HeadlessHost::advanceFrame() {
    attachRendererForTheView();
    Director* director = Director::getInstance();
    const double interval = director->getAnimationInterval();
    keepPaceWithBackgroundWork(interval);
    _time += interval;
    director->mainLoop(interval);  // does nothing while the frame loop is stopped
}

// Virtual time would otherwise race ahead of a download or a decoder: while one is pending, a
// frame takes at least its interval of real time, unless what it waits for arrives sooner.
void HeadlessHost::keepPaceWithBackgroundWork(double interval) {
    using Clock = std::chrono::steady_clock;
    if (MainThread::pendingJobs() > 0) {
        const double spent = std::chrono::duration<double>(Clock::now() - _lastFrameStart).count();
        MainThread::waitForBackgroundWork(std::clamp(interval - spent, 0.0, interval));
    }
    _lastFrameStart = Clock::now();
}

bool HeadlessHost::saveShot(const std::string& path) {
    attachRendererForTheView();
    if (!_renderer) {
        log::error("shot " + path + ": there is nothing to draw with");
        return false;
    }
    // Frames are not drawn as they pass, so the picture is drawn now: the scene as it is.
    _renderer->render(Director::getInstance()->getRunningScene());
    return _renderer->saveFrame(path);
}

}  // namespace engine
