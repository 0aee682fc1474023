#include "engine/app/Desktop.h"

#include <cctype>
#include <string_view>

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"

namespace engine {

Desktop& Desktop::instance() {
    static Desktop desktop;
    return desktop;
}

bool Desktop::isOpenable(const std::string& address) {
    // Only web pages and mail: a "file:" or "javascript:" address, or one the opener would take
    // for an option ("--manual"), comes from a settings file, not from the program.
    static constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:"};
    std::string lower = address.substr(0, 8);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view scheme : kSchemes)
        if (lower.rfind(scheme, 0) == 0) return true;
    return false;
}

bool Desktop::openURL(const std::string& address) {
    if (!isOpenable(address)) {
        EventLog::instance().record("url", {{"address", address}, {"opened", false}, {"refused", true}});
        log::warning("not opened: \"" + address + "\" is not an http, https or mailto address");
        return false;
    }
    const bool opened = _backend && _backend->openURL(address);
    EventLog::instance().record("url", {{"address", address}, {"opened", opened}});
    if (_backend && !opened) log::warning("the desktop could not open " + address);
    return opened;
}

bool Desktop::setClipboardText(const std::string& text) {
    const bool copied = _backend && _backend->setClipboardText(text);
    EventLog::instance().record("clipboard", {{"text", text}, {"copied", copied}});
    if (_backend && !copied) log::warning("the clipboard did not take the text");
    return copied;
}

}  // namespace engine
