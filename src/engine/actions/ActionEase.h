/*
 * ActionEase holds its inner action through a RefPtr together with a curve function. The Ease
 * structs below hold no state; each one only offers a create function that builds an ActionEase
 * with its own curve.
 */
#pragma once
// Easing wrappers: they run an inner timed action with a curved percent.

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    // The constructor reads inner's duration, so inner must be non-null. The create functions
    // return nullptr instead of calling it with null.
    ActionEase(ActionInterval* inner, std::function<float(float)> curve);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float percent) override;

private:
    RefPtr<ActionInterval> _inner;
    std::function<float(float)> _curve;
};

struct EaseIn {
    static ActionEase* create(ActionInterval* action, float rate);
};
struct EaseOut {
    static ActionEase* create(ActionInterval* action, float rate);
};
struct EaseInOut {
    static ActionEase* create(ActionInterval* action, float rate);
};
struct EaseSineIn {
    static ActionEase* create(ActionInterval* action);
};
struct EaseSineOut {
    static ActionEase* create(ActionInterval* action);
};

}  // namespace engine
