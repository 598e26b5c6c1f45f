/*
 * Draws from one random device per thread, so threads share none.
 */
#include "plib/System.h"

#include <random>

std::uint32_t plib::_internal::random_bits()
{
    thread_local std::random_device device;
    return device();
}
