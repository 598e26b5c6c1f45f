#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// An object that deletes itself when its last reference is released. A new one has one reference,
/// its creator's, which normally goes to the release pool through `pooled`. Main thread only.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void retain() { ++references; }
    void release();
    /// Hands one reference to the release pool.
    void releaseLater();
    int getReferenceCount() const { return references; }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    int references = 1;
};

/// Releases what the pool holds. The engine does this at the end of every frame.
void drainReleasePool();

/// Gives a new object to the release pool: it lives to the end of the frame, and longer only if
/// something has taken a reference by then.
template <class T>
T* pooled(T* object)
{
    object->releaseLater();
    return object;
}

/// A handle that holds one reference to a counted object, or nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : object(target)
    {
        if (object)
            object->retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }
    ~Ref()
    {
        if (object)
            object->release();
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

} // namespace engine
