#pragma once
// Timed callbacks of nodes. Each timer measures its own time from the moment it was
// scheduled, so a one-shot of 1 s scheduled at t fires in the frame at t + 1 s.
// Timers added during an update wait for the next frame; cancelled ones are dropped after.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    struct Timer {
        Node* target = nullptr;
        std::string key;
        Callback callback;
        double interval = 0;   // 0 = every frame
        double delay = 0;      // before the first call; 0 = one interval
        unsigned repeat = 0;   // calls after the first; ignored when forever
        bool forever = true;
        bool isUpdate = false; // calls target->update(dt)
        double elapsed = 0;
        double lastTime = 0;
        unsigned calls = 0;
        bool cancelled = false;
    };

    /// Schedules (or re-schedules) `key` of `target`.
    void schedule(Node* target, const std::string& key, Callback callback, double interval,
                  bool forever, unsigned repeat, double delay);
    void scheduleUpdate(Node* target);
    void unschedule(Node* target, const std::string& key);
    void unscheduleUpdate(Node* target);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    /// Runs every due callback for the virtual time `now` (seconds).
    void update(double now);
    double now() const { return _now; }
    /// The virtual time from which timers scheduled from now on count (seconds).
    void setNow(double now) { _now = now; }
    /// Drops every timer and restarts the clock at 0 (director reset).
    void clear();

private:
    Timer* find(const Node* target, const std::string& key, bool isUpdate) const;
    void fire(Timer& timer, double dt);

    std::vector<std::unique_ptr<Timer>> _timers;
    double _now = 0;
    double _lastUpdate = 0;  // time of the last update, for the per-frame updates' dt
    bool _updating = false;
};

}  // namespace engine
