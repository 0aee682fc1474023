#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Changes the node's scale to (sx, sy) over time.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s) { return create(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy);
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), _endX(sx), _endY(sy) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

private:
    float _startX = 1, _startY = 1;
    float _endX, _endY;
};

}  // namespace engine
