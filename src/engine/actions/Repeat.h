#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Runs its action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(Action* action, unsigned times);
    Repeat(Action* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float percent) override;

private:
    RefPtr<Action> _inner;
    unsigned _times;
    unsigned _completed = 0;
};

}  // namespace engine
