#include "plib/Random.h"

#include "plib/System.h"

#include <limits>
#include <random>

namespace plib {

namespace {

/// The random device in the shape that the standard distributions take.
struct Source {
    using result_type = std::uint32_t;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() const { return _internal::random_bits(); }
};

} // namespace

unsigned rand(unsigned n)
{
    Source source;
    return std::uniform_int_distribution<unsigned>(0, n)(source);
}

float randf(float x)
{
    Source source;
    return x * std::generate_canonical<float, std::numeric_limits<float>::digits>(source);
}

} // namespace plib
