#include "sim/recording.h"

#include <cmath>

std::size_t recordingSampleLimit(double sampleRate)
{
    if (!(sampleRate > 0))
        return 0;
    const double exact = RecordingSeconds * sampleRate;
    // A rate worked out from times (100.00000000001 a second) still holds
    // the whole minute's samples, not one fewer.
    const double nearest = std::round(exact);
    const double samples = std::fabs(exact - nearest) <= 1e-9 * nearest ? nearest : std::floor(exact);
    // Four gigabytes of samples, beyond any memory the program runs in and
    // within a 32-bit size (WebAssembly's); only a nonsensical rate reaches it.
    constexpr double Most = 1e9;
    return static_cast<std::size_t>(std::fmin(samples, Most));
}
