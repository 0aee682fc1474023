/*
 * Opens what follows a lesson. init schedules openTarget once, after 0.8 s. openTarget builds the
 * lesson player when target is kToLessonPlayer and the lesson list for any other value, then
 * cross-fades to it over 0.3 s.
 */
#include "navigation/SceanSwitch.h"

#include "engine/core/Director.h"
#include "engine/core/TransitionCrossFade.h"
#include "lesson/SceanView.h"
#include "navigation/SceanList.h"

namespace navigation {

namespace {

constexpr float kPause = 0.8f;
constexpr float kFade = 0.3f;

}  // namespace

SceanSwitch* SceanSwitch::create() { return engine::makeAutoreleased<SceanSwitch>(); }

SceanSwitch* SceanSwitch::create(int target) {
    SceanSwitch* scene = create();
    if (scene) scene->target = target;
    return scene;
}

bool SceanSwitch::init() {
    if (!Scene::init()) return false;
    scheduleOnce([this](float) { openTarget(); }, kPause, "openTarget");
    return true;
}

void SceanSwitch::openTarget() {
    engine::Scene* next = target != kToLessonPlayer ? static_cast<engine::Scene*>(SceanList::create())
                                                      : lesson::SceanView::create();
    // A scene that fails to build leaves this bridge running.
    if (next) engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(kFade, next));
}

}  // namespace navigation
