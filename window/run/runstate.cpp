#include "window/run/runstate.h"

RunState::RunState(LessonPicture& picture, QObject* parent) : QObject(parent), lesson_(picture) {}

std::optional<int> RunState::run(const Lesson::Texts& texts, Runs::Time now)
{
    const std::optional<int> refused = lesson_.run(texts, now);
    if (refused || !lesson_.running())
        return refused;
    emit runStarted();
    emit runsChanged();
    return std::nullopt;
}

Lesson::Turn RunState::turn(Runs::Time now)
{
    const Lesson::Turn turn = lesson_.turn(now);
    if (turn.kind == Lesson::Turn::Kind::Ended)
        emit runsChanged();
    return turn;
}

void RunState::stop()
{
    lesson_.stop();
    emit interrupted();
}

std::optional<int> RunState::reset(const Lesson::Texts& texts)
{
    const std::optional<int> refused = lesson_.reset(texts);
    if (!refused && !lesson_.ended())
        emit wavesChanged();
    return refused;
}

void RunState::pauseOrContinue()
{
    if (!lesson_.running())
        return;
    lesson_.pauseOrContinue();
    // A run waiting for its next step holds at once.
    emit interrupted();
    emit runsChanged();
}

void RunState::stepForward()
{
    lesson_.stepForward();
    // A held run goes on for its steps.
    emit interrupted();
}

void RunState::setPace(double pace)
{
    lesson_.setPace(pace);
    // A waiting run works out its next step's time again.
    emit interrupted();
}

void RunState::chooseSound(bool on)
{
    lesson_.chooseSound(on);
}

void RunState::quit()
{
    lesson_.quit();
    emit interrupted();
    emit runsChanged();
}
