/*
 * Turns the wave formulas into the numbers a panel shows under the pointer. timeReading evaluates
 * positionsAt at t with both angular frequencies. phasorReading measures the marker's vector.
 * readoutNumber formats either kind of reading.
 */
#include "sim/readout.h"

#include "sim/envelope.h"
#include "sim/numbers.h"
#include "sim/waves.h"

#include <cmath>

std::string readoutNumber(double value, int decimals)
{
    if (!std::isfinite(value))
        return "\u2014";
    // Magnitudes of 1e9 or more, which would need ten or more integer digits, switch to three
    // significant digits.
    std::string result = std::fabs(value) < 1e9 ? fixedText(value, decimals) : significantText(value, 3);
    // A value that rounds to zero is shown as zero, not as "-0.00".
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos)
        result.erase(0, 1);
    return result;
}

double readoutTime(double t)
{
    return std::round(t * 100) / 100;
}

namespace {

double valueAt(const WaveParameters& p, Trace trace, double t)
{
    const Positions at = positionsAt(p, angularFrequency(p.Freq1), angularFrequency(p.Freq2), t);
    switch (trace) {
    case Trace::Wave1:
        return at.tip1.y;
    case Trace::Wave2:
        return at.tip2.y;
    case Trace::Sum:
        break;
    }
    return at.sum.y;
}

} // namespace

TimeReading timeReading(const WaveParameters& p, Trace trace, double t)
{
    return {t, valueAt(p, trace, t), envelopeAt(p, t), beatFrequency(p)};
}

PhasorReading phasorReading(const WaveParameters& p, Trace trace, const Positions& at)
{
    const PlanePoint tip = trace == Trace::Wave1 ? at.tip1 : trace == Trace::Wave2 ? at.tip2 : at.sum;
    const double length = std::hypot(tip.x, tip.y);
    const double most = std::fabs(double(p.Amp1)) + std::fabs(double(p.Amp2));
    // atan2 gives degrees in (-180, 180]; the fraction is NaN when both amplitudes are zero.
    return {length, std::atan2(tip.y, tip.x) * 360 / TwoPi, most > 0 ? length / most : std::nan("")};
}
