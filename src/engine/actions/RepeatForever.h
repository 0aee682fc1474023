#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Runs its timed action again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action) : _inner(action) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float percent) override;
    bool isDone() const override { return false; }
    float getDuration() const override;

private:
    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
