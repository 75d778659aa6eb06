#pragma once

#include <QString>

class X11Driver;

// How far a real-time run got against the wall clock: Save data's rows, one
// a simulated millisecond, over the wall time from RUN to the run's end.
struct RunProgress {
    qint64 rows = 0;
    // When the window was shown, in ms from the program's start.
    qint64 shownMs = 0;
    // From the window's showing (the program presses RUN as it shows it)
    // to the moment the saved data appeared, which is after the run's end.
    double wallMs = 0;
    // What the program said on its standard error, and its exit code.
    QString said;
    int exitCode = -1;
    // Why there is no figure, or empty.
    QString failure;

    double simulatedPerWallSecond() const { return wallMs > 0 ? static_cast<double>(rows) / wallMs : 0; }
};

// Starts binary in real time with --run and --save-data, as a class starts
// a Real time run, and waits until the run's data are saved and the program
// has quit.
RunProgress realTimeRunProgress(X11Driver& user, const QString& binary);
