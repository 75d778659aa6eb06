#pragma once

// What the lesson says of a class's recording, on both faces and on the
// command line: why a file was not taken, the line of its fit beside the
// panels, what goes with that line, the lines --fit prints, and the fields
// the fit fills.
#include "lesson/text.h"
#include "sim/beatfit.h"
#include "sim/samplescsv.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Why a CSV of samples was not taken, with its line where one is to blame.
LessonText csvRefusal(const CsvReading& reading);

// value ± uncertainty, both to the decimals that give the uncertainty digits
// significant digits (none at the fewest); the value alone, to six
// significant digits, where the uncertainty is not a positive number.
std::string withUncertainty(Fitted fitted, int digits);

// Why a recording gives no beats, or nothing when it does.
std::optional<LessonText> fitRefusal(const BeatFit& fit);

// The line beside the sum's time panel: f₁, f₂, |f₁ − f₂| and the beat
// period, each with its uncertainty, in parts joined as a line's are.
std::vector<LessonText> fitLine(const BeatFit& fit);

// What is said with that line: a recording of which only the first minute
// is used, one clipped, a poor fit, a beat below what the recording's length
// resolves, and decays that the fields cannot hold.
std::vector<LessonText> fitNotes(const BeatFit& fit, bool cut);

// The lines of --fit, one quantity a line, "name = value ± uncertainty
// unit", under names a script can rely on, so never translated.
std::vector<std::string> fitReport(const BeatFit& fit);

// How many panel units a unit of the recording's samples is drawn at: the
// fitted amplitudes scaled so that |a₁| + |a₂| = 10, the panels' reach, as
// the defaults 5 and 5 reach it.
double recordingScale(const BeatFit& fit);

// The six fields for the fitted tones: amplitudes at that scale, their
// ratio kept; frequencies and phases as fitted; each with two decimals.
std::array<std::string, 6> fittedFieldTexts(const BeatFit& fit);
