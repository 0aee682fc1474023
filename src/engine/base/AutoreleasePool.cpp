/*
 * Holds the single pool that Ref::autorelease fills and that drain empties.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { _objects.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> releasing;
    // The loop runs over a swapped-out list, so a release that calls add cannot reallocate the
    // vector under it.
    releasing.swap(_objects);
    for (Ref* object : releasing) object->release();
}

// The search is linear, and an object added twice is released twice at drain.
bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
