#include "sim/envelope.h"

#include "sim/waves.h"

#include <algorithm>
#include <cmath>

double envelopeAt(const WaveParameters& p, double t)
{
    const double a1 = p.Amp1;
    const double a2 = p.Amp2;
    const double angle = (angularFrequency(p.Freq1) - angularFrequency(p.Freq2)) * t + (double(p.Phase1) - double(p.Phase2));
    // Rounding can take the square a hair below zero where the waves cancel.
    return std::sqrt(std::max(0.0, a1 * a1 + a2 * a2 + 2 * a1 * a2 * std::cos(angle)));
}

double beatFrequency(const WaveParameters& p)
{
    return std::fabs(double(p.Freq1) - double(p.Freq2));
}
