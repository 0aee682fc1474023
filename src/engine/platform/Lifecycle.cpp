/*
 * Flips a background flag and tells the application only when the state actually changes, so
 * repeated reports from a host are ignored.
 */
#include "engine/platform/Lifecycle.h"

#include "engine/app/Application.h"
#include "engine/core/Director.h"

namespace engine {

void Lifecycle::enterBackground() {
    if (_inBackground) return;
    _inBackground = true;
    // Touches end before the application is told.
    Director::getInstance()->getEventDispatcher().cancelAllTouches();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void Lifecycle::enterForeground() {
    if (!_inBackground) return;
    _inBackground = false;
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace engine
