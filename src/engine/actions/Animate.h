/*
 * Declares an interval action that keeps its Animation and a SpriteFrame through RefPtr, and a
 * shown index that starts at -1; its behaviour lives in the start, stop and update overrides.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/sprites/Animation.h"

namespace engine {

/// Plays an Animation on a Sprite.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float percent) override;

private:
    RefPtr<Animation> _animation;
    RefPtr<SpriteFrame> _originalFrame;
    int _shownIndex = -1;
};

}  // namespace engine
