#include "sim/beatfit.h"

#include "sim/signalenvelope.h"
#include "sim/toneband.h"
#include "sim/tonefit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Turn = 2 * std::numbers::pi;
// An RMS 60 dB below full scale: a microphone in a quiet room, no fork.
constexpr double QuietLevel = 1e-3;
// A tone stands out when its peak rises 20 dB above the spectrum's median.
constexpr double ToneOverFloor = 100;
// A partner with less than this share of the stronger tone's amplitude
// swings the envelope by a tenth at most: no beats to see. The spectrum's
// own side lobes stay below it.
constexpr double WeakestPartner = 0.05;
// A second peak counts when its power at a line of the spectrum is this
// many times the noise's (13 dB): noise alone reaches that once in half a
// billion lines.
constexpr double PeakOverNoise = 20;
// A decay (and a second tone's distance from the first) counts when it
// stands this many standard uncertainties away from zero.
constexpr double Clear = 3;
// A converter or an amplifier held at its limit leaves runs of samples at
// the recording's extreme, which a tone passing its crest never does.
constexpr std::size_t ClippedRunLength = 3;
constexpr int ClippedRuns = 2;
// Blocks a second for the fit: enough that the beat takes eight blocks or
// more, so the sums barely dim either tone, and no fewer than this.
constexpr double LeastBlockRate = 40;
constexpr double BlocksPerBeat = 8;
// When spectrum and envelope show one tone, two must lower the sum of
// squares by this many noise variances to be believed.
constexpr double ClearImprovement = 100;

// Where a clipped recording's fitted tones come within this many noise
// deviations of the limit, samples are left out even where they were not
// held at it: noise lets through only the samples that fell short of the
// limit there, and those alone would pull the crests down.
constexpr double ClippedMargin = 3;

struct Recording {
    std::span<const float> samples;
    double rate = 0;
    // Left out of the fit, in order.
    std::vector<SampleRun> leftOut;
    std::size_t clippedCount = 0;
    // The extremes, and whether the recording was held at each.
    float top = 0;
    float bottom = 0;
    bool topClipped = false;
    bool bottomClipped = false;
    // Of the samples the fit keeps: how many, their mean and their RMS about
    // it.
    std::size_t kept = 0;
    double mean = 0;
    double level = 0;
};

void addRun(std::vector<SampleRun>& runs, std::size_t n)
{
    if (!runs.empty() && runs.back().end == n)
        ++runs.back().end;
    else
        runs.push_back({n, n + 1});
}

// Leaves out samples that are no number, and where the recording was
// clipped, every sample at the clipped extreme.
void findLeftOut(Recording& recording)
{
    const std::span<const float> samples = recording.samples;
    float top = -INFINITY;
    float bottom = INFINITY;
    bool allFinite = true;
    for (const float x : samples) {
        if (std::isfinite(x)) {
            top = std::max(top, x);
            bottom = std::min(bottom, x);
        } else {
            allFinite = false;
        }
    }
    int topRuns = 0;
    int bottomRuns = 0;
    std::size_t atTop = 0;
    std::size_t atBottom = 0;
    for (const float x : samples) {
        atTop = x == top ? atTop + 1 : 0;
        atBottom = x == bottom ? atBottom + 1 : 0;
        topRuns += atTop == ClippedRunLength ? 1 : 0;
        bottomRuns += atBottom == ClippedRunLength ? 1 : 0;
    }
    recording.top = top;
    recording.bottom = bottom;
    recording.topClipped = topRuns >= ClippedRuns;
    recording.bottomClipped = top != bottom && bottomRuns >= ClippedRuns;
    if (allFinite && !recording.topClipped && !recording.bottomClipped)
        return;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const float x = samples[n];
        const bool clipped = (recording.topClipped && x == top) || (recording.bottomClipped && x == bottom);
        if (clipped || !std::isfinite(x)) {
            addRun(recording.leftOut, n);
            recording.clippedCount += clipped ? 1 : 0;
        }
    }
}

// The kept samples' count, mean and RMS about it, summed about the first
// one so that a large offset loses nothing to rounding.
void measureLevel(Recording& recording)
{
    const std::vector<SampleRun>& leftOut = recording.leftOut;
    double sum = 0;
    double squares = 0;
    double first = 0;
    std::size_t kept = 0;
    std::size_t run = 0;
    for (std::size_t n = 0; n < recording.samples.size(); ++n) {
        while (run < leftOut.size() && n >= leftOut[run].end)
            ++run;
        if (run < leftOut.size() && n >= leftOut[run].begin)
            continue;
        if (kept++ == 0)
            first = recording.samples[n];
        const double x = double(recording.samples[n]) - first;
        sum += x;
        squares += x * x;
    }
    recording.kept = kept;
    if (kept == 0)
        return;
    recording.mean = first + sum / double(kept);
    recording.level = std::sqrt(std::max(0.0, squares - sum * sum / double(kept)) / double(kept));
}

// Both lists in order and apart; so is their union.
std::vector<SampleRun> joined(const std::vector<SampleRun>& a, const std::vector<SampleRun>& b)
{
    std::vector<SampleRun> all(a);
    all.insert(all.end(), b.begin(), b.end());
    std::sort(all.begin(), all.end(), [](const SampleRun& x, const SampleRun& y) { return x.begin < y.begin; });
    std::vector<SampleRun> runs;
    for (const SampleRun& run : all) {
        if (!runs.empty() && run.begin <= runs.back().end)
            runs.back().end = std::max(runs.back().end, run.end);
        else
            runs.push_back(run);
    }
    return runs;
}

double spread(const ToneFit& fit, const Eigen::VectorXd& gradient)
{
    return std::sqrt(std::max(0.0, gradient.dot(fit.covariance * gradient)));
}

// The beat frequency of a two-tone fit, f of tone 1 minus f of tone 0.
Fitted beatOf(const ToneFit& fit)
{
    Eigen::VectorXd gradient = Eigen::VectorXd::Zero(fit.parameters.size());
    gradient[fit.f(1)] = 1;
    gradient[fit.f(0)] = -1;
    return {fit.frequency(1) - fit.frequency(0), spread(fit, gradient)};
}

// Two tones make beats when both are heard and their frequencies can be
// told apart.
bool beating(const ToneFit& fit)
{
    if (!fit.converged || fit.shape.tones != 2)
        return false;
    const int weaker = fit.amplitude(0) <= fit.amplitude(1) ? 0 : 1;
    const double a = fit.amplitude(weaker);
    if (!(a > 0))
        return false;
    Eigen::VectorXd gradient = Eigen::VectorXd::Zero(fit.parameters.size());
    gradient[fit.u(weaker)] = fit.parameters[fit.u(weaker)] / a;
    gradient[fit.v(weaker)] = fit.parameters[fit.v(weaker)] / a;
    const Fitted beat = beatOf(fit);
    return a >= WeakestPartner * fit.amplitude(1 - weaker) && a > Clear * spread(fit, gradient)
           && std::fabs(beat.value) > Clear * beat.uncertainty;
}

// Fits with a decay for every tone, then again without those whose decay
// does not stand out, so that a steady tone is not given a made-up one.
ToneFit fitWithDecays(const BlockSums& sums, int tones, const std::vector<double>& frequencies)
{
    ToneShape shape;
    shape.tones = tones;
    std::vector<ToneStart> starts;
    for (const double f : frequencies)
        starts.push_back({f, 0});
    ToneFit fit = fitTones(sums, shape, starts);
    if (!fit.converged)
        return fit;
    bool dropped = false;
    for (int i = 0; i < tones; ++i) {
        const double lambda = fit.parameters[fit.lambda(i)];
        const double uncertainty = std::sqrt(fit.covariance(fit.lambda(i), fit.lambda(i)));
        if (!(std::fabs(lambda) > Clear * uncertainty)) {
            shape.decays[std::size_t(i)] = false;
            dropped = true;
        }
        starts[std::size_t(i)] = {fit.frequency(i), lambda};
    }
    return dropped ? fitTones(sums, shape, starts) : fit;
}

ToneFit fitTwo(const Recording& recording, double f1, double f2)
{
    const double blockRate = std::max(LeastBlockRate, BlocksPerBeat * std::fabs(f2 - f1));
    const BlockSums sums(recording.samples, recording.rate, recording.leftOut, recording.mean, (f1 + f2) / 2, blockRate);
    return fitWithDecays(sums, 2, {f1, f2});
}

ToneFit fitOne(const Recording& recording, double f)
{
    const BlockSums sums(recording.samples, recording.rate, recording.leftOut, recording.mean, f, LeastBlockRate);
    return fitWithDecays(sums, 1, {f});
}

// The tones: two from the band's two peaks, or from the one peak and the
// envelope's period where they merged; otherwise one tone, or two whose beat
// is slower than the recording is long, which only a fit of each can tell
// apart.
ToneFit findTones(const Recording& recording, const SignalEnvelope& envelope, double resolution)
{
    const std::vector<SpectralPeak>& peaks = envelope.band().peaks;
    const double loudest = peaks.empty() ? envelope.band().centre : peaks[0].frequency;
    if (peaks.size() >= 2 && peaks[1].height >= WeakestPartner * peaks[0].height && peaks[1].overNoise >= PeakOverNoise) {
        ToneFit two = fitTwo(recording, peaks[0].frequency, peaks[1].frequency);
        if (beating(two))
            return two;
    } else if (const std::optional<double> period = envelope.period(); period && 1 / *period <= WidestBeatHz) {
        // The merged peak lies between the two tones.
        ToneFit two = fitTwo(recording, loudest - 0.5 / *period, loudest + 0.5 / *period);
        if (beating(two))
            return two;
    }
    const BlockSums sums(recording.samples, recording.rate, recording.leftOut, recording.mean, loudest, LeastBlockRate);
    ToneFit one = fitWithDecays(sums, 1, {loudest});
    ToneFit slow = fitWithDecays(sums, 2, {loudest - resolution / 4, loudest + resolution / 4});
    const bool clearlyTwo = beating(slow) && one.residualSquares - slow.residualSquares > ClearImprovement * slow.noiseVariance;
    return clearlyTwo ? slow : one;
}

// Fits a clipped recording again, its samples left out wherever the fitted
// tones come within ClippedMargin of a limit it was held at.
ToneFit refitAwayFromLimits(Recording& recording, const ToneFit& tones)
{
    const double margin = ClippedMargin * std::sqrt(tones.noiseVariance);
    const double high = recording.topClipped ? recording.top - margin : INFINITY;
    const double low = recording.bottomClipped ? recording.bottom + margin : -INFINITY;
    recording.leftOut = joined(recording.leftOut, runsBeyond(recording.samples.size(), recording.rate, tones, low, high));
    measureLevel(recording);
    if (double(recording.kept) / recording.rate < MinFitSeconds)
        return tones;
    if (tones.shape.tones == 2)
        return fitTwo(recording, tones.frequency(0), tones.frequency(1));
    return fitOne(recording, tones.frequency(0));
}

double wrapped(double phase)
{
    const double r = std::remainder(phase, Turn);
    return r <= -std::numbers::pi ? r + Turn : r;
}

// Tone i of the fit as the program draws it, from the first sample on, its
// uncertainties carried from the parameters at the fit's origin.
FittedTone toneOf(const ToneFit& fit, int i)
{
    FittedTone tone;
    const Eigen::Index n = fit.parameters.size();
    const double u = fit.parameters[fit.u(i)];
    const double v = fit.parameters[fit.v(i)];
    const double f = fit.frequency(i);
    const double lambda = fit.decayRate(i);
    const bool decays = fit.shape.decays[std::size_t(i)];
    const double origin = fit.origin;
    const double r = std::hypot(u, v);
    const double back = std::exp(lambda * origin);

    Eigen::VectorXd gradient = Eigen::VectorXd::Zero(n);
    gradient[fit.f(i)] = 1;
    tone.frequency = {f, spread(fit, gradient)};

    gradient.setZero();
    gradient[fit.u(i)] = u / r * back;
    gradient[fit.v(i)] = v / r * back;
    if (decays)
        gradient[fit.lambda(i)] = r * back * origin;
    tone.amplitude = {r * back, spread(fit, gradient)};

    gradient.setZero();
    gradient[fit.u(i)] = -v / (r * r);
    gradient[fit.v(i)] = u / (r * r);
    gradient[fit.f(i)] = -Turn * origin;
    tone.phase = {wrapped(std::atan2(v, u) - Turn * f * origin), spread(fit, gradient)};

    if (decays) {
        gradient.setZero();
        gradient[fit.lambda(i)] = -1 / (lambda * lambda);
        tone.decay = Fitted {1 / lambda, spread(fit, gradient)};
    }
    return tone;
}

} // namespace

bool BeatFit::warns(FitWarning warning) const
{
    return std::find(warnings.begin(), warnings.end(), warning) != warnings.end();
}

BeatFit fitBeats(std::span<const float> samples, double sampleRate)
{
    BeatFit fit;
    if (!(sampleRate >= MinSampleRate) || !std::isfinite(sampleRate)) {
        fit.outcome = FitOutcome::NoSampleRate;
        return fit;
    }
    fit.seconds = double(samples.size()) / sampleRate;
    if (fit.seconds > 0)
        fit.resolution = 1 / fit.seconds;

    Recording recording;
    recording.samples = samples;
    recording.rate = sampleRate;
    findLeftOut(recording);
    fit.clippedShare = samples.empty() ? 0 : double(recording.clippedCount) / double(samples.size());
    measureLevel(recording);
    fit.level = recording.level;
    if (double(recording.kept) / sampleRate < MinFitSeconds) {
        fit.outcome = FitOutcome::TooShort;
        return fit;
    }
    if (!(recording.level >= QuietLevel)) {
        fit.outcome = FitOutcome::TooQuiet;
        return fit;
    }
    const std::optional<StrongestTone> strongest = strongestTone(recording.samples, sampleRate);
    if (!strongest || !(strongest->peakOverFloor >= ToneOverFloor)) {
        fit.outcome = FitOutcome::TooQuiet;
        return fit;
    }

    const SignalEnvelope envelope(toneBand(recording.samples, sampleRate, strongest->frequency), fit.seconds);
    ToneFit tones = findTones(recording, envelope, fit.resolution);
    if (recording.topClipped || recording.bottomClipped)
        tones = refitAwayFromLimits(recording, tones);

    const ToneFit& result = tones;
    fit.level = recording.level;
    fit.residualRatio = std::sqrt(residualSquares(recording.samples, sampleRate, recording.leftOut, result) / double(recording.kept)) / fit.level;
    fit.offset = {result.offset(), std::sqrt(result.covariance(ToneFit::Offset, ToneFit::Offset))};
    if (result.shape.tones == 2) {
        fit.outcome = FitOutcome::Beats;
        const int lower = result.frequency(0) <= result.frequency(1) ? 0 : 1;
        fit.tone1 = toneOf(result, lower);
        fit.tone2 = toneOf(result, 1 - lower);
        const Fitted beat = beatOf(result);
        fit.beatFrequency = {std::fabs(beat.value), beat.uncertainty};
        fit.beatPeriod = {1 / fit.beatFrequency.value, beat.uncertainty / (beat.value * beat.value)};
    } else {
        fit.outcome = FitOutcome::OneTone;
        fit.tone1 = toneOf(result, 0);
    }

    if (recording.clippedCount > 0)
        fit.warnings.push_back(FitWarning::Clipped);
    // A search that ran out of steps may have stopped short of the best.
    if (fit.residualRatio > PoorFitRatio || !result.converged)
        fit.warnings.push_back(FitWarning::PoorFit);
    if (fit.outcome == FitOutcome::Beats && fit.beatFrequency.value < fit.resolution)
        fit.warnings.push_back(FitWarning::BelowResolution);
    return fit;
}
