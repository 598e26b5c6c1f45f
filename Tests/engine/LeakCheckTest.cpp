// The leak checker itself, as it ends each sanitized test. The graphics driver loads libraries with thread
// storage of their own, as the test's library is.
#ifdef __SANITIZE_ADDRESS__

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <latch>
#include <thread>
#include <vector>

/// Whether the block starts an allocation of the sanitizer's heap.
extern "C" int __sanitizer_get_ownership(const volatile void* block);

namespace {

using Size = std::size_t (*)();
using Hold = void* (*)(std::size_t);
using FreeHeld = void (*)();

constexpr std::uintptr_t PAGE = 4096;
/// Where in its page a block starts whose bounds the checker could guess from the 16 bytes before it.
constexpr std::uintptr_t GUESSED_OFFSET = 16;
constexpr std::size_t PROBES = 1000;
/// Of another size than the storage, so that allocating it does not take the storage's place.
constexpr std::size_t HELD_SIZE = 1000;
constexpr int THREADS = 8;

std::uintptr_t address(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

/// Allocates blocks of the storage's size until the next one, as the allocator hands them out one after
/// another, would start at GUESSED_OFFSET; then touches the library's storage for the first time, gives
/// its address, and keeps it until `release`.
void holdAtTheGuessedOffset(std::size_t size, Hold hold, FreeHeld freeHeld, std::promise<void*> storage,
                            const std::latch& release)
{
    std::vector<void*> probes;
    probes.reserve(PROBES);
    probes.push_back(std::malloc(size));
    while (probes.size() < PROBES) {
        probes.push_back(std::malloc(size));
        const std::uintptr_t step = address(probes.back()) - address(probes[probes.size() - 2]);
        if ((address(probes.back()) + step) % PAGE == GUESSED_OFFSET)
            break;
    }
    storage.set_value(hold(HELD_SIZE));
    release.wait();
    freeHeld();
    for (void* probe : probes)
        std::free(probe);
}

/// A block to which nothing points, allocated on a thread that has ended so that no register or stack
/// of a live one keeps its address; given with its bits inverted.
std::uintptr_t allocateUnreachable(std::size_t size)
{
    std::uintptr_t hidden = 0;
    std::thread([&] { hidden = ~address(std::malloc(size)); }).join();
    return hidden;
}

} // namespace

TEST(LeakChecker, ScansTheThreadStorageOfALoadedLibraryAndStillFindsWhatIsLost)
{
    void* library = dlopen(THREAD_STORAGE_LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto size = reinterpret_cast<Size>(dlsym(library, "threadStorageSize"));
    const auto hold = reinterpret_cast<Hold>(dlsym(library, "holdInThreadStorage"));
    const auto freeHeld = reinterpret_cast<FreeHeld>(dlsym(library, "freeFromThreadStorage"));
    ASSERT_TRUE(size && hold && freeHeld) << dlerror();

    std::latch release(1);
    std::vector<std::jthread> threads;
    struct Release {
        std::latch& latch;
        ~Release() { latch.count_down(); }
    } releaseAtEnd{release};
    bool placed = false;
    for (int attempt = 0; attempt < THREADS && !placed; ++attempt) {
        std::promise<void*> storage;
        std::future<void*> where = storage.get_future();
        threads.emplace_back(holdAtTheGuessedOffset, size(), hold, freeHeld, std::move(storage),
                             std::cref(release));
        void* block = where.get();
        ASSERT_TRUE(__sanitizer_get_ownership(block)) << "The library's thread storage is not on the heap.";
        placed = address(block) % PAGE == GUESSED_OFFSET;
    }
    ASSERT_TRUE(placed) << "No thread's storage started " << GUESSED_OFFSET << " bytes into a page.";

    // The one pointer to the block that the library holds is in that storage.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);

    // The checker reports this one.
    const std::uintptr_t lost = allocateUnreachable(1234);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 1);
    std::free(reinterpret_cast<void*>(~lost));
}

#endif
