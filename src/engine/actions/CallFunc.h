#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

/// Calls a function once when its turn comes.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : _function(std::move(function)) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

private:
    std::function<void()> _function;
    bool _called = false;
};

/// Calls a function with the node that runs it.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    explicit CallFuncN(std::function<void(Node*)> function) : _function(std::move(function)) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

private:
    std::function<void(Node*)> _function;
    bool _called = false;
};

}  // namespace engine
