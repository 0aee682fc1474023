/*
 * An interval action whose update does nothing, so it only takes up its duration, for example as a
 * gap in a Sequence.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds) { return makeAutoreleased<DelayTime>(seconds); }
    explicit DelayTime(float seconds) : ActionInterval(seconds) {}
    void update(float /*percent*/) override {}
};

}  // namespace engine
