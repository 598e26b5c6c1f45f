#pragma once

#include "plib/Error.h"

#include <cstdlib>
#include <memory>
#include <new>

namespace plib {

/// A block of bytes with its size. Copies share the block, which is freed with the last of them.
template <class T>
class shared_buf {
    static_assert(sizeof(T) == 1);

public:
    shared_buf() = default;

    /// A new block of `n` zero bytes.
    explicit shared_buf(unsigned n)
    {
        if (n == 0)
            throw error("shared_buf::ctor() Size should be greater than 0.");
        void* block = std::calloc(n, 1);
        if (!block)
            throw std::bad_alloc();
        fastset(block, n);
    }

    T* get() const { return static_cast<T*>(storage.get()); }
    unsigned size() const { return storage ? length : 0; }
    explicit operator bool() const { return size() != 0; }

    /// Adopts a block that comes from `malloc`.
    void fastset(void* block, unsigned n)
    {
        if (!block)
            throw error("shared_buf::fastset() Pointer should not be null!");
        storage.reset(block, [](void* owned) { std::free(owned); });
        length = n;
    }

private:
    std::shared_ptr<void> storage;
    unsigned length = 0;
};

/// A buffer of `n` + 1 bytes: the first `n` of the text, and a NUL.
shared_buf<char> make_charbuf(const char* text, unsigned n);

} // namespace plib
