/*
 * now() calls whichever reader readFrom last set, starting from the steady clock since its epoch.
 */
#include "window/shared/clock.h"

namespace windowclock {

namespace {

Time monotonicNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

Reader reader = monotonicNow;

} // namespace

Time now()
{
    return reader();
}

void readFrom(Reader clock)
{
    reader = clock ? clock : monotonicNow;
}

} // namespace windowclock
