#include "lesson/graphtone.h"

#include "sim/mapping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double MiddlePitch = 440;   // Hz, at y = 0
constexpr double YPerOctave = 10;     // the panel's half-height
// The sine's own turn, so the phase wraps without a jump.
constexpr double Turn = 2 * std::numbers::pi;

} // namespace

double graphPitch(double y)
{
    // A curve beyond the panel is heard at its edge, as it is drawn there.
    const double within = std::isnan(y) ? 0 : std::clamp(y, TimeCoordinates.y2, TimeCoordinates.y1);
    return MiddlePitch * std::exp2(within / YPerOctave);
}

GraphTone::GraphTone(const WaveParameters& p, double from, double secondsPerSample, std::int64_t length, int rate)
    : waves_(p),
      omega1_(angularFrequency(p.Freq1)),
      omega2_(angularFrequency(p.Freq2)),
      from_(from),
      secondsPerSample_(secondsPerSample),
      rate_(rate),
      length_(std::max<std::int64_t>(length, 0)),
      // A tone shorter than two fades fades in over its first half and out over its second.
      fade_(std::min<std::int64_t>(std::llround(FadeSeconds * rate), length_ / 2))
{
}

GraphTone GraphTone::span(const WaveParameters& p, double from, double to, int rate)
{
    if (!(rate > 0) || !std::isfinite(from) || !std::isfinite(to))
        return GraphTone(p, 0, 0, 0, 1);
    const double earlier = std::min(from, to);
    const double seconds = std::fabs(to - from);
    return GraphTone(p, earlier, 1.0 / rate, std::llround(seconds * rate), rate);
}

GraphTone GraphTone::tick(const WaveParameters& p, double t, int rate)
{
    if (!(rate > 0) || !std::isfinite(t))
        return GraphTone(p, 0, 0, 0, 1);
    return GraphTone(p, t, 0, std::llround(TickSeconds * rate), rate);
}

std::size_t GraphTone::generate(std::span<float> out)
{
    std::size_t made = 0;
    for (float& sample : out) {
        if (next_ >= length_) {
            sample = 0;
            continue;
        }
        const double t = from_ + secondsPerSample_ * static_cast<double>(next_);
        const double y = positionsAt(waves_, omega1_, omega2_, t).sum.y;
        double gain = 1;
        if (next_ < fade_)
            gain = static_cast<double>(next_) / static_cast<double>(fade_);
        else if (length_ - 1 - next_ < fade_)
            gain = static_cast<double>(length_ - 1 - next_) / static_cast<double>(fade_);
        sample = static_cast<float>(Volume * gain * std::sin(phase_));
        // The pitch sets how far the phase turns to the next sample; it never
        // restarts, so a changing pitch glides without a click.
        phase_ += Turn * graphPitch(y) / rate_;
        if (phase_ >= Turn)
            phase_ -= Turn;
        ++next_;
        ++made;
    }
    return made;
}
