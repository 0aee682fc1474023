#pragma once

#include <vector>

namespace engine {

class Ref;

/// The objects whose creator's reference is dropped at the end of the current frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    /// Releases every object added so far (objects added while draining wait for the next).
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace engine
