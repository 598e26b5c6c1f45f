#pragma once

namespace test {

/// Moves the clock behind `plib::now`, which otherwise stands still.
void advanceClock(long long milliseconds);

} // namespace test
