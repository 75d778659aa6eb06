#pragma once

#include <string>

struct Positions;
struct WaveParameters;

// What a student reads off a panel under the pointer; the window puts the
// numbers into words of the language it speaks.
enum class Trace { Wave1, Wave2, Sum };

// The hundredth of a second nearest to t, where a time panel is read: the
// time shown and the value shown then belong together.
double readoutTime(double t);

// A time panel at time t, from the formulas with the parameters p: the
// value, and for the sum the envelope's height there and the beat frequency.
struct TimeReading {
    double t = 0;
    double y = 0;
    double envelope = 0;
    double beats = 0;
};
TimeReading timeReading(const WaveParameters& p, Trace trace, double t);

// A phasor panel: the vector its marker shows, at positions at, with its
// length, its angle in degrees and, for the sum, its length as a fraction
// of |a1| + |a2| (not a number when both are zero).
struct PhasorReading {
    double length = 0;
    double degrees = 0;
    double fractionOfLongest = 0;
};
PhasorReading phasorReading(const WaveParameters& p, Trace trace, const Positions& at);

// A number as the readouts write it, with a point in every language: two
// decimals (or decimals), an exponent where that would be too long, a dash
// where it is no number.
std::string readoutNumber(double value, int decimals = 2);
