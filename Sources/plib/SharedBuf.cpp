/*
 * Copies `n` bytes into a zeroed block one byte longer, so the NUL needs no write.
 */
#include "plib/SharedBuf.h"

#include <cstring>

namespace plib {

shared_buf<char> make_charbuf(const char* text, unsigned n)
{
    if (!text)
        throw error("plib::make_charbuf() String should not be null!");
    shared_buf<char> buffer(n + 1);
    std::memcpy(buffer.get(), text, n);
    return buffer;
}

} // namespace plib
