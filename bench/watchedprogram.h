#pragma once

// A program the bench started, watched from outside as a user's system
// sees it: its CPU time, peak memory and wake-ups, when it goes idle, and
// the instructions its start takes under callgrind.
#include <QString>
#include <QtGlobal>

class QElapsedTimer;

struct Usage {
    double cpuMs = 0;
    double peakMiB = 0;
    // Voluntary context switches of all its threads: how often it slept
    // and was woken.
    double wakeUps = 0;
};

Usage usageOf(qint64 pid);

// Waits until the program has used no CPU for quietMs and returns when it
// last did, in ms since clock started: the end of the run, measured without
// loading the X server with screen grabs while it draws.
double waitForIdle(qint64 pid, const QElapsedTimer& clock, qint64 quietMs = 150);

// The instructions a start takes to its idle, painted window, counted by
// callgrind: the binary runs under valgrind on this X display until its
// window is shown and it has used no CPU for a while, then ends on SIGTERM,
// on which callgrind writes its count. -1 when it could not be counted.
double startInstructions(const QString& valgrind, const QString& binary);
