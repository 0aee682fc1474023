#pragma once
// Runs the program in a desktop window (SDL). The mouse is a finger (touch 0); touch screens
// give more fingers; minimising the window sends the program to the background. The window
// can be resized (the device frame keeps its shape, letterboxed inside) and F11 toggles full
// screen. Keys reach the director by name; a key that types a character (";", "(", "+")
// is named after that character.

#include <map>
#include <memory>
#include <optional>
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
    /// Whether frames keep to the frame rate by the clock (default). A benchmark that plays a
    /// whole course in a window turns it off: every frame is drawn and shown as in real use,
    /// only the sleep between frames is left out.
    void setPaced(bool paced) { _paced = paced; }

private:
    void pumpEvents();
    void handle(const SDL_Event& event);
    Vec2 fingerToFramePixels(float x, float y) const;
    void keyDown(const SDL_Event& event);
    void keyUp(const SDL_Event& event);
    void typed(const char* text);
    void pressKey(int scancode, const std::string& name);
    void pressPendingKey();
    void toggleFullScreen();
    /// Shows the frame; false when there was nothing new to show (or the program is hidden).
    bool present();
    void runFrame(double dt);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderer> _drawing;  // draws the scenes through `_renderer`
    Size _frameSize;
    double _time = 0;
    bool _quit = false;
    Lifecycle _lifecycle;
    bool _mouseDown = false;
    // A key that may type a character waits for its text to learn its name.
    struct PendingKey {
        int scancode;
        std::string name;
    };
    std::optional<PendingKey> _pendingKey;
    std::map<int, std::string> _keysDown;  // scancode -> the name it was pressed under
    bool _presentedOnce = false;
    bool _paced = true;
};

}  // namespace engine
