#pragma once
// Runs the program in a desktop window (SDL). The mouse is a finger (touch 0); touch screens
// give more fingers; minimising the window sends the program to the background.

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/platform/Lifecycle.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlRenderer;

class WindowHost : public ScriptHost {
public:
    WindowHost();
    /// Opens a window titled `title` that shows the frame of `frameSize` pixels (scaled down
    /// to fit the screen when it is larger). False, with a logged reason, when it cannot.
    bool open(const std::string& title, Size frameSize);
    ~WindowHost() override;

    /// Runs frames in real time until the window is closed.
    int runUntilClosed();

    void advanceFrame() override;
    double virtualTime() const override { return _time; }
    void enterBackground() override;
    void enterForeground() override { _lifecycle.enterForeground(); }
    bool saveShot(const std::string& path) override;
    bool quitRequested() const override { return _quit; }

private:
    void pumpEvents();
    void handle(const SDL_Event& event);
    Vec2 toFramePixels(int x, int y) const;
    void present();
    void runFrame(double dt);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _drawing;  // draws the scenes through `_renderer`
    Size _frameSize;
    double _time = 0;
    bool _quit = false;
    Lifecycle _lifecycle;
    bool _mouseDown = false;
    bool _vsync = false;
};

}  // namespace engine
