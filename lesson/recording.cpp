/*
 * Turns a CSV reading and a beat fit into what the lesson says: why a file was refused, the fit's
 * line and notes, the untranslated report lines, and the six field texts. said files each sentence
 * under the "Recording" context. withUncertainty rounds through decimalsFor, and recordingScale
 * sets the amplitudes that fittedFieldTexts writes.
 */
#include "lesson/recording.h"

#include "sim/numbers.h"

#include <algorithm>
#include <cmath>

// Marks a text for the translations' tools, which collect it under its
// context; both faces look it up there.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

LessonText said(const char* source, std::vector<std::string> arguments = {})
{
    return {"Recording", source, std::move(arguments)};
}

// Decimals that show an uncertainty to digits significant digits.
int decimalsFor(double uncertainty, int digits)
{
    // For example, uncertainty 0.034 gives floor(log10) = −2, so one digit needs 1 − 1 + 2 = 2
    // decimals and two digits need 3. Uncertainty 250 gives −2 decimals, which the clamp raises to
    // 0, and a tiny uncertainty stops at 12. The log needs a positive uncertainty, which
    // withUncertainty checks before calling.
    const int leading = static_cast<int>(std::floor(std::log10(uncertainty)));
    return std::clamp(digits - 1 - leading, 0, 12);
}

std::string withUnit(std::string number, const char* unit)
{
    // An empty unit gives the number alone, with no trailing blank, as a1 and a2 need.
    return *unit ? number + " " + unit : number;
}

} // namespace

LessonText csvRefusal(const CsvReading& reading)
{
    // Only the refusals that blame a line use this text. None breaks out of the switch and yields
    // the empty text at the end.
    const std::string line = std::to_string(reading.line);
    switch (reading.refusal) {
    case CsvRefusal::None: break;
    case CsvRefusal::Empty: return said(QT_TRANSLATE_NOOP("Recording", "the file is empty"));
    case CsvRefusal::NotText: return said(QT_TRANSLATE_NOOP("Recording", "not a sound, nor a CSV of time and value"));
    case CsvRefusal::SingleColumn:
        return said(QT_TRANSLATE_NOOP("Recording", "line %1 has one column: a CSV of time and value needs two"), {line});
    case CsvRefusal::NotNumber:
        return said(QT_TRANSLATE_NOOP("Recording", "line %1 holds something other than a time and a value in seconds"), {line});
    case CsvRefusal::TooFewRows: return said(QT_TRANSLATE_NOOP("Recording", "fewer than two rows of time and value"));
    case CsvRefusal::TimeNotIncreasing:
        return said(QT_TRANSLATE_NOOP("Recording", "line %1: the time does not increase from the line before"), {line});
    }
    return {};
}

std::string withUncertainty(Fitted fitted, int digits)
{
    // !(u > 0) catches zero, negatives and NaN, and isfinite catches infinity. None of these can
    // feed the logarithm, so the value alone is shown to six significant digits.
    if (!(fitted.uncertainty > 0) || !std::isfinite(fitted.uncertainty))
        return significantText(fitted.value, 6);
    const int decimals = decimalsFor(fitted.uncertainty, digits);
    // Both numbers take the same decimals: an uncertainty of 0.034 at one digit puts two decimals
    // on the value and on 0.03.
    return fixedText(fitted.value, decimals) + " ± " + fixedText(fitted.uncertainty, decimals);
}

std::optional<LessonText> fitRefusal(const BeatFit& fit)
{
    switch (fit.outcome) {
    // Only Beats says nothing. An outcome this switch does not name also falls through to nullopt.
    case FitOutcome::Beats: return std::nullopt;
    case FitOutcome::OneTone:
        return said(QT_TRANSLATE_NOOP("Recording", "one tone at %1 Hz: no beats"), {fixedText(fit.tone1.frequency.value, 1)});
    case FitOutcome::TooShort:
        return said(QT_TRANSLATE_NOOP("Recording", "too short: a fit needs at least %1 s of sound"), {significantText(MinFitSeconds, 3)});
    case FitOutcome::TooQuiet: return said(QT_TRANSLATE_NOOP("Recording", "too quiet: no tone stands out of the noise"));
    case FitOutcome::NoSampleRate:
        return said(QT_TRANSLATE_NOOP("Recording", "a sample rate below %1 Hz cannot hold a tone worth fitting"),
                    {significantText(MinSampleRate, 6)});
    }
    return std::nullopt;
}

std::vector<LessonText> fitLine(const BeatFit& fit)
{
    // The uncertainty to one digit, as a line read aloud or from the back
    // of a room wants it.
    return {
        said(QT_TRANSLATE_NOOP("Recording", "f₁ = %1 Hz"), {withUncertainty(fit.tone1.frequency, 1)}),
        said(QT_TRANSLATE_NOOP("Recording", "f₂ = %1 Hz"), {withUncertainty(fit.tone2.frequency, 1)}),
        said(QT_TRANSLATE_NOOP("Recording", "|f₁ − f₂| = %1 Hz"), {withUncertainty(fit.beatFrequency, 1)}),
        said(QT_TRANSLATE_NOOP("Recording", "beat period = %1 s"), {withUncertainty(fit.beatPeriod, 1)}),
    };
}

std::vector<LessonText> fitNotes(const BeatFit& fit, bool cut)
{
    std::vector<LessonText> notes;
    // cut comes from the caller; the note names RecordingSeconds, the length that is kept.
    if (cut)
        notes.push_back(said(QT_TRANSLATE_NOOP("Recording", "only the first %1 s are used"), {significantText(RecordingSeconds, 6)}));
    // Shares and ratios are fractions, so they are scaled by 100 and shown to two significant
    // digits.
    if (fit.warns(FitWarning::Clipped))
        notes.push_back(said(QT_TRANSLATE_NOOP("Recording", "clipped: %1 % of the samples were left out of the fit"),
                             {significantText(100 * fit.clippedShare, 2)}));
    if (fit.warns(FitWarning::PoorFit))
        notes.push_back(said(QT_TRANSLATE_NOOP("Recording", "a poor fit: two tones leave %1 % of the sound unexplained"),
                             {significantText(100 * fit.residualRatio, 2)}));
    if (fit.warns(FitWarning::BelowResolution))
        notes.push_back(said(QT_TRANSLATE_NOOP("Recording", "|f₁ − f₂| is below %1 Hz, the least a recording this long resolves"),
                             {significantText(fit.resolution, 2)}));
    // Either tone having a fitted decay is enough for the note.
    if (fit.tone1.decay || fit.tone2.decay)
        notes.push_back(said(QT_TRANSLATE_NOOP("Recording", "the tones fade, but the fields hold no fading: the model's envelope is undamped")));
    return notes;
}

std::vector<std::string> fitReport(const BeatFit& fit)
{
    std::vector<std::string> lines;
    // Two digits of each uncertainty, for a script that compares.
    const auto add = [&lines](const char* name, Fitted fitted, const char* unit) {
        lines.push_back(std::string(name) + " = " + withUnit(withUncertainty(fitted, 2), unit));
    };
    add("f1", fit.tone1.frequency, "Hz");
    add("f2", fit.tone2.frequency, "Hz");
    add("a1", fit.tone1.amplitude, "");
    add("a2", fit.tone2.amplitude, "");
    add("phase1", fit.tone1.phase, "rad");
    add("phase2", fit.tone2.phase, "rad");
    add("beat frequency", fit.beatFrequency, "Hz");
    add("beat period", fit.beatPeriod, "s");
    lines.push_back("residual = " + significantText(fit.residualRatio, 3));
    if (fit.tone1.decay)
        add("decay1", *fit.tone1.decay, "s");
    if (fit.tone2.decay)
        add("decay2", *fit.tone2.decay, "s");
    return lines;
}

double recordingScale(const BeatFit& fit)
{
    // For example, a1 = 0.3 and a2 = −0.2 give a reach of 0.5 and a scale of 20, so the fields
    // read 6.00 and −4.00. A reach of zero, or NaN, fails reach > 0 and leaves the scale at 1, so
    // there is no division by zero.
    const double reach = std::fabs(fit.tone1.amplitude.value) + std::fabs(fit.tone2.amplitude.value);
    return reach > 0 ? 10 / reach : 1;
}

std::array<std::string, 6> fittedFieldTexts(const BeatFit& fit)
{
    const double scale = recordingScale(fit);
    // The order is amplitude, frequency and phase of tone 1, then the same for tone 2. Only the
    // amplitudes are scaled, so their ratio stays as fitted.
    return {fixedText(scale * fit.tone1.amplitude.value, 2), fixedText(fit.tone1.frequency.value, 2), fixedText(fit.tone1.phase.value, 2),
            fixedText(scale * fit.tone2.amplitude.value, 2), fixedText(fit.tone2.frequency.value, 2), fixedText(fit.tone2.phase.value, 2)};
}
