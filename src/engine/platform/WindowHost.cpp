#include "engine/platform/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/SdlRenderer.h"

namespace engine {

namespace {

struct KeyName {
    SDL_Keycode code;
    const char* name;
};

// Physical keys under the names the lessons and the automation script use.
constexpr KeyName kKeyNames[] = {
    {SDLK_LCTRL, "ctrl"},         {SDLK_RCTRL, "ctrl"},        {SDLK_LSHIFT, "shift"},
    {SDLK_RSHIFT, "shift"},       {SDLK_LALT, "alt"},          {SDLK_RALT, "alt"},
    {SDLK_LGUI, "command"},       {SDLK_RGUI, "command"},      {SDLK_RETURN, "enter"},
    {SDLK_KP_ENTER, "enter"},     {SDLK_SPACE, "space"},       {SDLK_BACKSPACE, "backspace"},
    {SDLK_DELETE, "delete"},      {SDLK_ESCAPE, "escape"},     {SDLK_TAB, "tab"},
    {SDLK_LEFT, "leftarrow"},     {SDLK_RIGHT, "rightarrow"},  {SDLK_UP, "uparrow"},
    {SDLK_DOWN, "downarrow"},     {SDLK_F1, "f1"},             {SDLK_F2, "f2"},
    {SDLK_F3, "f3"},              {SDLK_F4, "f4"},             {SDLK_F5, "f5"},
    {SDLK_F6, "f6"},              {SDLK_F7, "f7"},             {SDLK_F8, "f8"},
    {SDLK_F9, "f9"},              {SDLK_F10, "f10"},           {SDLK_F12, "f12"},
    {SDLK_KP_PLUS, "+"},          {SDLK_KP_MINUS, "-"},        {SDLK_KP_PERIOD, "."},
    {SDLK_KP_DIVIDE, "/"},        {SDLK_KP_0, "0"},            {SDLK_KP_1, "1"},
    {SDLK_KP_2, "2"},             {SDLK_KP_3, "3"},            {SDLK_KP_4, "4"},
};

std::string keyNameOf(SDL_Keycode code) {
    for (const KeyName& k : kKeyNames)
        if (k.code == code) return k.name;
    if (code > 32 && code < 127) return std::string(1, static_cast<char>(std::tolower(static_cast<int>(code))));
    return {};
}

/// Digits and punctuation type another character with Shift (or on another layout): such a
/// key is named by what it types. Letters keep their name whatever the case.
bool typesItsName(SDL_Keycode code) {
    return code > 32 && code < 127 && !std::isalpha(static_cast<int>(code));
}

bool isOneTypedCharacter(const char* text) {
    return text[0] > 32 && text[0] < 127 && text[1] == '\0' && !std::isalpha(static_cast<unsigned char>(text[0]));
}

constexpr Uint8 kBackground[3] = {50, 56, 64};

// The renderer's logical size already turns mouse positions into frame pixels, bars included.
Vec2 mouseAt(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

/// SDL's software renderer unless SDL_RENDER_DRIVER names another: it draws the very pixels of
/// the headless runs and shots, starts without loading a GL driver, and shows only the part of
/// the window that changed, so a window standing still, or nearly, costs next to nothing.
SDL_Renderer* createRenderer(SDL_Window* window) {
    // The window's own surface, in shared memory with the X server, not a GL texture that
    // would send the whole window through GL for every changed part.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (named && *named) {
        if (SDL_Renderer* chosen = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return chosen;
        log::warning(std::string("cannot draw with the renderer SDL_RENDER_DRIVER names: ") + SDL_GetError());
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

WindowHost::WindowHost() = default;

bool WindowHost::open(const std::string& title, Size frameSize) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    _frameSize = frameSize;
    SDL_Rect usable{0, 0, 0, 0};
    float fit = 1.0f;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        fit = std::min({1.0f, usable.w * 0.95f / frameSize.width, usable.h * 0.9f / frameSize.height});
    const int w = std::max(1, static_cast<int>(frameSize.width * fit));
    const int h = std::max(1, static_cast<int>(frameSize.height * fit));
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!_window) {
        log::error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    _renderer = createRenderer(_window);
    if (!_renderer) {
        log::error(std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    // Draw in frame pixels whatever the window's size: the frame keeps its shape, with bars
    // beside or above it, and mouse positions arrive in frame pixels too.
    SDL_RenderSetLogicalSize(_renderer, static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
    SDL_StartTextInput();
    _drawing = SdlRenderer::createForWindow(_renderer, frameSize);
    if (_drawing) Director::getInstance()->setRenderer(_drawing.get());
    EventLog::instance().setClock([this] { return _time; });
    return true;
}

WindowHost::~WindowHost() {
    EventLog::instance().setClock(nullptr);
    if (_drawing) {
        Director::getInstance()->setRenderer(nullptr);
        _drawing.reset();  // its textures go before the renderer they were made on
    }
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int WindowHost::runUntilClosed() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!_quit) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a debugger, a dragged window) must not fast-forward the lessons.
        const double dt = std::min(0.1, static_cast<double>(now - last) / frequency);
        last = now;
        pumpEvents();
        runFrame(dt);
    }
    return 0;
}

void WindowHost::advanceFrame() {
    pumpEvents();
    runFrame(Director::getInstance()->getAnimationInterval());
}

void WindowHost::runFrame(double dt) {
    const double interval = Director::getInstance()->getAnimationInterval();
    const Uint64 start = SDL_GetPerformanceCounter();
    _time += dt;
    Director::getInstance()->mainLoop(dt);
    present();
    // Keep to the frame rate by the clock, not by the renderer's word: SDL's software renderer
    // claims vsync without waiting for the screen, and a loop that trusted it would spin a core
    // and run a scripted window's time ahead of the real one. A renderer that does wait has
    // used up the interval by now and sleeps no more.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (_paced && spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
}

bool WindowHost::present() {
    if (_lifecycle.inBackground()) return false;
    bool shown = true;
    if (_drawing) {
        shown = _drawing->present();
    } else {
        SDL_SetRenderDrawColor(_renderer, kBackground[0], kBackground[1], kBackground[2], 255);
        SDL_RenderClear(_renderer);
        SDL_RenderPresent(_renderer);
    }
    // The moment the learner first sees the program: what the start-up benchmark waits for.
    if (shown && !_presentedOnce) EventLog::instance().record("drawn", {});
    _presentedOnce = _presentedOnce || shown;
    return shown;
}

void WindowHost::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    pressPendingKey();  // no text came: Ctrl held, say
}

Vec2 WindowHost::fingerToFramePixels(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(_window, &w, &h);
    float fx = 0, fy = 0;
    SDL_RenderWindowToLogical(_renderer, static_cast<int>(x * static_cast<float>(w)), static_cast<int>(y * static_cast<float>(h)),
                              &fx, &fy);
    return {fx, fy};
}

void WindowHost::keyDown(const SDL_Event& event) {
    if (event.key.repeat) return;
    const SDL_Keycode code = event.key.keysym.sym;
    if (code == SDLK_F11) {
        toggleFullScreen();
        return;
    }
    pressPendingKey();
    const std::string name = keyNameOf(code);
    if (name.empty()) return;
    if (typesItsName(code))
        _pendingKey = PendingKey{static_cast<int>(event.key.keysym.scancode), name};
    else
        pressKey(static_cast<int>(event.key.keysym.scancode), name);
}

void WindowHost::typed(const char* text) {
    if (!_pendingKey) return;
    if (isOneTypedCharacter(text)) _pendingKey->name = text;
    pressPendingKey();
}

void WindowHost::pressPendingKey() {
    if (!_pendingKey) return;
    const PendingKey key = *_pendingKey;
    _pendingKey.reset();
    pressKey(key.scancode, key.name);
}

void WindowHost::pressKey(int scancode, const std::string& name) {
    _keysDown[scancode] = name;
    Director::getInstance()->queueKey(name, true);
}

void WindowHost::keyUp(const SDL_Event& event) {
    pressPendingKey();
    // Released under the name it was pressed with, even if Shift went up in between.
    const auto down = _keysDown.find(static_cast<int>(event.key.keysym.scancode));
    if (down == _keysDown.end()) return;
    Director::getInstance()->queueKey(down->second, false);
    _keysDown.erase(down);
}

void WindowHost::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log::warning(std::string("cannot change to full screen: ") + SDL_GetError());
        return;
    }
    EventLog::instance().record("window", {{"fullScreen", !full}});
}

void WindowHost::handle(const SDL_Event& event) {
    Director* director = Director::getInstance();
    switch (event.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) enterForeground();
            // Whatever the window system did to the window, it gets its picture again.
            if (_drawing) _drawing->showAgain();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The drawn frame may be gone with them.
            if (_drawing) _drawing->showAgain();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            _mouseDown = true;
            director->queueTouches(TouchPhase::Began, {{0, mouseAt(event.button.x, event.button.y)}});
            break;
        case SDL_MOUSEMOTION:
            if (!_mouseDown || event.motion.which == SDL_TOUCH_MOUSEID) break;
            director->queueTouches(TouchPhase::Moved, {{0, mouseAt(event.motion.x, event.motion.y)}});
            break;
        case SDL_MOUSEBUTTONUP:
            if (!_mouseDown || event.button.button != SDL_BUTTON_LEFT) break;
            _mouseDown = false;
            director->queueTouches(TouchPhase::Ended, {{0, mouseAt(event.button.x, event.button.y)}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            // Fingers are normalised to the window; touch 0 belongs to the mouse.
            const int id = 1 + static_cast<int>(event.tfinger.fingerId % 1000);
            director->queueTouches(phase, {{id, fingerToFramePixels(event.tfinger.x, event.tfinger.y)}});
            break;
        }
        case SDL_KEYDOWN: keyDown(event); break;
        case SDL_KEYUP: keyUp(event); break;
        case SDL_TEXTINPUT: typed(event.text.text); break;
        default: break;
    }
}

void WindowHost::enterBackground() {
    _mouseDown = false;
    _lifecycle.enterBackground();
}

bool WindowHost::saveShot(const std::string& path) {
    if (!_drawing) {
        log::error("shot " + path + ": this window cannot draw scenes");
        return false;
    }
    // A shot taken before the first frame shows the scene as it is now.
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!_drawing->hasFrame() && scene) _drawing->render(scene);
    return _drawing->saveFrame(path);
}

}  // namespace engine
