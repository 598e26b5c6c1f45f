#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const
    {
        Free(object);
    }
};

/// The owner of something from a C library, which the function `Free` gives back.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

} // namespace engine
