/*
 * Passes a rotated view's new pixel size to the engine application, doing nothing before the
 * director has an OpenGL view or when there is no application instance.
 */
#include "app/RootViewController.h"

#include "engine/app/Application.h"
#include "engine/core/Director.h"

namespace app {

void RootViewController::didRotateFromInterfaceOrientation(int widthPixels, int heightPixels) {
    if (!engine::Director::getInstance()->getOpenGLView()) return;
    if (engine::Application* application = engine::Application::getInstance())
        application->applicationScreenSizeChanged(widthPixels, heightPixels);
}

}  // namespace app
