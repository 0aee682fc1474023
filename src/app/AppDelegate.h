#pragma once

#include "app/CommandLine.h"
#include "engine/app/Application.h"

namespace app {

/// The engine application: picks the design resolution, creates the shared state and runs
/// the first scene.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    /// Stops the frame loop; sound goes on.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override { chooseGLAttributes(); }

    /// RGBA8 colour, 24-bit depth, 8-bit stencil.
    void chooseGLAttributes();
    void setStartTarget(const StartTarget& target) { _start = target; }

private:
    static void applyDesignResolution();
    StartTarget _start;
};

}  // namespace app
