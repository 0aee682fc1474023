/*
 * Runs a timed hand-over between two scenes. `begin` stores the outgoing scene and start time,
 * `advance` turns elapsed virtual time into a progress from 0 to 1, and `endOutScene` stops the
 * outgoing scene and returns it. Entering the stage turns the director's event dispatcher off, and
 * exiting turns it back on.
 */
#include "engine/core/TransitionScene.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"

namespace engine {

TransitionScene::TransitionScene(float duration, Scene* inScene)
    : _duration(std::max(0.0f, duration)), _inScene(inScene) {}

bool TransitionScene::init() { return Scene::init() && _inScene; }

void TransitionScene::begin(Scene* outScene, double now) {
    _outScene = outScene;
    _startTime = now;
    _progress = 0;
}

bool TransitionScene::advance(double now) {
    const double elapsed = now - _startTime;
    // A zero duration finishes on the first call. A step within kTimeEpsilon of the end also
    // counts as finished, so progress is set to exactly 1 and is never left just under it.
    if (_duration <= 0 || elapsed + kTimeEpsilon >= _duration) {
        _progress = 1;
        return true;
    }
    _progress = static_cast<float>(elapsed / _duration);
    return false;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher().setEnabled(false);
    if (_outScene) _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher().setEnabled(true);
}

RefPtr<Scene> TransitionScene::endOutScene() {
    if (!_outScene) return {};
    // `_outScene` is reset after the move so it is empty whatever the move leaves behind, before
    // onExit and cleanup run on the scene.
    RefPtr<Scene> out = std::move(_outScene);
    _outScene.reset();
    out->onExit();
    out->cleanup();
    return out;
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    _inScene.reset();
}

}  // namespace engine
