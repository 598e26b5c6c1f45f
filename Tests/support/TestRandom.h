#pragma once

#include <cstdint>

namespace test {

/// Restarts the generator behind `plib::rand` and `plib::randf` on the calling thread.
void seedRandom(std::uint32_t seed);

} // namespace test
