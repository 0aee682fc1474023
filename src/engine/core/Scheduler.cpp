/*
 * Keeps timers as heap objects in a vector, so a Timer& stays valid while callbacks add timers.
 * update walks only the timers present when it starts, per-frame updates first, and fire decides
 * whether an interval timer is due. Unscheduling during update only marks a timer cancelled, and
 * find skips it; cancelled timers are erased once the walk ends.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace engine {

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key, bool isUpdate) const {
    for (const auto& t : _timers)
        if (!t->cancelled && t->target == target && t->isUpdate == isUpdate && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, double interval,
                         bool forever, unsigned repeat, double delay) {
    if (Timer* existing = find(target, key, false)) {
        // Scheduling a key again only changes its interval, like a re-armed timer.
        existing->interval = std::max(0.0, interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0, interval);
    timer->forever = forever;
    timer->repeat = repeat;
    timer->delay = std::max(0.0, delay);
    // Counting from _now, which the director sets before delivering input, makes a timer scheduled
    // by a touch start in that frame.
    timer->lastTime = _now;
    _timers.push_back(std::move(timer));
}

void Scheduler::scheduleUpdate(Node* target) {
    if (find(target, "", true)) return;
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->isUpdate = true;
    timer->lastTime = _now;
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = find(target, key, false)) t->cancelled = true;
    // Outside update the marked timer is erased at once; inside update it is erased after the
    // walk.
    if (!_updating) std::erase_if(_timers, [](const auto& t) { return t->cancelled; });
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (Timer* t = find(target, "", true)) t->cancelled = true;
    if (!_updating) std::erase_if(_timers, [](const auto& t) { return t->cancelled; });
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : _timers)
        if (t->target == target) t->cancelled = true;
    if (!_updating) std::erase_if(_timers, [](const auto& t) { return t->cancelled; });
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key, false) != nullptr;
}

void Scheduler::clear() {
    for (auto& t : _timers) t->cancelled = true;
    if (!_updating) _timers.clear();
    _now = _lastUpdate = 0;
}

void Scheduler::fire(Timer& timer, double dt) {
    if (timer.isUpdate) {
        timer.target->update(static_cast<float>(dt));
        return;
    }
    timer.elapsed += dt;
    const bool firstCall = timer.calls == 0;
    const double due = firstCall && timer.delay > 0 ? timer.delay : timer.interval;
    // kTimeEpsilon absorbs rounding, so accumulated frame times a hair short of due still fire.
    if (timer.elapsed + kTimeEpsilon < due) return;
    // Carry the remainder so a repeating timer keeps its rhythm instead of drifting.
    const double passed = timer.elapsed;
    // Example: with interval 0.5 and 0.3 s frames, elapsed goes 0.3, then 0.6, which fires and
    // keeps 0.1; the next call comes two frames later, at 0.7.
    timer.elapsed = due > 0 ? std::max(0.0, timer.elapsed - due) : 0;
    ++timer.calls;
    // repeat counts calls after the first, so repeat 2 cancels on the third call.
    if (!timer.forever && timer.calls > timer.repeat) timer.cancelled = true;
    Callback callback = timer.callback;  // the callback may unschedule its own timer
    // A timer with interval 0 and no delay reports the time it actually accumulated; other timers
    // report the nominal due time.
    callback(static_cast<float>(due > 0 ? due : passed));
}

void Scheduler::update(double now) {
    const double previous = _lastUpdate;
    _now = _lastUpdate = now;
    _updating = true;
    // Per-frame updates run before interval timers; timers added meanwhile (also by a
    // per-frame update) wait a frame.
    const std::size_t count = _timers.size();
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < count; ++i) {
            Timer& timer = *_timers[i];
            if (timer.cancelled || timer.isUpdate != (pass == 0)) continue;
            const double dt = now - timer.lastTime;
            // lastTime advances even for a paused or stopped target, so time spent paused is never
            // delivered later.
            timer.lastTime = now;
            if (timer.target->isPaused() || !timer.target->isRunning()) continue;
            RefPtr<Node> keepAlive(timer.target);
            // Per-frame updates get the time since the previous update; interval timers get the
            // time since their own last frame.
            fire(timer, timer.isUpdate ? now - previous : dt);
        }
    }
    _updating = false;
    std::erase_if(_timers, [](const auto& t) { return t->cancelled; });
}

}  // namespace engine
