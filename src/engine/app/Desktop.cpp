#include "engine/app/Desktop.h"

#include "engine/base/EventLog.h"
#include "engine/base/Log.h"

namespace engine {

Desktop& Desktop::instance() {
    static Desktop desktop;
    return desktop;
}

bool Desktop::openURL(const std::string& address) {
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
