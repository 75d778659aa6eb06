/*
 * Parses and checks the typed wave numbers, and works out where the phasor tips and the time-panel
 * abscissa lie at one instant. ReadParameters converts all six texts before storing any of them.
 * splitWaveTexts applies the same float-range test to a wave given on the command line.
 * positionsAt places each tip at amplitude times (cos, sin) of phase plus omega t, and the sum tip
 * at their vector sum.
 */
#include "sim/waves.h"

#include "sim/parse.h"

#include <cmath>
#include <limits>

namespace {

// Beyond the float range a value would become an infinity and every position
// drawn from it meaningless, so such a number is refused.
bool fitsSinglePrecision(double value)
{
    return std::fabs(value) <= std::numeric_limits<float>::max();
}

} // namespace

std::optional<int> ReadParameters(const std::array<std::string, 6>& texts, WaveParameters& p)
{
    std::array<float, 6> values{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double value = parseNumber(texts[i]);
        // A NaN also fails this comparison, so it is refused as well.
        if (!fitsSinglePrecision(value))
            return static_cast<int>(i);
        values[i] = static_cast<float>(value);
    }
    // p is written only here, after every text has passed, so an early return leaves it as it was.
    p.Amp1 = values[0];
    p.Freq1 = values[1];
    p.Phase1 = values[2];
    p.Amp2 = values[3];
    p.Freq2 = values[4];
    p.Phase2 = values[5];
    return std::nullopt;
}

std::optional<std::array<std::string, 3>> splitWaveTexts(std::string_view text)
{
    std::array<std::string, 3> texts;
    std::size_t field = 0;
    for (const char c : text) {
        if (c != ',') {
            texts[field].push_back(c);
        } else if (++field == texts.size()) {
            return std::nullopt;
        }
    }
    // With fewer than two commas, field stays below 2: "1,2" ends with field 1 and is refused. An
    // empty field between commas is kept as an empty text.
    if (field != texts.size() - 1)
        return std::nullopt;
    for (const std::string& t : texts)
        if (!fitsSinglePrecision(parseNumber(t)))
            return std::nullopt;
    return texts;
}

double angularFrequency(float freq)
{
    return TwoPi * static_cast<double>(freq);
}

namespace {

PlanePoint tip(float amp, float phase, double omega, double t)
{
    const double angle = static_cast<double>(phase) + omega * t;
    return {static_cast<double>(amp) * std::cos(angle), static_cast<double>(amp) * std::sin(angle)};
}

} // namespace

Positions positionsAt(const WaveParameters& p, double omega1, double omega2, double t)
{
    Positions at;
    at.tip1 = tip(p.Amp1, p.Phase1, omega1, t);
    at.tip2 = tip(p.Amp2, p.Phase2, omega2, t);
    at.sum = {at.tip1.x + at.tip2.x, at.tip1.y + at.tip2.y};
    at.X = XPerSecond * t;
    return at;
}

Positions startPositions(const WaveParameters& p)
{
    // Zero angular frequencies at t = 0 put each tip at amp (cos phase, sin phase) and X at 0.
    return positionsAt(p, 0, 0, 0);
}
