/*
 * Sizes a plain node to the Director's visible area when it is initialized.
 */
#include "engine/nodes/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
