#pragma once

#include <QString>

#include <optional>

struct StartOptions;

// --open-sound FILE --fit: the recording's fit printed, one quantity a
// line, and what goes with it on standard error; no window. Gives the exit
// status: 0 fitted, 2 for a file that gives no fit, 1 for one that could
// not be read.
int printFit(const QString& path);

// --open-sound FILE: the fitted tones become the fields' texts of this
// start, and what goes with the fit is said on standard error. Gives the
// exit status where the program must end instead, as printFit would.
std::optional<int> fitIntoFields(StartOptions& options);
