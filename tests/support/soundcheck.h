#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Measures of a recorded or generated sound, as a listener would judge it.

// Root mean square of each window of samples, in units of full scale.
std::vector<double> rmsEnvelope(std::span<const std::int16_t> samples, int window);
// Times in seconds of the quiet dips in the envelope: the quietest moment
// of each stretch where the loudness falls below a tenth of its peak.
std::vector<double> envelopeDips(std::span<const std::int16_t> samples, int rate);
// The beat frequency from the dips: how many beats a second they span,
// also where one was left out.
double beatFrequency(const std::vector<double>& dips);
// The pitch from upward zero crossings, in Hz.
double zeroCrossingFrequency(std::span<const std::int16_t> samples, int rate);
// The first and the last sample louder than a hundredth of full scale, or
// -1 when there is none.
std::int64_t firstSound(std::span<const std::int16_t> samples);
std::int64_t lastSound(std::span<const std::int16_t> samples);
