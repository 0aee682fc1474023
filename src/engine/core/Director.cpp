#include "engine/core/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/EventLog.h"
#include "engine/base/MainThread.h"
#include "engine/core/Renderer.h"
#include "engine/core/TransitionScene.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Texture2D.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director() = default;

void Director::setOpenGLView(std::unique_ptr<GLView> view) { _view = std::move(view); }

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : Size(); }

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    return _view ? _view->viewToDesign(viewPoint) : viewPoint;
}

void Director::stopAnimation() { _animating = false; }

void Director::startAnimation() {
    if (_animating) return;
    _animating = true;
    _nextDeltaTimeZero = true;
}

void Director::mainLoop(double dt) {
    // What background work handed back arrives even while the frame loop is stopped.
    MainThread::drain();
    if (!_animating) {
        _queuedInput.clear();
        return;
    }
    if (_nextDeltaTimeZero) {
        dt = 0;  // the time spent stopped does not count
        _nextDeltaTimeZero = false;
    }
    _time += dt;
    // Timers and actions started by this frame's touches count from this frame, like those
    // started by its schedules and actions.
    _scheduler.setNow(_time);
    _actionManager.setNow(_time);
    deliverQueuedInput();
    _scheduler.update(_time);
    _actionManager.update(_time);
    if (auto* transition = dynamic_cast<TransitionScene*>(_runningScene.get()))
        if (transition->advance(_time)) finishTransition();
    applyNextScene();
    AutoreleasePool::instance().drain();
    if (_drawsEveryFrame && _renderer && _runningScene) _renderer->render(_runningScene.get());
    ++_frames;
}

void Director::deliverQueuedInput() {
    std::vector<QueuedInput> queued;
    queued.swap(_queuedInput);
    for (const QueuedInput& input : queued) {
        switch (input.kind) {
            case QueuedInput::Kind::Touches: _eventDispatcher.dispatchTouches(input.phase, input.points); break;
            case QueuedInput::Kind::Key: _eventDispatcher.dispatchKey(input.key, input.pressed); break;
            case QueuedInput::Kind::Text: _eventDispatcher.dispatchText(input.key); break;
        }
    }
}

void Director::queueTouches(TouchPhase phase, std::vector<TouchPoint> points) {
    QueuedInput input;
    input.phase = phase;
    input.points = std::move(points);
    _queuedInput.push_back(std::move(input));
}

void Director::queueKey(const std::string& key, bool pressed) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Key;
    input.key = key;
    input.pressed = pressed;
    _queuedInput.push_back(std::move(input));
}

void Director::queueText(const std::string& text) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Text;
    input.key = text;
    _queuedInput.push_back(std::move(input));
}

// ---- scenes --------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    assert(!_runningScene && "runWithScene when a scene already runs");
    replaceScene(scene);
    applyNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (scene) _nextScene = scene;
}

Scene* Director::getCurrentScene() const {
    if (auto* transition = dynamic_cast<TransitionScene*>(_runningScene.get())) return transition->getInScene();
    return _runningScene.get();
}

bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(_runningScene.get()) != nullptr; }

void Director::applyNextScene() {
    if (!_nextScene) return;
    if (isInTransition()) finishTransition();  // a new change ends the running transition first
    RefPtr<Scene> next = std::move(_nextScene);
    _nextScene.reset();
    RefPtr<Scene> old = _runningScene;
    if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
        transition->begin(old.get(), _time);
        _runningScene = next;
        recordSceneEvent(transition->getInScene());
        transition->onEnter();
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    enterScene(next.get());
    // `old` is released when this returns: after the new scene has been entered.
}

void Director::enterScene(Scene* scene) {
    _runningScene = scene;
    recordSceneEvent(scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::finishTransition() {
    RefPtr<TransitionScene> transition(dynamic_cast<TransitionScene*>(_runningScene.get()));
    RefPtr<Scene> in = transition->getInScene();
    _runningScene = in;
    RefPtr<Scene> out = transition->endOutScene();
    transition->onExit();
    transition->cleanup();
    in->onEnterTransitionDidFinish();
    // `out` is released when this returns, as after a plain replace: a scene that builds its
    // nodes when the change has finished still finds the sprite frames the old scene shared.
}

void Director::recordSceneEvent(Scene* scene) {
    // The textures alive as the scene is chosen: a long run reads them to see nothing piles up.
    if (scene)
        EventLog::instance().record("scene", {{"name", scene->typeName()},
                                              {"textures", Texture2D::liveCount()},
                                              {"textureBytes", Texture2D::liveBytes()}});
}

void Director::reset() {
    if (isInTransition()) finishTransition();
    _nextScene.reset();
    if (RefPtr<Scene> old = std::move(_runningScene)) {
        _runningScene.reset();
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    _queuedInput.clear();
    _eventDispatcher.cancelAllTouches();
    _eventDispatcher.removeAllEventListeners();
    _eventDispatcher.setEnabled(true);
    _scheduler.clear();
    AutoreleasePool::instance().drain();
    _time = 0;
    _frames = 0;
    _scheduler.setNow(0);
    _actionManager.setNow(0);
    _animating = true;
    _nextDeltaTimeZero = false;
}

}  // namespace engine
