#include "sim/toneband.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

constexpr double Turn = 2 * std::numbers::pi;
// Periodograms of about half a second resolve tones 2 Hz apart well enough
// to find the strongest; more than this many are not needed for an average.
constexpr double PeriodogramSeconds = 0.5;
constexpr std::size_t MostPeriodograms = 24;
// The first decimation sums to about this rate, which keeps a slow band of
// a minute small in memory; the second filters to the band's rate.
constexpr double FirstRate = 1600;  // values a second
constexpr double BandRate = 200;    // values a second
// The band's filter passes WidestBeatHz and stops beyond BandRate minus it,
// so nothing folds into the band at its rate.
constexpr double BandCutoff = BandRate / 2;
constexpr int ZeroPadding = 8;

double hann(std::size_t j, std::size_t length)
{
    if (length < 2)
        return 1;
    return 0.5 - 0.5 * std::cos(Turn * double(j) / double(length - 1));
}

// Where a peak at line k lies between lines, from the logarithms of the
// powers at k - 1, k, k + 1: exact for a Gaussian, close for a Hann window's
// main lobe.
double peakOffset(double before, double at, double after)
{
    const double l0 = std::log(std::max(before, 1e-300));
    const double l1 = std::log(std::max(at, 1e-300));
    const double l2 = std::log(std::max(after, 1e-300));
    const double curvature = l0 - 2 * l1 + l2;
    if (!(curvature < 0))
        return 0;
    return std::clamp(0.5 * (l0 - l2) / curvature, -0.5, 0.5);
}

// A sample that is no number (a dropout) reads as silence.
double heard(float sample)
{
    return std::isfinite(sample) ? double(sample) : 0.0;
}

// The carrier e^(-i 2 pi f n / rate), taken afresh from the fraction of
// turns at n so that a minute's phase loses nothing.
std::complex<double> carrierAt(double frequency, double rate, std::size_t n)
{
    const double turns = frequency * double(n) / rate;
    return std::polar(1.0, -Turn * (turns - std::floor(turns)));
}

void findPeaks(ToneBand& band)
{
    const std::size_t count = band.values.size();
    if (count < 4)
        return;
    const std::size_t length = std::bit_ceil(ZeroPadding * count);
    std::vector<std::complex<double>> windowed(length);
    double gain = 0;
    double power = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double w = hann(k, count);
        windowed[k] = band.values[k] * w;
        gain += w;
        power += w * w;
    }
    Eigen::FFT<double> fft;
    std::vector<std::complex<double>> spectrum;
    fft.fwd(spectrum, windowed);

    // The lines from -WidestBeatHz to +WidestBeatHz in order of frequency.
    const double lineHz = band.rate / double(length);
    const auto reach = std::ptrdiff_t(std::min(WidestBeatHz, 0.45 * band.rate) / lineHz);
    auto powerAt = [&](std::ptrdiff_t line) {
        const auto index = std::size_t(line < 0 ? line + std::ptrdiff_t(length) : line);
        return std::norm(spectrum[index]);
    };
    std::vector<double> lines;
    for (std::ptrdiff_t line = -reach; line <= reach; ++line)
        lines.push_back(powerAt(line));
    auto middle = lines.begin() + std::ptrdiff_t(lines.size() / 2);
    std::nth_element(lines.begin(), middle, lines.end());
    // Noise's power at a line is spread as an exponential, whose median is
    // ln 2 of its mean.
    const double noiseLine = *middle / std::numbers::ln2;
    band.noise = std::sqrt(noiseLine / power);

    for (std::ptrdiff_t line = -reach + 1; line < reach; ++line) {
        const double before = powerAt(line - 1);
        const double at = powerAt(line);
        const double after = powerAt(line + 1);
        if (!(at > before && at >= after))
            continue;
        const double offset = peakOffset(before, at, after);
        // The Gaussian through the three lines gives the top's height too.
        const double l0 = std::log(std::max(before, 1e-300));
        const double l2 = std::log(std::max(after, 1e-300));
        const double top = std::exp(std::log(at) + 0.25 * (l2 - l0) * offset);
        band.peaks.push_back({band.centre + (double(line) + offset) * lineHz, std::sqrt(top) / gain,
                              noiseLine > 0 ? top / noiseLine : INFINITY});
    }
    std::sort(band.peaks.begin(), band.peaks.end(), [](const SpectralPeak& a, const SpectralPeak& b) { return a.height > b.height; });
}

} // namespace

std::optional<StrongestTone> strongestTone(std::span<const float> samples, double sampleRate)
{
    const std::size_t count = samples.size();
    if (!(sampleRate > 4 * LowestToneHz) || count < 64)
        return std::nullopt;
    std::size_t length = std::bit_ceil(std::size_t(std::ceil(sampleRate * PeriodogramSeconds)));
    const std::size_t used = std::min(length, count);
    if (count < length)
        length = std::bit_ceil(count);
    const std::size_t periodograms = count <= used ? 1 : std::min(MostPeriodograms, 1 + (count - used) / (used / 2));

    Eigen::FFT<float> fft;
    fft.SetFlag(Eigen::FFT<float>::HalfSpectrum);
    std::vector<float> window(used);
    for (std::size_t j = 0; j < used; ++j)
        window[j] = float(hann(j, used));
    std::vector<float> segment(length);
    std::vector<std::complex<float>> spectrum;
    std::vector<double> power(length / 2 + 1);
    for (std::size_t p = 0; p < periodograms; ++p) {
        const std::size_t start = periodograms == 1 ? 0 : (count - used) * p / (periodograms - 1);
        double mean = 0;
        for (std::size_t j = 0; j < used; ++j)
            mean += heard(samples[start + j]);
        mean /= double(used);
        std::fill(segment.begin(), segment.end(), 0.0f);
        for (std::size_t j = 0; j < used; ++j)
            segment[j] = float(heard(samples[start + j]) - mean) * window[j];
        fft.fwd(spectrum, segment);
        for (std::size_t k = 0; k < power.size(); ++k)
            power[k] += std::norm(std::complex<double>(spectrum[k]));
    }

    const double lineHz = sampleRate / double(length);
    const auto first = std::size_t(std::ceil(LowestToneHz / lineHz));
    const auto last = std::min(power.size() - 2, std::size_t(0.45 * double(length)));
    if (first + 2 > last)
        return std::nullopt;
    std::size_t top = first;
    for (std::size_t k = first; k <= last; ++k)
        if (power[k] > power[top])
            top = k;
    if (!(power[top] > 0))
        return std::nullopt;
    std::vector<double> range(power.begin() + std::ptrdiff_t(first), power.begin() + std::ptrdiff_t(last) + 1);
    auto middle = range.begin() + std::ptrdiff_t(range.size() / 2);
    std::nth_element(range.begin(), middle, range.end());
    const double floor = *middle;

    StrongestTone tone;
    tone.frequency = (double(top) + peakOffset(power[top - 1], power[top], power[top + 1])) * lineHz;
    tone.peakOverFloor = floor > 0 ? power[top] / floor : INFINITY;
    return tone;
}

ToneBand toneBand(std::span<const float> samples, double sampleRate, double centre)
{
    ToneBand band;
    band.centre = centre;
    if (samples.empty() || !(sampleRate > 0))
        return band;

    // First, down to about FirstRate: each sample shifted by the carrier and
    // shared between the two nearest values by a triangle (two running sums
    // in one), whose deep notches at the values' rate keep what folds back
    // near the band far below it.
    const std::size_t step1 = std::max<std::size_t>(1, std::size_t(sampleRate / FirstRate));
    const double rate1 = sampleRate / double(step1);
    const std::size_t count1 = (samples.size() - 1) / step1 + 1;
    std::vector<std::complex<double>> first(count1 + 1);
    std::vector<double> weights(count1 + 1);
    const std::complex<double> turn = std::polar(1.0, -Turn * centre / sampleRate);
    for (std::size_t k = 0; k < count1; ++k) {
        std::complex<double> carrier = carrierAt(centre, sampleRate, k * step1);
        const std::size_t end = std::min(samples.size(), (k + 1) * step1);
        for (std::size_t n = k * step1; n < end; ++n) {
            const double j = double(n - k * step1);
            const std::complex<double> shifted = heard(samples[n]) * carrier;
            first[k] += (double(step1) - j) * shifted;
            first[k + 1] += j * shifted;
            weights[k] += double(step1) - j;
            weights[k + 1] += j;
            carrier *= turn;
        }
    }
    for (std::size_t k = 0; k < count1; ++k)
        first[k] /= weights[k];

    // Then a windowed sinc down to about BandRate. Its taps are symmetric,
    // so the values stand where their samples do; near either end the taps
    // that fall outside are left out and the rest weighed up.
    const std::size_t step2 = std::max<std::size_t>(1, std::size_t(std::lround(rate1 / BandRate)));
    band.rate = rate1 / double(step2);
    const auto half = std::ptrdiff_t(6 * step2);
    std::vector<double> taps(std::size_t(2 * half + 1));
    for (std::ptrdiff_t j = -half; j <= half; ++j) {
        const double x = 2 * BandCutoff * double(j) / rate1;
        const double sinc = j == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double a = Turn * double(j + half) / double(2 * half);
        const double blackman = 0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2 * a);
        taps[std::size_t(j + half)] = sinc * blackman;
    }
    const auto count2 = std::size_t((count1 - 1) / step2 + 1);
    band.values.resize(count2);
    band.edge = std::size_t(half) / step2;
    for (std::size_t m = 0; m < count2; ++m) {
        const auto at = std::ptrdiff_t(m * step2);
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(-half, -at);
        const std::ptrdiff_t to = std::min<std::ptrdiff_t>(half, std::ptrdiff_t(count1) - 1 - at);
        std::complex<double> sum;
        double tapSum = 0;
        for (std::ptrdiff_t j = from; j <= to; ++j) {
            sum += taps[std::size_t(j + half)] * first[std::size_t(at + j)];
            tapSum += taps[std::size_t(j + half)];
        }
        // Twice: a tone a sin(...) leaves a / 2 on either side of zero, and
        // only the side near the centre is kept.
        band.values[m] = 2.0 * sum / tapSum;
    }
    findPeaks(band);
    return band;
}

