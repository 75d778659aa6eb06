#include "sim/examples.h"

namespace {

constexpr Example List[] = {
    {"Beats", {"5", "2.0", "0", "5", "2.2", "0"},
     "Close frequencies: the sum swells and falls silent every 5 s, at 0.2 Hz."},
    {"Cancelling", {"5", "2", "0", "5", "2", "3.1416"},
     "Equal waves half a turn apart: the sum stays at zero."},
    {"Reinforcing", {"5", "2", "0", "5", "2", "0"},
     "Equal waves in step: the sum is twice as tall."},
    {"Octave", {"5", "1", "0", "5", "2", "0"},
     "1 Hz and 2 Hz: the sum repeats every second."},
    {"Opposite turning", {"5", "2", "0", "5", "-2", "0"},
     "Phasors turning opposite ways: the tip of the sum moves along a line."},
    {"Unequal amplitudes", {"5", "2.0", "0", "2", "2.2", "0"},
     "Beats that never fall silent: the sum swells between 3 and 7."},
};

} // namespace

std::span<const Example> examples()
{
    return List;
}
