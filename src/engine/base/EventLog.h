#pragma once
// The JSON-lines log of what the program did to the outside world (sounds, music, speech,
// links, alerts, scenes...): one object a line with the virtual time "t" and "event".

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class EventLog {
public:
    static EventLog& instance();

    /// Starts writing to `path` (truncated). Without a file, events are dropped.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return _out != nullptr; }

    /// Virtual seconds stamped on each event.
    void setClock(std::function<double()> clock) { _clock = std::move(clock); }

    /// Writes {"t", "event", ...fields} and flushes, so a killed program loses nothing logged.
    void record(const std::string& event, nlohmann::json fields = nlohmann::json::object());

private:
    std::unique_ptr<std::ofstream> _out;
    std::function<double()> _clock;
};

}  // namespace engine
