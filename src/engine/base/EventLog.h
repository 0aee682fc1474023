#pragma once
// The JSON-lines log of what the program did to the outside world (sounds, music, speech,
// links, alerts, scenes...): one object a line with the virtual time "t" and "event".

#include <functional>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class EventLog {
public:
    static EventLog& instance();

    /// Starts writing to `path` (truncated). Without a file, events are dropped.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return _fd >= 0; }

    /// Virtual seconds stamped on each event.
    void setClock(std::function<double()> clock) { _clock = std::move(clock); }

    /// Writes {"t", "event", ...fields} as one line in one write to the file, so a killed
    /// program loses nothing logged and leaves no half line (short of a full disk).
    void record(const std::string& event, nlohmann::json fields = nlohmann::json::object());

private:
    EventLog() = default;
    ~EventLog();
    void writeLine(const std::string& line);

    int _fd = -1;
    std::mutex _writing;  // downloads and speech may report from their threads
    std::function<double()> _clock;
};

}  // namespace engine
