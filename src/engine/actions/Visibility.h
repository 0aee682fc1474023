#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Makes the node visible (Show) or invisible (Hide) at once.
class SetVisible : public ActionInstant {
public:
    explicit SetVisible(bool visible) : _visible(visible) {}
    void update(float percent) override;

private:
    bool _visible;
};

struct Show {
    static SetVisible* create() { return makeAutoreleased<SetVisible>(true); }
};

struct Hide {
    static SetVisible* create() { return makeAutoreleased<SetVisible>(false); }
};

}  // namespace engine
