#include "engine/base/EventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

EventLog& EventLog::instance() {
    static EventLog log;
    return log;
}

EventLog::~EventLog() { close(); }

bool EventLog::open(const std::string& path) {
    close();
    // Unbuffered: each line goes to the file with one write, nothing is held in the process.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error("cannot write the events log " + path);
        return false;
    }
    _fd = fd;
    return true;
}

void EventLog::close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

void EventLog::record(const std::string& event, nlohmann::json fields) {
    if (_fd < 0) return;
    const double t = _clock ? _clock() : 0.0;
    nlohmann::json line = nlohmann::json::object();
    // Millisecond resolution keeps the log readable and stable across platforms.
    line["t"] = std::round(t * 1000.0) / 1000.0;
    line["event"] = event;
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Texts come from content and settings; bytes that are not UTF-8 are written replaced,
    // never fatal.
    writeLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void EventLog::writeLine(const std::string& line) {
    std::lock_guard lock(_writing);
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(_fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            log::warningOnce("the events log cannot be written any further");
            return;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

}  // namespace engine
