#pragma once

#include "sim/runs.h"

#include <QObject>

// The one owner of the runs' state: the waves of the last RUN or RESET,
// StopFlag, the chosen pace and sound, pause and the stack of runs, decided
// by the core's Runs. Commands come in as plain calls; whoever shows or
// acts on the state (the clock, the menu, the sound, the worksheet) is told
// through signals, as a simulation clock tells its views.
class RunState : public QObject {
    Q_OBJECT

public:
    explicit RunState(QObject* parent);

    // The rules, for the runs' turns, which ask what is to be done.
    Runs& runs() { return runs_; }
    const Runs& runs() const { return runs_; }

    // RUN: a run of waves starts at now, inside any run going on.
    void start(const WaveParameters& waves, Runs::Time now);
    // The innermost run ended; what its sound is to do.
    SoundCue finish();
    // STOP: the innermost run ends before its next step.
    void stop();
    // RESET: runs go on with these amplitudes and phases.
    void reset(const WaveParameters& waves);
    void pauseOrContinue();
    void stepForward();
    // From the next step of a run in progress on.
    void setPace(double pace);
    void chooseSound(bool on);
    // The program ends: every run ends at once.
    void quit();

    const WaveParameters& waves() const { return runs_.waves(); }
    double pace() const { return runs_.pace(); }
    bool sound() const { return runs_.soundChosen(); }
    bool ending() const { return runs_.ending(); }

signals:
    // A run started.
    void runStarted();
    // Whether a run goes on, and whether the innermost is paused, may have
    // changed.
    void runsChanged();
    // A run waiting for its next step, or held, is to ask again at once: it
    // was stopped, paused, continued or stepped forward, the pace changed,
    // or the program ends.
    void interrupted();

private:
    Runs runs_;
};
