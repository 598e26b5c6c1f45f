#pragma once

#include "engine/core/Counted.h"
#include "plib/Error.h"

namespace sxlib {

/// The body of a node class's `create`: gives a newly allocated node to the release pool and runs its
/// `init` with `args`. If that fails, it throws `plib::error` with the text `failure`.
template <class T, class... Args>
T* initOrThrow(T* fresh, const char* failure, const Args&... args)
{
    if (!engine::pooled(fresh)->init(args...))
        throw plib::error(failure);
    return fresh;
}

} // namespace sxlib

/// The body of a scene's `create`: `return inline_create(new PlayScene);`
template <class T>
T* inline_create(T* fresh)
{
    return sxlib::initOrThrow(fresh, "inline_create() failed to initialize.");
}
