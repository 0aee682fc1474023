#include "engine/platform/SdlDesktop.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

bool SdlDesktop::openURL(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    log::warning(std::string("SDL_OpenURL: ") + SDL_GetError());
    return false;
}

bool SdlDesktop::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    log::warning(std::string("SDL_SetClipboardText: ") + SDL_GetError());
    return false;
}

}  // namespace engine
