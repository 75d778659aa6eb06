#pragma once

#include "lesson/text.h"

#include <vector>

struct Positions;
struct WaveParameters;

// What a panel says under the pointer, from the formulas with the waves of
// the last RUN or RESET: a time panel at the time under the pointer (its
// abscissa X, the nearest edge beyond the panel), a phasor panel at its
// marker. In parts, which a face joins with three blanks; the numbers keep
// the point in every language. Panels are numbered as Picture1 ... Picture6.
std::vector<LessonText> readoutAt(int panel, const WaveParameters& waves, const Positions& markers, double X);

// What a screen reader is told T is: the period itself, or that there is
// none; nothing before the first run.
LessonText periodDescription(const std::string& period);
