/*
 * Backs plib's random numbers with one generator per thread, which tests can seed afresh.
 */
#include "support/TestRandom.h"

#include "plib/System.h"

#include <random>

namespace {

thread_local std::mt19937 generator;

} // namespace

std::uint32_t plib::_internal::random_bits()
{
    return generator();
}

void test::seedRandom(std::uint32_t seed)
{
    generator.seed(seed);
}
