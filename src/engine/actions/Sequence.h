#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Runs its actions one after another; every action whose time has come runs in the same
/// frame, so instant actions at a boundary never wait for the next frame.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<Action*> actions);
    static Sequence* create(const std::vector<Action*>& actions);

    bool init() { return true; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float percent) override;

    explicit Sequence(const std::vector<Action*>& actions);

private:
    static float totalDuration(const std::vector<Action*>& actions);

    std::vector<RefPtr<Action>> _actions;
    std::vector<float> _startTimes;
    std::size_t _current = 0;     // first action not finished yet
    bool _currentStarted = false;
};

}  // namespace engine
