#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

/// Changes the node's opacity to a value over time. FadeIn ends at 255, FadeOut at 0.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _to(opacity) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

private:
    uint8_t _from = 255;
    uint8_t _to;
};

struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};

struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

}  // namespace engine
