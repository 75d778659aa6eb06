#pragma once

#include <optional>
#include <span>
#include <vector>

// The beats of a recording: two tones, each fading at its own rate, fitted
// to the sound of two tuning forks, and what the lesson is to say about the
// recording (too quiet, clipped, ...), as values for it to word.

// A fitted number and its standard uncertainty: one standard deviation
// from the fit's covariance, scaled by the variance the residual shows.
struct Fitted {
    double value = 0;
    double uncertainty = 0;
};

// One tone as the program draws a wave: a phasor whose tip has the height
//   amplitude * e^(-t / decay) * sin(2 pi frequency t + phase),
// t in seconds from the recording's first sample. That is a wave's
// amp * sin(phase + omega t) of the program (waves.h) with t = 0 at the
// first sample, so a tone's frequency and phase can be typed
// into the fields as they are.
struct FittedTone {
    Fitted frequency; // Hz
    Fitted amplitude; // in the samples' units, at the first sample
    Fitted phase;     // rad at the first sample, in (-pi, pi]
    // The time constant in seconds, when the tone's fading (or, negative,
    // swelling) stands out of the noise; nothing when it does not.
    std::optional<Fitted> decay;
};

enum class FitOutcome {
    Beats,         // two tones: tone1, tone2 and their beat
    OneTone,       // a single tone, tone1, so no beats
    TooShort,      // less than MinFitSeconds of usable sound
    TooQuiet,      // silence, or no tone stands out of the noise
    NoSampleRate,  // the sample rate is below MinSampleRate or no number
};

// Said beside a fit; each comes with its number in BeatFit.
enum class FitWarning {
    Clipped,         // clippedShare of the samples were left out
    PoorFit,         // residualRatio is above PoorFitRatio
    BelowResolution, // the beat frequency is below resolution
};

inline constexpr double MinFitSeconds = 0.5;
inline constexpr double MinSampleRate = 1000; // Hz
// Above this the fit leaves more than an eighth of the sound's power
// unexplained: other sounds, or more than two tones.
inline constexpr double PoorFitRatio = 0.35;

struct BeatFit {
    FitOutcome outcome = FitOutcome::TooShort;
    std::vector<FitWarning> warnings;
    // The lower tone first; only tone1 for OneTone.
    FittedTone tone1;
    FittedTone tone2;
    Fitted offset;        // the samples' mean level the tones swing about
    Fitted beatFrequency; // |f2 - f1|, Hz
    Fitted beatPeriod;    // 1 / |f2 - f1|, s

    double seconds = 0; // the recording's length
    double level = 0;   // RMS of the samples fitted, about their mean
    // RMS of the samples minus the fit over level.
    double residualRatio = 0;
    // The share of the samples left out as clipped.
    double clippedShare = 0;
    // The smallest beat frequency the recording's length resolves,
    // 1 / seconds, in Hz: below it there is not one whole beat to see.
    double resolution = 0;

    bool warns(FitWarning warning) const;
};

// Fits evenly spaced samples, at sampleRate a second. The spectrum's two
// strongest peaks within WidestBeatHz of each other (toneband.h) give the
// first guesses, or where they merge into one, the envelope's period does;
// a least-squares fit to the recording summed in short blocks (tonefit.h)
// refines them. A decay is kept for a tone only where it stands out at
// three standard uncertainties. Where the recording was clipped, the
// samples held at the limit are left out, and so are those where the
// fitted tones come within three noise deviations of it, since noise lets
// through only the samples that fell short of the limit there. Samples
// that are no number are left out too.
BeatFit fitBeats(std::span<const float> samples, double sampleRate);
