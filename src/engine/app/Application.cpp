/*
 * Application registers itself in a file-level pointer on construction and clears it on
 * destruction, and getInstance returns it. The language code is mapped to a LanguageType by its
 * first two letters. environmentLanguageCode reads the POSIX locale variables in priority order. A
 * screen size change is forwarded to the Director's view when one exists.
 */
#include "engine/app/Application.h"

#include <cassert>
#include <cstdlib>

#include "engine/core/Director.h"

namespace engine {

namespace {
Application* gCurrent = nullptr;
}

GLContextAttrs Application::sGLContextAttrs;

Application::Application() {
    // The assert is checked only in builds without NDEBUG.
    assert(!gCurrent && "only one application may exist");
    gCurrent = this;
}

Application::~Application() {
    // Only the registered instance clears the pointer.
    if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::getInstance() { return gCurrent; }

LanguageType Application::getCurrentLanguage() const {
    // "zh_CN" gives "zh" and Chinese; a shorter code such as "" gives Other.
    const std::string code = _languageCode.substr(0, 2);
    if (code == "zh") return LanguageType::Chinese;
    if (code == "en") return LanguageType::English;
    return LanguageType::Other;
}

std::string Application::environmentLanguageCode() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string locale(value);
        // The C and POSIX locales count as English.
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
        // "de_DE.UTF-8" gives "de"; a value without _, . or @ is returned whole.
        return locale.substr(0, locale.find_first_of("_.@"));
    }
    return "en";
}

void Application::applicationScreenSizeChanged(int width, int height) {
    // Without a view the new size is dropped.
    if (GLView* view = Director::getInstance()->getOpenGLView())
        view->setFrameSize(Size(static_cast<float>(width), static_cast<float>(height)));
}

}  // namespace engine
