#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Toggles the node's visibility `times` times over the duration; the visibility it had at
/// the start is restored at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    Blink(float duration, unsigned times) : ActionInterval(duration), _times(times) {}

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float percent) override;

private:
    unsigned _times;
    bool _originalVisible = true;
};

}  // namespace engine
