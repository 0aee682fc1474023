/*
 * Instant actions that invoke a stored function at most once per run; the second one passes its
 * target node.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return makeAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    // Clears the flag so a reused action fires again on its next run.
    _called = false;
}

void CallFunc::update(float /*percent*/) {
    // An extra update in the same run does not call the function twice.
    if (_called) return;
    _called = true;
    if (_function) _function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return makeAutoreleased<CallFuncN>(std::move(function));
}

void CallFuncN::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    _called = false;
}

void CallFuncN::update(float /*percent*/) {
    if (_called) return;
    _called = true;
    if (_function) _function(_target);
}

}  // namespace engine
