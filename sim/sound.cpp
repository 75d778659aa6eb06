/*
 * Turns the two waves into 16-bit samples and packs them into a WAV file. A BeatSound holds an
 * anchor (sample number, simulated time, pace), and each sample's simulated time is counted on
 * from it. keepInStep moves the anchor to the next sample only when needed, and fadeOut switches
 * generate from fading in to fading out. runSound makes a whole run offline: the body first, then
 * the last FadeSamples faded.
 */
#include "sim/sound.h"

#include "sim/step.h"

#include <algorithm>
#include <cmath>

namespace {

void appendLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    // Low byte first: 0x1234 with size 2 gives 0x34, then 0x12.
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

BeatSound::BeatSound(double pace, double omega1, double omega2) : omega1_(omega1), omega2_(omega2), pace_(pace) {}

void BeatSound::anchor(std::int64_t n, double t, double pace)
{
    anchorSample_ = n;
    anchorTime_ = t;
    pace_ = pace;
}

double BeatSound::nextTime() const
{
    return anchorTime_ + pace_ * static_cast<double>(next_ - anchorSample_) / SampleRate;
}

bool BeatSound::keepInStep(double t, double pace)
{
    // pace times DriftSeconds turns wall-clock drift into simulated seconds: at pace 0.5 the
    // allowance is 1/120 s.
    if (pace == pace_ && std::fabs(nextTime() - t) <= pace * DriftSeconds)
        return false;
    // The anchor moves to the next sample, so samples already made keep their times.
    anchor(next_, t, pace);
    return true;
}

void BeatSound::fadeOut()
{
    if (fadingOut_)
        return;
    fadingOut_ = true;
    // A fade that had not finished coming in goes out from where it was.
    fadeLeft_ = static_cast<int>(std::min<std::int64_t>(next_, FadeSamples));
}

double BeatSound::value(const WaveParameters& p, double omega1, double omega2, double t, double tau)
{
    const double a1 = p.Amp1;
    const double a2 = p.Amp2;
    const double scale = std::fabs(a1) + std::fabs(a2);
    // Zero, NaN or infinite amplitudes give silence instead of a division by zero.
    if (!(scale > 0) || !std::isfinite(scale))
        return 0;
    // The carrier runs on wall-clock tau, so the pitch stays near Carrier at any pace. Only t, and
    // so the beat, follows the pace.
    const double carrier = TwoPi * Carrier * tau;
    const double sum = a1 * std::sin(omega1 * t + p.Phase1 + carrier) + a2 * std::sin(omega2 * t + p.Phase2 + carrier);
    return std::clamp(sum / scale, -1.0, 1.0);
}

void BeatSound::generate(const WaveParameters& p, std::span<std::int16_t> out)
{
    for (std::int16_t& sample : out) {
        double gain = 1;
        if (fadingOut_) {
            // The count drops before the gain is taken, so the first faded sample is already
            // quieter. At 0 the gain stays 0.
            if (fadeLeft_ > 0)
                --fadeLeft_;
            gain = static_cast<double>(fadeLeft_) / FadeSamples;
        } else if (next_ < FadeSamples) {
            gain = static_cast<double>(next_) / FadeSamples;
        }
        double h = 0;
        if (gain > 0) {
            const double tau = static_cast<double>(next_) / SampleRate;
            const double t = anchorTime_ + pace_ * static_cast<double>(next_ - anchorSample_) / SampleRate;
            h = value(p, omega1_, omega2_, t, tau) * Volume * gain;
        }
        // The value is at most Volume, so it stays within 26214 and never overflows int16.
        sample = static_cast<std::int16_t>(std::lround(h * 32767));
        ++next_;
    }
}

std::vector<std::int16_t> runSound(const WaveParameters& p, double pace)
{
    if (!(pace > 0))
        return {};
    // The run's steps take RunSeconds / pace seconds; its last sample fades out.
    const auto length = static_cast<std::size_t>(std::llround(RunSeconds / pace * BeatSound::SampleRate));
    BeatSound sound(pace, angularFrequency(p.Freq1), angularFrequency(p.Freq2));
    std::vector<std::int16_t> samples(length);
    // A run no longer than one fade has no body, and every sample is faded out.
    const std::size_t body = length > BeatSound::FadeSamples ? length - BeatSound::FadeSamples : 0;
    sound.generate(p, std::span(samples).first(body));
    sound.fadeOut();
    sound.generate(p, std::span(samples).subspan(body));
    return samples;
}

std::string wavBytes(std::span<const std::int16_t> samples, int rate)
{
    // Two bytes a sample. The RIFF size that follows is the file's length less its first 8 bytes.
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    appendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);               // size of the format block
    appendLittleEndian(bytes, 1, 2);                // PCM
    appendLittleEndian(bytes, 1, 2);                // mono
    appendLittleEndian(bytes, static_cast<std::uint32_t>(rate), 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(rate) * 2, 4); // bytes a second
    appendLittleEndian(bytes, 2, 2);                // bytes a frame
    appendLittleEndian(bytes, 16, 2);               // bits a sample
    bytes += "data";
    appendLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples)
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}
