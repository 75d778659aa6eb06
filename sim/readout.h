#pragma once

#include <string>

struct Positions;
struct WaveParameters;

// What a student reads off a panel under the pointer: one line of text with
// numbers written with a point, whatever the language.
enum class Trace { Wave1, Wave2, Sum };

// The hundredth of a second nearest to t, where a time panel is read: the
// time shown and the value shown then belong together.
double readoutTime(double t);

// Over a time panel at time t: "t = 2.50 s   y = -3.54", from the formulas
// with the parameters p. Over the sum it adds the envelope's height there
// and the beat frequency.
std::string timeReadout(const WaveParameters& p, Trace trace, double t);

// Over a phasor panel: the length and angle (degrees) of the vector the
// marker shows, at positions at; over the sum also its length as a fraction
// of |a1| + |a2|.
std::string phasorReadout(const WaveParameters& p, Trace trace, const Positions& at);

// A number as the readouts write it: two decimals (or decimals), an
// exponent where that would be too long, a dash where it is no number.
std::string readoutNumber(double value, int decimals = 2);
