#include "sim/envelope.h"

#include "sim/waves.h"

#include <cmath>

double envelopeAt(const WaveParameters& p, double t)
{
    const double a1 = p.Amp1;
    const double a2 = p.Amp2;
    const double angle = (angularFrequency(p.Freq1) - angularFrequency(p.Freq2)) * t + (double(p.Phase1) - double(p.Phase2));
    // The same length as the square root of a1^2 + a2^2 + 2 a1 a2 cos, taken
    // as the length of a1 + a2 e^(i angle): where the waves cancel, the
    // squares would cancel too and leave only their rounding.
    return std::hypot(a1 + a2 * std::cos(angle), a2 * std::sin(angle));
}

double beatFrequency(const WaveParameters& p)
{
    return std::fabs(double(p.Freq1) - double(p.Freq2));
}
