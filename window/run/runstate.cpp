#include "window/run/runstate.h"

RunState::RunState(QObject* parent) : QObject(parent) {}

void RunState::start(const WaveParameters& waves, Runs::Time now)
{
    runs_.start(waves, now);
    emit runStarted();
    emit runsChanged();
}

SoundCue RunState::finish()
{
    const SoundCue cue = runs_.finish();
    emit runsChanged();
    return cue;
}

void RunState::stop()
{
    runs_.stop();
    emit interrupted();
}

void RunState::reset(const WaveParameters& waves)
{
    runs_.reset(waves);
}

void RunState::pauseOrContinue()
{
    if (!runs_.running())
        return;
    runs_.pauseOrContinue();
    // A run waiting for its next step holds at once.
    emit interrupted();
    emit runsChanged();
}

void RunState::stepForward()
{
    runs_.stepForward();
    // A held run goes on for its steps.
    emit interrupted();
}

void RunState::setPace(double pace)
{
    runs_.setPace(pace);
    // A waiting run works out its next step's time again.
    emit interrupted();
}

void RunState::chooseSound(bool on)
{
    runs_.chooseSound(on);
}

void RunState::quit()
{
    runs_.quit();
    emit interrupted();
}
