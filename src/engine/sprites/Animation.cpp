/*
 * Builds animations. create returns an autoreleased object; the constructor keeps each non-null
 * frame, so nulls in the list are dropped silently.
 */
#include "engine/sprites/Animation.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    return makeAutoreleased<Animation>(frames, delayPerUnit, loops);
}

Animation::Animation(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops)
    : _delayPerUnit(delayPerUnit), _loops(loops) {
    for (SpriteFrame* f : frames)
        if (f) _frames.emplace_back(f);
}

}  // namespace engine
