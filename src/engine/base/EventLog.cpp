#include "engine/base/EventLog.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

EventLog& EventLog::instance() {
    static EventLog log;
    return log;
}

bool EventLog::open(const std::string& path) {
    auto out = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*out) {
        log::error("cannot write the events log " + path);
        return false;
    }
    _out = std::move(out);
    return true;
}

void EventLog::close() { _out.reset(); }

void EventLog::record(const std::string& event, nlohmann::json fields) {
    if (!_out) return;
    const double t = _clock ? _clock() : 0.0;
    nlohmann::json line = nlohmann::json::object();
    // Millisecond resolution keeps the log readable and stable across platforms.
    line["t"] = std::round(t * 1000.0) / 1000.0;
    line["event"] = event;
    for (auto& [key, value] : fields.items()) line[key] = value;
    *_out << line.dump() << '\n';
    _out->flush();
}

}  // namespace engine
