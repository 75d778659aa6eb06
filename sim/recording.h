#pragma once

#include <cstddef>
#include <vector>

// Only the first minute of a recording is used: two forks' beats show many
// times over within it, and a minute at the highest rate a recorder uses is
// still few enough samples to fit quickly, in the browser too.
inline constexpr double RecordingSeconds = 60;

// A class's own recording as the program keeps it: one channel, evenly
// sampled, read from a sound file or a CSV of time and value.
struct Recording {
    std::vector<float> samples;
    // Samples a second; not always a whole number when read from a CSV.
    double sampleRate = 0;
    // The recording went on past RecordingSeconds, and only its first
    // RecordingSeconds were kept, which the program says.
    bool cut = false;
};

// How many samples at sampleRate start within RecordingSeconds, the first at
// 0 (as many as a minute's worth at a whole rate); 0 for a rate that is not
// a positive number.
std::size_t recordingSampleLimit(double sampleRate);
