/*
 * Shows an animation's frames on a sprite target. The duration is the animation's length times its
 * loop count. update turns the percent into a position within the current loop, then into a frame
 * index, and sets the frame only when that index changes. stop puts the original frame back when
 * the animation asks for it.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return animation ? makeAutoreleased<Animate>(animation) : nullptr;
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())),
      _animation(animation) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    _originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
    _shownIndex = -1;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _animation->getRestoreOriginalFrame() && _originalFrame)
        sprite->setSpriteFrame(_originalFrame.get());
    ActionInterval::stop();
}

void Animate::update(float percent) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    const unsigned loops = std::max(1u, _animation->getLoops());
    // With 2 loops and 4 frames, percent 0.6 gives inLoops 1.2, within 0.2 and index 0. Percent
    // 0.9 gives 1.8, within 0.8 and index 3.
    const double inLoops = static_cast<double>(percent) * loops;
    // Within the current loop; the last loop ends on the last frame.
    double within = inLoops - std::floor(inLoops);
    // At the end, floor would bring within back to 0 and show the first frame. Forcing 1 gives
    // min(3, 4), the last frame.
    if (percent >= 1.0f) within = 1.0;
    const int count = static_cast<int>(frames.size());
    const int index = std::min(count - 1, static_cast<int>(within * count + kTimeEpsilon));
    // startWithTarget resets the shown index to -1, so the first update always sets a frame.
    if (index == _shownIndex) return;
    _shownIndex = index;
    sprite->setSpriteFrame(frames[index].get());
}

}  // namespace engine
