/*
 * Opens links by spawning xdg-open, found on PATH, without a shell, and sets the clipboard through
 * SDL. openURL reports success once the opener starts; a detached thread then waits for it and
 * logs a warning if it exits nonzero or by a signal. Failures are logged and returned as false.
 */
#include "engine/platform/SdlDesktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kOpener = "xdg-open";

/// Waits for the opener in the background: it may take a while to find the browser, and what
/// went wrong is only known at its end.
void reportWhenDone(pid_t opener, std::string address) {
    std::thread([opener, address = std::move(address)] {
        int status = 0;
        // Retries waitpid when a signal interrupts it; reaping the child also keeps it from
        // lingering as a zombie.
        while (waitpid(opener, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        // A child killed by a signal has no exit code, so -1 is shown.
        log::warning(std::string(kOpener) + " could not open " + address + " (exit status " +
                     std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
                     "): is a web browser or mail program set up?");
    }).detach();
}

}  // namespace

std::string SdlDesktop::findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    // PATH is split at each colon and empty entries are skipped; the first executable match in
    // PATH order wins.
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool SdlDesktop::openURL(const std::string& address) {
    const std::string opener = findOnPath(kOpener);
    if (opener.empty()) {
        log::warning("links cannot be opened: " + std::string(kOpener) +
                     " is not installed (it comes with the xdg-utils package)");
        return false;
    }
    // The address is one argument of its own: no shell ever reads it.
    const char* argv[] = {kOpener, address.c_str(), nullptr};
    pid_t child = 0;
    // posix_spawn returns its error code instead of setting errno, hence strerror(error).
    if (const int error = posix_spawn(&child, opener.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ);
        error != 0) {
        log::warning(std::string(kOpener) + " could not be started: " + std::strerror(error));
        return false;
    }
    reportWhenDone(child, address);
    return true;
}

bool SdlDesktop::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    log::warning(std::string("SDL_SetClipboardText: ") + SDL_GetError());
    return false;
}

}  // namespace engine
