#pragma once

namespace test {

/// Moves the clock behind `plib::now` and `plib::steadyNow`, which otherwise stands still.
void advanceClock(long long milliseconds);

} // namespace test
