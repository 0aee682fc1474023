/*
 * Starts the engine application. It sets a 2D projection and, if no view was attached, a 1334x750
 * fallback view. It then creates the shared state, applies a design resolution chosen from the
 * screen class and width, sets a 60 fps frame interval and runs the start scene. Going to the
 * background stops the frame loop, and returning restarts it.
 */
#include "app/AppDelegate.h"

#include "app/DesignResolution.h"
#include "app/StartScenes.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "state/Global.h"

namespace app {

void AppDelegate::chooseGLAttributes() {
    setGLContextAttrs({.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    director->setProjection2D();
    if (!director->getOpenGLView()) director->setOpenGLView(std::make_unique<engine::GLView>(engine::Size(1334, 750)));
    state::Global::getInstance();
    applyDesignResolution();
    director->setAnimationInterval(1.0 / 60.0);
    std::string whyNot;
    // A start target that cannot be built logs the reason and fails the launch, which
    // AppController reports as exit code 2.
    engine::Scene* first = makeStartScene(_start, &whyNot);
    if (!first) {
        engine::log::error(whyNot);
        return false;
    }
    director->runWithScene(first);
    return true;
}

void AppDelegate::applyDesignResolution() {
    engine::Director* director = engine::Director::getInstance();
    // Before a design resolution is set the visible width is the frame's long side.
    const float width = director->getVisibleSize().width;
    // When designResolutionFor gives nothing, the view keeps its own resolution.
    if (auto design = designResolutionFor(state::Global::screenClass(), width))
        director->getOpenGLView()->setDesignResolutionSize(design->size.width, design->size.height, design->policy);
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::getInstance()->startAnimation(); }

}  // namespace app
