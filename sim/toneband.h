#pragma once

#include <complex>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Where a recording's tones stand, from its spectrum, and the recording
// around them as a slow complex signal: what the beat fit guesses from and
// what the recorded envelope is drawn from. A sample that is no number (a
// dropout) reads as silence here.

// Tones are looked for above this: below it lie a room's rumble and the
// mains' hum, and no tuning fork a class uses.
inline constexpr double LowestToneHz = 70;
// The band taken around the strongest tone reaches this far on either side.
// Beats faster than this are heard as a rough tone rather than counted, and
// a second tone farther away is another sound, not the beat's partner.
inline constexpr double WidestBeatHz = 50;

struct StrongestTone {
    double frequency = 0; // Hz
    // The tone's peak in the coarse spectrum over the spectrum's median,
    // the noise floor (powers, not decibels).
    double peakOverFloor = 0;
};

// The strongest peak between LowestToneHz and near the Nyquist frequency of
// a coarse spectrum (Hann-windowed periodograms of about half a second,
// averaged over the recording), to a fraction of a hertz. Nothing for fewer
// than 64 samples, a rate below four times LowestToneHz, or no sound at all.
std::optional<StrongestTone> strongestTone(std::span<const float> samples, double sampleRate);

struct SpectralPeak {
    double frequency = 0; // Hz
    // The amplitude a steady tone with this peak would have.
    double height = 0;
    // The peak's power over the noise's at one line of the spectrum.
    double overNoise = 0;
};

// The recording shifted down by centre and kept within WidestBeatHz of it:
// value k stands at k / rate seconds from the first sample, and its length
// is the length of the sum of the phasors of the tones in the band, the
// envelope the program draws for two waves.
struct ToneBand {
    double centre = 0; // Hz
    double rate = 0;   // values a second
    std::vector<std::complex<double>> values;
    // Values this close to either end were filtered from less than their
    // whole span, and stand a little apart from what lies beyond the ends.
    std::size_t edge = 0;

    // What the band's spectrum shows (Hann-windowed, zero-padded eightfold):
    // its peaks within WidestBeatHz of the centre, strongest first, each
    // placed between the spectrum's lines by a parabola through the
    // logarithms of the three highest. Two tones closer than about
    // 3 / seconds show as one peak.
    std::vector<SpectralPeak> peaks;
    // The RMS of the noise in one value, from the spectrum's median line,
    // which the tones' few lines do not move.
    double noise = 0;
};

ToneBand toneBand(std::span<const float> samples, double sampleRate, double centre);
