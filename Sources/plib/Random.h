#pragma once

namespace plib {

/// A uniform random integer from 0 to `n`, both included.
unsigned rand(unsigned n);

/// A uniform random float between 0 and `x`, which may be negative.
float randf(float x);

} // namespace plib
