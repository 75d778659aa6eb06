#include "support/soundcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int Audible = 32767 / 100;

} // namespace

std::vector<double> rmsEnvelope(std::span<const std::int16_t> samples, int window)
{
    std::vector<double> envelope;
    for (std::size_t start = 0; start + static_cast<std::size_t>(window) <= samples.size(); start += static_cast<std::size_t>(window)) {
        double sum = 0;
        for (std::size_t i = start; i < start + static_cast<std::size_t>(window); ++i)
            sum += double(samples[i]) * samples[i];
        envelope.push_back(std::sqrt(sum / window) / 32767);
    }
    return envelope;
}

std::vector<double> envelopeDips(std::span<const std::int16_t> samples, int rate)
{
    const int window = rate / 200; // 5 ms
    const std::vector<double> envelope = rmsEnvelope(samples, window);
    std::vector<double> dips;
    if (envelope.empty())
        return dips;
    const double peak = *std::max_element(envelope.begin(), envelope.end());
    // A dip starts below a tenth of the peak and ends only above a fifth,
    // so the ripple of a short window near the threshold is one dip.
    std::size_t i = 0;
    while (i < envelope.size()) {
        if (envelope[i] >= peak / 10) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < envelope.size() && envelope[i] < peak / 5)
            ++i;
        // Only dips with loud sound on both sides: not the silence before
        // the start or after the end.
        if (begin > 0 && i < envelope.size()) {
            const auto quietest = std::min_element(envelope.begin() + static_cast<std::ptrdiff_t>(begin),
                                                   envelope.begin() + static_cast<std::ptrdiff_t>(i));
            dips.push_back((double(quietest - envelope.begin()) + 0.5) * window / rate);
        }
    }
    return dips;
}

double beatFrequency(const std::vector<double>& dips)
{
    if (dips.size() < 2)
        return 0;
    // A dip left out, where the output ran dry over it, leaves an interval
    // of two beats or more: each interval counts the shortest as often as
    // it holds it.
    double shortest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < dips.size(); ++i)
        shortest = std::min(shortest, dips[i] - dips[i - 1]);
    double beats = 0;
    for (std::size_t i = 1; i < dips.size(); ++i)
        beats += std::max(1.0, std::round((dips[i] - dips[i - 1]) / shortest));
    return beats / (dips.back() - dips.front());
}

double zeroCrossingFrequency(std::span<const std::int16_t> samples, int rate)
{
    std::int64_t first = -1;
    std::int64_t last = -1;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (first < 0)
                first = static_cast<std::int64_t>(i);
            else
                ++crossings;
            last = static_cast<std::int64_t>(i);
        }
    }
    if (crossings == 0)
        return 0;
    return crossings / (double(last - first) / rate);
}

std::int64_t firstSound(std::span<const std::int16_t> samples)
{
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > Audible)
            return static_cast<std::int64_t>(i);
    return -1;
}

std::int64_t lastSound(std::span<const std::int16_t> samples)
{
    for (std::size_t i = samples.size(); i-- > 0;)
        if (std::abs(samples[i]) > Audible)
            return static_cast<std::int64_t>(i);
    return -1;
}
