// A library with thread storage of its own, loaded at run time as the graphics driver's are.

#include <cstdlib>

namespace {

thread_local void* held = nullptr;

} // namespace

/// The size of each thread's storage, which the C library allocates on the heap as the thread first
/// touches it.
extern "C" std::size_t threadStorageSize()
{
    return sizeof held;
}

/// Gives the calling thread's storage the one pointer to a new block, and the storage's address.
extern "C" void* holdInThreadStorage(std::size_t size)
{
    held = std::malloc(size);
    return static_cast<void*>(&held);
}

extern "C" void freeFromThreadStorage()
{
    std::free(held);
    held = nullptr;
}
