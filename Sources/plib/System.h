#pragma once

#include <cstdint>

/// The places where time and chance enter the program. They are defined in system/, outside
/// the library, so that tests can link a clock and a generator of their own.
namespace plib {

/// Milliseconds since the epoch on the wall clock.
long long now();
/// Milliseconds from some fixed moment on a clock that nobody sets, for deadlines.
long long steadyNow();

namespace _internal {

/// 32 uniformly random bits.
std::uint32_t random_bits();

} // namespace _internal

} // namespace plib
