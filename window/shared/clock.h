#pragma once

#include <chrono>

// The time every clock of the window reads (the runs', the sound's): a
// monotonic clock, unless a test gave one of its own.
namespace windowclock {

using Time = std::chrono::nanoseconds;
using Reader = Time (*)();

Time now();
// nullptr goes back to the monotonic clock.
void readFrom(Reader reader);

} // namespace windowclock
