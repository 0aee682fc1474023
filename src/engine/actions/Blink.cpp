/*
 * Blink splits the normalised time into `_times` equal slices and shows the node only in the
 * second half of each slice. Start records the visibility, and both stop and the final update
 * restore it.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace engine {

Blink* Blink::create(float duration, unsigned times) { return makeAutoreleased<Blink>(duration, times); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target ? target->isVisible() : true;
}

void Blink::stop() {
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float percent) {
    if (!_target || _times == 0) return;
    if (percent >= 1.0f) {
        _target->setVisible(_originalVisible);
        return;
    }
    // With _times 4 the slice is 0.25. At percent 0.3, within is 0.05, not above 0.125, so the
    // node is hidden; at 0.4, within is 0.15, so it is shown.
    const float slice = 1.0f / static_cast<float>(_times);
    const float within = std::fmod(percent, slice);
    _target->setVisible(within > slice / 2);
}

}  // namespace engine
