#include "engine/platform/HeadlessHost.h"

#include <cmath>
#include <cstdio>

#include "engine/base/EventLog.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"

namespace engine {

namespace {
// Headless wall-clock time starts at a fixed moment, so that repeated runs agree.
constexpr int64_t kHeadlessEpochMillis = 1'800'000'000'000;
}  // namespace

HeadlessHost::HeadlessHost() {
    EventLog::instance().setClock([this] { return _time; });
    wallclock::setSource([this] { return kHeadlessEpochMillis + std::llround(_time * 1000.0); });
}

HeadlessHost::~HeadlessHost() {
    Director::getInstance()->setRenderer(nullptr);
    EventLog::instance().setClock(nullptr);
    wallclock::setSource(nullptr);
}

void HeadlessHost::setRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = std::move(renderer);
    Director::getInstance()->setRenderer(_renderer.get());
}

void HeadlessHost::advanceFrame() {
    Director* director = Director::getInstance();
    const double interval = director->getAnimationInterval();
    _time += interval;
    director->mainLoop(interval);  // does nothing while the frame loop is stopped
}

bool HeadlessHost::saveShot(const std::string& path) {
    if (!_renderer) {
        std::fprintf(stderr, "shot %s: not available yet (this build draws nothing)\n", path.c_str());
        return true;
    }
    return _renderer->saveFrame(path);
}

}  // namespace engine
