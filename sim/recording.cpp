#include "sim/recording.h"

#include <cmath>

std::size_t recordingSampleLimit(double sampleRate)
{
    if (!(sampleRate > 0))
        return 0;
    // Four gigabytes of samples, beyond any memory the program runs in and
    // within a 32-bit size (WebAssembly's); only a nonsensical rate reaches it.
    constexpr double Most = 1e9;
    return static_cast<std::size_t>(std::fmin(std::ceil(RecordingSeconds * sampleRate), Most));
}
