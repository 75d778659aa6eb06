#pragma once

#include <QString>

// Where a library of the program's own is looked for, only beside the
// program that runs: where the package installs it, beside the binary in
// the build, and above a test or benchmark in the build's folders below.
// The first that exists, or "" when none does.
QString programLibrary(const QString& fileName);
