#pragma once
// Reference-counted ownership of engine objects. A new object starts with one reference
// held by its creator; `autorelease` hands that reference to the pool, which drops it at
// the end of the frame. Parents, the director and running actions retain what they keep.

#include <cassert>
#include <cstdint>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++_referenceCount; }
    void release();
    /// Gives the creator's reference to the current autorelease pool; returns this.
    Ref* autorelease();
    uint32_t referenceCount() const { return _referenceCount; }

    /// Number of engine objects alive now (leak checks in tests).
    static int64_t liveObjects();

protected:
    Ref();

private:
    uint32_t _referenceCount = 1;
};

/// Holds one reference to an engine object for as long as it lives.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) {  // NOLINT(google-explicit-constructor): used like a raw pointer
        if (_p) _p->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}  // NOLINT(google-explicit-constructor)
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(_p, o._p);
        return *this;
    }
    void reset() {
        if (T* p = std::exchange(_p, nullptr)) p->release();
    }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const RefPtr& o) const { return _p == o._p; }
    bool operator==(const T* o) const { return _p == o; }

private:
    T* _p = nullptr;
};

/// Makes an object with `new T(args)` and runs its `init`; returns it autoreleased, or
/// nullptr when `init` fails. The factory behind every engine and scene `create`.
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    if (!object->init()) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
