#pragma once
// The engine application: the program derives from it and the platform layer drives it.
// Exactly one exists; it registers itself as the current application when constructed.

#include <string>

namespace engine {

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

enum class LanguageType { Chinese, English, Other };

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// Chooses the colour, depth and stencil sizes of the view (before it exists).
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs) { sGLContextAttrs = attrs; }
    static const GLContextAttrs& getGLContextAttrs() { return sGLContextAttrs; }

    /// The device's preferred language code ("zh", "en", "ja" ...).
    void setCurrentLanguageCode(const std::string& code) { _languageCode = code; }
    const std::string& getCurrentLanguageCode() const { return _languageCode; }
    LanguageType getCurrentLanguage() const;
    /// The language of the environment's locale (LC_ALL, LC_MESSAGES, LANG), "en" when unset.
    static std::string environmentLanguageCode();

    /// The platform tells the engine that the view has a new size in pixels.
    void applicationScreenSizeChanged(int width, int height);

private:
    static GLContextAttrs sGLContextAttrs;
    std::string _languageCode = "en";
};

}  // namespace engine
