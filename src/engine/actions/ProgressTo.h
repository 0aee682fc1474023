#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Moves a ProgressTimer's percentage to a value (0 … 100) over time.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo(float duration, float percent) : ActionInterval(duration), _to(percent) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

private:
    float _from = 0;
    float _to;
};

}  // namespace engine
