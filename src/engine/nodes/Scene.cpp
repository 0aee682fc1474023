/*
 * Sizes a scene to the director's visible area, reports no app state by default, and hands the end
 * of its entering transition to transitionFinished.
 */
#include "engine/nodes/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

Scene::Scene() = default;

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

nlohmann::json Scene::appState() const { return nullptr; }

void Scene::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    transitionFinished();
}

}  // namespace engine
