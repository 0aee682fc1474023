/*
 * Counts live engine objects and drops references, deleting an object when its last one goes.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

namespace {
int64_t gLiveObjects = 0;
}

Ref::Ref() { ++gLiveObjects; }

Ref::~Ref() { --gLiveObjects; }

void Ref::release() {
    assert(_referenceCount > 0 && "release of an object that is already free");
    // Example: an object created at 1, retained by a parent to 2, then autoreleased and drained,
    // is back at 1, and the parent's release deletes it.
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

int64_t Ref::liveObjects() { return gLiveObjects; }

}  // namespace engine
