/*
 * Passes each command to the session and turns its outcome into signals. Every command first goes
 * through told(), which tells the session where the keyboard is, then through carryOut(), which
 * emits each sound cue and any keyboard move before the command's own signals, such as runsChanged
 * or interrupted, are emitted.
 */
#include "window/run/runstate.h"

RunState::RunState(QObject* parent) : QObject(parent) {}

Session& RunState::told()
{
    // The session is told only when askHolderWith gave a holder; otherwise told() passes the
    // session back untouched.
    if (holder_)
        session_.tookKeyboardTo(holder_());
    return session_;
}

const Outcome& RunState::carryOut(const Outcome& outcome)
{
    for (const SoundCue& cue : outcome.cues)
        emit heard(cue);
    // Overwritten by every outcome, empty or not, so keyboardMove() reflects only the latest
    // command.
    moved_ = outcome.keyboard;
    if (outcome.keyboard)
        emit keyboardMoved(*outcome.keyboard);
    return outcome;
}

void RunState::loaded()
{
    carryOut(told().loaded());
}

std::optional<int> RunState::run(const Lesson::Texts& texts, Runs::Time now)
{
    const Outcome& outcome = carryOut(told().run(texts, now));
    if (outcome.runsChanged) {
        emit runStarted();
        emit runsChanged();
    }
    return outcome.refused;
}

const Outcome& RunState::advance(Runs::Time now)
{
    const Outcome& outcome = carryOut(told().advance(now, Session::OneStep));
    // runsChanged is emitted only when a step ended at least one run; an ordinary step leaves the
    // commands as they were.
    if (outcome.runsEnded > 0)
        emit runsChanged();
    return outcome;
}

void RunState::stop()
{
    carryOut(told().stop());
    emit interrupted();
}

std::optional<int> RunState::reset(const Lesson::Texts& texts)
{
    const Outcome& outcome = carryOut(told().reset(texts));
    if (outcome.drew)
        emit wavesChanged();
    return outcome.refused;
}

void RunState::pauseOrContinue()
{
    // When the session reports no change, neither interrupted nor runsChanged is emitted.
    if (!carryOut(told().pauseOrContinue()).runsChanged)
        return;
    // A run waiting for its next step holds at once.
    emit interrupted();
    emit runsChanged();
}

void RunState::stepForward()
{
    carryOut(told().stepForward());
    // A held run goes on for its steps.
    emit interrupted();
}

void RunState::setPace(double pace)
{
    carryOut(told().choosePace(pace));
    // A waiting run works out its next step's time again.
    emit interrupted();
}

void RunState::chooseSound(bool on)
{
    session_.chooseSound(on);
}

void RunState::quit()
{
    carryOut(told().quit());
    emit interrupted();
    emit runsChanged();
}

void RunState::measureOn()
{
    carryOut(told().measureOn());
}

void RunState::measureOnAt(double a, double b)
{
    carryOut(told().measureOnAt(a, b));
}

void RunState::measureOff()
{
    carryOut(told().measureOff());
}

MeasureDoes RunState::measureKey(MeasureKey key)
{
    return carryOut(told().measureKey(key)).measure;
}
