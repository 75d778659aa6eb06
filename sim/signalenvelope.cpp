#include "sim/signalenvelope.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// A dip or a crest counts when the envelope falls (rises) by this share of
// the crest on both sides, well below the swing of beats whose weaker tone
// has a twentieth of the stronger's amplitude, and by this many times the
// RMS of the band's noise, whose ripple in the envelope (about 0.7 of it)
// reaches that once in a hundred million.
constexpr double ClearShare = 0.1;
constexpr double ClearOfNoise = 4;

// Where the top or bottom of a parabola through three equally spaced values
// lies, in spacings from the middle one.
double vertexOffset(double before, double at, double after)
{
    const double curvature = before - 2 * at + after;
    if (curvature == 0)
        return 0;
    return std::clamp(0.5 * (before - after) / curvature, -0.5, 0.5);
}

} // namespace

SignalEnvelope::SignalEnvelope(std::span<const float> samples, double sampleRate)
{
    if (sampleRate > 0)
        seconds_ = double(samples.size()) / sampleRate;
    if (const std::optional<StrongestTone> tone = strongestTone(samples, sampleRate))
        band_ = toneBand(samples, sampleRate, tone->frequency);
    findTurns();
}

SignalEnvelope::SignalEnvelope(ToneBand band, double seconds)
    : band_(std::move(band))
    , seconds_(seconds)
{
    findTurns();
}

double SignalEnvelope::heightAt(double t) const
{
    const std::vector<std::complex<double>>& values = band_.values;
    if (values.empty() || !(t >= 0 && t <= seconds_))
        return 0;
    const double at = std::min(t * band_.rate, double(values.size() - 1));
    const auto k = std::size_t(at);
    if (k + 1 >= values.size())
        return std::abs(values.back());
    const double share = at - double(k);
    return (1 - share) * std::abs(values[k]) + share * std::abs(values[k + 1]);
}

std::vector<float> SignalEnvelope::heights(double step) const
{
    std::vector<float> line;
    if (!(step > 0) || !std::isfinite(step))
        return line;
    const auto count = std::size_t(std::floor(seconds_ / step)) + 1;
    line.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        line.push_back(float(heightAt(double(i) * step)));
    return line;
}

void SignalEnvelope::findTurns()
{
    const std::size_t count = band_.values.size();
    const std::size_t edge = std::max<std::size_t>(1, band_.edge);
    if (count < 2 * edge + 3)
        return;
    std::vector<double> height(count);
    for (std::size_t k = 0; k < count; ++k)
        height[k] = std::abs(band_.values[k]);

    // Whether, walking from k in one direction, the envelope reaches
    // `level` (rising when `up`) before it passes height[k] the other way.
    auto sideReaches = [&](std::size_t k, std::ptrdiff_t direction, double level, bool up) {
        for (auto j = std::ptrdiff_t(k) + direction; j >= 0 && j < std::ptrdiff_t(count); j += direction) {
            const double h = height[std::size_t(j)];
            if (up ? h >= level : h <= level)
                return true;
            if (up ? h < height[k] : h > height[k])
                return false;
        }
        return false;
    };
    // Between values the turn lies at the vertex of the parabola through the
    // squares, which is what the length of a sum of two phasors follows near
    // its dips and crests.
    auto refined = [&](std::size_t k) {
        const double offset = vertexOffset(height[k - 1] * height[k - 1], height[k] * height[k], height[k + 1] * height[k + 1]);
        return (double(k) + offset) / band_.rate;
    };
    for (std::size_t k = edge; k + edge < count; ++k) {
        const double h = height[k];
        const double noise = ClearOfNoise * band_.noise;
        if (h < height[k - 1] && h <= height[k + 1]) {
            const double level = std::max(h / (1 - ClearShare), h + noise);
            if (sideReaches(k, -1, level, true) && sideReaches(k, 1, level, true))
                silences_.push_back(refined(k));
        } else if (h > height[k - 1] && h >= height[k + 1]) {
            const double level = std::min(h * (1 - ClearShare), h - noise);
            if (sideReaches(k, -1, level, false) && sideReaches(k, 1, level, false))
                crests_.push_back(refined(k));
        }
    }
}

std::optional<double> SignalEnvelope::period() const
{
    struct Turn {
        double t;
        bool silence;
    };
    std::vector<Turn> turns;
    for (const double t : silences_)
        turns.push_back({t, true});
    for (const double t : crests_)
        turns.push_back({t, false});
    if (turns.size() < 2)
        return std::nullopt;
    std::sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.t < b.t; });
    // A silence next to a crest is half a beat apart, two of a kind a whole.
    std::vector<double> beats;
    for (std::size_t i = 1; i < turns.size(); ++i) {
        const double apart = turns[i].t - turns[i - 1].t;
        beats.push_back(turns[i].silence == turns[i - 1].silence ? apart : 2 * apart);
    }
    auto middle = beats.begin() + std::ptrdiff_t(beats.size() / 2);
    std::nth_element(beats.begin(), middle, beats.end());
    return *middle;
}
