// The beat fit on recordings the test makes: what it finds in them, what it
// says about them, how honest its uncertainties are, and where the recorded
// envelope's silences lie. Plain C++, so it runs wherever the core is built;
// the noise comes from a fixed seed through the standard's own generator,
// so every platform hears the same.
#include "sim/beatfit.h"
#include "sim/numbers.h"
#include "sim/signalenvelope.h"
#include "sim/tests/plaintest.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using plaintest::current;
constexpr double Turn = 2 * std::numbers::pi;

struct Tone {
    double frequency = 0;
    double amplitude = 0;
    double phase = 0;
    double decay = 0; // time constant in seconds; 0 for a steady tone
};

struct Recipe {
    std::vector<Tone> tones;
    double seconds = 5;
    double rate = 48000;
    // Signal to noise in dB over the tones' mean power; none when infinite.
    double snr = INFINITY;
    // Clipped at this share of the loudest swing; none when 0.
    double clipAt = 0;
    std::uint32_t seed = 1;
    double offset = 0;
    // Clipped on the top only.
    bool topOnly = false;
};

// Normal deviates by Box and Muller from mt19937, whose sequence the
// standard fixes (the library's normal distribution is each library's own).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : engine_(seed) {}
    double next()
    {
        if (spare_) {
            spare_ = false;
            return second_;
        }
        const double u1 = (double(engine_()) + 0.5) / 4294967296.0;
        const double u2 = (double(engine_()) + 0.5) / 4294967296.0;
        const double r = std::sqrt(-2 * std::log(u1));
        second_ = r * std::sin(Turn * u2);
        spare_ = true;
        return r * std::cos(Turn * u2);
    }

private:
    std::mt19937 engine_;
    bool spare_ = false;
    double second_ = 0;
};

double meanPower(const std::vector<Tone>& tones, double seconds)
{
    double power = 0;
    for (const Tone& tone : tones) {
        // The mean of a^2 e^(-2t/tau) sin^2 over the recording.
        const double fade = tone.decay > 0 ? tone.decay / (2 * seconds) * (1 - std::exp(-2 * seconds / tone.decay)) : 1;
        power += tone.amplitude * tone.amplitude / 2 * fade;
    }
    return power;
}

std::vector<float> record(const Recipe& recipe)
{
    const auto count = std::size_t(std::llround(recipe.seconds * recipe.rate));
    std::vector<float> samples(count);
    Noise noise(recipe.seed);
    const double sigma = std::isfinite(recipe.snr) ? std::sqrt(meanPower(recipe.tones, recipe.seconds) / std::pow(10, recipe.snr / 10)) : 0;
    for (std::size_t n = 0; n < count; ++n) {
        const double t = double(n) / recipe.rate;
        double height = 0;
        for (const Tone& tone : recipe.tones)
            height += tone.amplitude * (tone.decay > 0 ? std::exp(-t / tone.decay) : 1) * std::sin(Turn * tone.frequency * t + tone.phase);
        samples[n] = float(recipe.offset + height + (sigma > 0 ? sigma * noise.next() : 0));
    }
    if (recipe.clipAt > 0) {
        float peak = 0;
        for (const float x : samples)
            peak = std::max(peak, std::fabs(x - float(recipe.offset)));
        const float limit = float(recipe.clipAt) * peak;
        const float top = float(recipe.offset) + limit;
        const float bottom = recipe.topOnly ? -INFINITY : float(recipe.offset) - limit;
        for (float& x : samples)
            x = std::clamp(x, bottom, top);
    }
    return samples;
}

std::string text(double value)
{
    return significantText(value, 7);
}

void show(const char* what, const BeatFit& fit)
{
    std::printf("  %s: outcome %d, f1 %s +- %s, f2 %s +- %s, beat %s +- %s, residual %s\n", what, int(fit.outcome),
                text(fit.tone1.frequency.value).c_str(), text(fit.tone1.frequency.uncertainty).c_str(),
                text(fit.tone2.frequency.value).c_str(), text(fit.tone2.frequency.uncertainty).c_str(),
                text(fit.beatFrequency.value).c_str(), text(fit.beatFrequency.uncertainty).c_str(),
                text(fit.residualRatio).c_str());
    for (const FittedTone* tone : {&fit.tone1, &fit.tone2})
        std::printf("    a %s +- %s, phase %s +- %s, decay %s +- %s\n", text(tone->amplitude.value).c_str(),
                    text(tone->amplitude.uncertainty).c_str(), text(tone->phase.value).c_str(),
                    text(tone->phase.uncertainty).c_str(), tone->decay ? text(tone->decay->value).c_str() : "-",
                    tone->decay ? text(tone->decay->uncertainty).c_str() : "-");
}

bool within(double value, double expected, double tolerance)
{
    return std::fabs(value - expected) <= tolerance;
}

bool withinShare(double value, double expected, double share)
{
    return std::fabs(value - expected) <= share * std::fabs(expected);
}

const Recipe Forks440 {{{440, 0.3, 0.4, 0}, {442, 0.3, 2.1, 0}}, 5, 48000, 10, 0, 7};
const Recipe Forks256 {{{256, 0.6, 1.0, 2}, {258.5, 0.3, -2.0, 3}}, 5, 44100, 30, 0, 11};
const Recipe Clipped256 {Forks256.tones, 5, 44100, 30, 0.7, 11};
const Recipe OffsetTopClipped {Forks440.tones, 5, 48000, 30, 0.8, 19, 0.25, true};
const Recipe OneFork {{{440, 0.5, 1.0, 3}}, 5, 48000, 20, 0, 3};
const Recipe ThreeForks {{{440, 0.3, 0.2, 0}, {442, 0.27, 1.3, 0}, {447, 0.21, 2.5, 0}}, 5, 48000, 30, 0, 9};
const Recipe Merged {{{440, 0.3, 0.4, 0}, {440.4, 0.25, 2.1, 0}}, 5, 48000, 20, 0, 13};
const Recipe SlowerThanABeat {{{440, 0.3, 0.4, 0}, {440.1, 0.3, 2.1, 0}}, 5, 48000, 20, 0, 17};

// Recordings a class might make, and what the fit must find in each. A
// tolerance of 0 leaves that value unchecked.
void recordings()
{
    struct Row {
        const char* name;
        Recipe recipe;
        FitOutcome outcome;
        std::vector<FitWarning> warnings;
        // The tones' frequencies against the recipe's first two, in Hz.
        double frequencies = 0;
        // The beat frequency against the recipe's, in Hz.
        double beat = 0;
        // Amplitudes as a share, phases in radians.
        double tones = 0;
        // Decays as a share.
        double decays = 0;
    };
    using W = FitWarning;
    const Row rows[] = {
        {"440 + 442 Hz alike at 10 dB", Forks440, FitOutcome::Beats, {}, 0.05, 0.02, 0.01, 0},
        {"256 + 258.5 Hz, halves, fading", Forks256, FitOutcome::Beats, {}, 0.05, 0.05, 0.01, 0.1},
        {"the same clipped at 70 %", Clipped256, FitOutcome::Beats, {W::Clipped}, 0.05, 0.125, 0.05, 0.05},
        {"an offset, clipped on top only", OffsetTopClipped, FitOutcome::Beats, {W::Clipped}, 0.05, 0.02, 0.01, 0},
        {"one tone", OneFork, FitOutcome::OneTone, {}, 0.05, 0, 0.01, 0.1},
        {"three tones", ThreeForks, FitOutcome::Beats, {W::PoorFit}, 0.1, 0.1, 0, 0},
        {"440 + 440.4 Hz, peaks merged", Merged, FitOutcome::Beats, {}, 0.05, 0.02, 0.01, 0},
        {"440 + 440.1 Hz, less than a beat", SlowerThanABeat, FitOutcome::Beats, {W::BelowResolution}, 0.05, 0.02, 0.05, 0},
    };
    for (const Row& row : rows) {
        current = row.name;
        const int before = plaintest::failures;
        const Recipe& recipe = row.recipe;
        const BeatFit fit = fitBeats(record(recipe), recipe.rate);
        EXPECT(fit.outcome == row.outcome);
        EXPECT(fit.warnings == row.warnings);
        EXPECT(within(fit.offset.value, recipe.offset, 1e-3));
        const bool beats = row.outcome == FitOutcome::Beats;
        const FittedTone* fitted[] = {&fit.tone1, &fit.tone2};
        for (std::size_t i = 0; i < (beats ? 2 : 1); ++i) {
            const Tone& tone = recipe.tones[i];
            const FittedTone& found = *fitted[i];
            EXPECT(within(found.frequency.value, tone.frequency, row.frequencies));
            if (row.tones > 0) {
                EXPECT(withinShare(found.amplitude.value, tone.amplitude, row.tones));
                EXPECT(within(std::remainder(found.phase.value - tone.phase, Turn), 0, row.tones));
            }
            if (row.decays > 0)
                EXPECT(found.decay && withinShare(found.decay->value, tone.decay, row.decays));
            // A decay where the tone fades, none where it is steady.
            EXPECT(bool(found.decay) == (tone.decay > 0));
        }
        if (row.beat > 0) {
            const double beat = recipe.tones[1].frequency - recipe.tones[0].frequency;
            EXPECT(within(fit.beatFrequency.value, beat, row.beat));
            EXPECT(withinShare(fit.beatPeriod.value, 1 / beat, row.beat / beat));
        }
        if (plaintest::failures != before)
            show(row.name, fit);
    }
    current = "";
}

// What the fit refuses, and why.
void refusals()
{
    struct Row {
        const char* name;
        std::vector<float> samples;
        double rate;
        FitOutcome outcome;
    };
    Noise noise(5);
    auto hiss = [&](double level) {
        std::vector<float> samples(5 * 48000);
        for (float& x : samples)
            x = float(level * noise.next());
        return samples;
    };
    Recipe short440 = Forks440;
    short440.seconds = 0.4;
    const Row rows[] = {
        {"silence", std::vector<float>(5 * 48000), 48000, FitOutcome::TooQuiet},
        {"a quiet room", hiss(1e-4), 48000, FitOutcome::TooQuiet},
        {"hiss and no tone", hiss(0.1), 48000, FitOutcome::TooQuiet},
        {"too short", record(short440), 48000, FitOutcome::TooShort},
        {"no sample rate", record(Forks440), 0, FitOutcome::NoSampleRate},
    };
    for (const Row& row : rows) {
        current = row.name;
        EXPECT(fitBeats(row.samples, row.rate).outcome == row.outcome);
    }
    current = "";
}

// Over fifty recordings alike but for their noise, each value the fit gives
// lies within two of its standard uncertainties of the truth about as often
// as it says (95 %, 47.7 of 50; at least 44 is within 2.5 binomial
// deviations of that).
void honestUncertainties()
{
    struct Row {
        const char* name;
        Recipe recipe;
    };
    const Row rows[] = {
        {"steady forks at 10 dB", Forks440},
        {"fading forks at 10 dB", {Forks256.tones, 5, 44100, 10, 0, 0}},
    };
    for (const Row& row : rows) {
        current = row.name;
        const std::vector<Tone>& truth = row.recipe.tones;
        const bool fading = truth[0].decay > 0;
        struct Count {
            const char* what;
            int within = 0;
        };
        Count counts[] = {{"f1"}, {"f2"}, {"beat"}, {"a1"}, {"a2"}, {"phase1"}, {"phase2"}, {"decay1"}, {"decay2"}};
        auto tally = [](Count& count, const Fitted& fitted, double expected, bool angle = false) {
            double error = fitted.value - expected;
            if (angle)
                error = std::remainder(error, Turn);
            count.within += std::fabs(error) <= 2 * fitted.uncertainty ? 1 : 0;
        };
        int beats = 0;
        for (std::uint32_t seed = 100; seed < 150; ++seed) {
            Recipe recipe = row.recipe;
            recipe.seed = seed;
            const BeatFit fit = fitBeats(record(recipe), recipe.rate);
            if (fit.outcome != FitOutcome::Beats)
                continue;
            ++beats;
            tally(counts[0], fit.tone1.frequency, truth[0].frequency);
            tally(counts[1], fit.tone2.frequency, truth[1].frequency);
            tally(counts[2], fit.beatFrequency, truth[1].frequency - truth[0].frequency);
            tally(counts[3], fit.tone1.amplitude, truth[0].amplitude);
            tally(counts[4], fit.tone2.amplitude, truth[1].amplitude);
            tally(counts[5], fit.tone1.phase, truth[0].phase, true);
            tally(counts[6], fit.tone2.phase, truth[1].phase, true);
            if (fading && fit.tone1.decay && fit.tone2.decay) {
                tally(counts[7], *fit.tone1.decay, truth[0].decay);
                tally(counts[8], *fit.tone2.decay, truth[1].decay);
            }
        }
        EXPECT(beats == 50);
        for (const Count& count : counts) {
            if (!fading && count.what[0] == 'd')
                continue;
            std::printf("  %s: %s within 2 sigma %d of 50\n", row.name, count.what, count.within);
            EXPECT(count.within >= 44 && count.within <= 50);
        }
    }
    current = "";
}

// The silences read from the recording lie where the fitted tones' phasors
// point apart, and the envelope line follows the fitted phasors' sum. A
// single fork, or silence, leaves none to step to.
void recordedEnvelope()
{
    struct Row {
        const char* name;
        Recipe recipe;
    };
    const Row rows[] = {
        {"440 + 442 Hz alike at 10 dB", Forks440},
        {"256 + 258.5 Hz fading", Forks256},
        {"one tone", OneFork},
    };
    for (const Row& row : rows) {
        current = row.name;
        const std::vector<float> samples = record(row.recipe);
        const BeatFit fit = fitBeats(samples, row.recipe.rate);
        const SignalEnvelope envelope(samples, row.recipe.rate);
        const FittedTone& one = fit.tone1;
        const FittedTone& two = fit.tone2;
        auto phasor = [](const FittedTone& tone, double t) {
            const double fade = tone.decay ? std::exp(-t / tone.decay->value) : 1;
            return std::polar(tone.amplitude.value * fade, Turn * tone.frequency.value * t + tone.phase.value);
        };
        // The phasors point apart where the angle between them is half a
        // turn: (w2 - w1) t + phase2 - phase1 = pi, modulo a turn.
        std::vector<double> apart;
        if (fit.outcome == FitOutcome::Beats) {
            const double beat = Turn * (two.frequency.value - one.frequency.value);
            const double start = two.phase.value - one.phase.value;
            for (int k = -2; k < 40; ++k) {
                const double t = (std::numbers::pi - start + Turn * k) / beat;
                if (t >= 0 && t <= row.recipe.seconds)
                    apart.push_back(t);
            }
        }
        auto nearest = [](const std::vector<double>& times, double t) {
            double best = INFINITY;
            for (const double u : times)
                best = std::min(best, std::fabs(u - t));
            return best;
        };
        for (const double t : envelope.silences())
            EXPECT(nearest(apart, t) <= 0.020);
        // Every silence of the fit away from the ends is heard too.
        for (const double t : apart)
            if (t > 0.05 && t < row.recipe.seconds - 0.05)
                EXPECT(nearest(envelope.silences(), t) <= 0.020);

        // The line drawn 120 points a second stays within a twentieth of
        // the loudest beat of the fitted phasors' sum.
        const double step = 1.0 / 120;
        const std::vector<float> line = envelope.heights(step);
        EXPECT(line.size() == std::size_t(row.recipe.seconds / step) + 1);
        double worst = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const double t = double(i) * step;
            if (t < 0.05 || t > row.recipe.seconds - 0.05)
                continue;
            const std::complex<double> sum = phasor(one, t) + (fit.outcome == FitOutcome::Beats ? phasor(two, t) : 0.0);
            worst = std::max(worst, std::fabs(line[i] - std::abs(sum)));
        }
        EXPECT(worst <= 0.05 * (one.amplitude.value + two.amplitude.value));
    }

    current = "silence";
    const SignalEnvelope quiet(std::vector<float>(5 * 48000), 48000);
    EXPECT(quiet.silences().empty());
    const std::vector<float> line = quiet.heights(0.01);
    EXPECT(line.size() == 501 && std::all_of(line.begin(), line.end(), [](float h) { return h == 0; }));
    current = "";
}

} // namespace

int main()
{
    const plaintest::Test tests[] = {
        {"recordings", recordings},
        {"refusals", refusals},
        {"honest uncertainties", honestUncertainties},
        {"recorded envelope", recordedEnvelope},
    };
    return plaintest::runAll(tests);
}
