/*
 * Gathers each command's result in the single outcome_, returned by reference, so each call
 * overwrites what the last one returned. Every command but advance starts with begin(), which
 * clears the outcome and sets its wake from whether lesson_ runs. The command then acts on lesson_
 * and marks what changed in the outcome: refused, drew or runsChanged. Where the keyboard's place
 * follows, it records a move from lesson_.keyboard(). Sound reaches lesson_ only while the user's
 * choice and the face's output both allow it.
 */
#include "lesson/session.h"

#include <algorithm>
#include <vector>

Session::Session() = default;

const Outcome& Session::begin()
{
    // Commands that change whether a run goes on call interrupted() again after acting, so the
    // wake reflects the new state.
    outcome_.clear();
    return interrupted();
}

// A run waiting for its next step, or held, asks again at once.
const Outcome& Session::interrupted()
{
    // A running lesson asks to be woken at once; otherwise the face may idle.
    outcome_.wake = lesson_.running() ? Outcome::Wake::Now : Outcome::Wake::Idle;
    return outcome_;
}

Outcome& Session::moveKeyboard(Keyboard::Move move)
{
    outcome_.keyboard = move;
    return outcome_;
}

const Outcome& Session::advance(Time now, Limit limit)
{
    outcome_.clear();
    // The keyboard moves only when at least one run ended within these steps.
    lesson_.advance(now, limit.steps, limit.budget, outcome_);
    if (outcome_.runsEnded > 0)
        moveKeyboard(lesson_.keyboard().runEnded());
    return outcome_;
}

const Outcome& Session::loaded()
{
    begin();
    // drew tells the face to repaint the prepared graphs.
    lesson_.prepareGraphs();
    outcome_.drew = true;
    return moveKeyboard(lesson_.keyboard().loaded());
}

const Outcome& Session::run(const Texts& texts, Time now)
{
    begin();
    // Once the lesson has ended, RUN leaves the cleared outcome: nothing is refused and nothing is
    // drawn.
    if (lesson_.ended())
        return outcome_;
    // Comparing the depth before and after tells whether a run was added. If none was, the outcome
    // carries no runsChanged and no keyboard move.
    const int depth = lesson_.depth();
    outcome_.refused = lesson_.run(texts, now);
    // The envelope, when chosen, is drawn as the run starts.
    outcome_.drew = !outcome_.refused;
    if (lesson_.depth() == depth)
        return outcome_;
    outcome_.runsChanged = true;
    interrupted();
    return moveKeyboard(lesson_.keyboard().ran());
}

const Outcome& Session::stop()
{
    begin();
    lesson_.stop();
    return interrupted();
}

const Outcome& Session::reset(const Texts& texts)
{
    begin();
    if (lesson_.ended())
        return outcome_;
    outcome_.refused = lesson_.reset(texts);
    // A refused RESET draws nothing and leaves the keyboard where it was.
    if (outcome_.refused)
        return outcome_;
    outcome_.drew = true;
    return moveKeyboard(lesson_.keyboard().reset());
}

const Outcome& Session::quit()
{
    begin();
    // Read before quit ends the runs, so runsChanged is set only when there was something to end.
    const bool wasRunning = lesson_.running();
    lesson_.quit(outcome_.cues);
    outcome_.runsChanged = wasRunning;
    return interrupted();
}

const Outcome& Session::pauseOrContinue()
{
    begin();
    // With no run, pausing does nothing and the outcome stays cleared.
    if (!lesson_.running())
        return outcome_;
    lesson_.pauseOrContinue();
    // A run waiting for its next step holds at once.
    outcome_.runsChanged = true;
    return interrupted();
}

const Outcome& Session::stepForward()
{
    begin();
    lesson_.stepForward();
    return interrupted();
}

const Outcome& Session::choosePace(double pace)
{
    begin();
    lesson_.setPace(pace);
    // A pace outside what the menu offers beside startPace_ becomes the new startPace_, so the
    // menu goes on offering it.
    const std::vector<double> offered = offeredPaces(startPace_);
    if (std::find(offered.begin(), offered.end(), pace) == offered.end())
        startPace_ = pace;
    // A waiting run works out its next step's time again.
    return interrupted();
}

const Outcome& Session::chooseSound(bool on)
{
    begin();
    soundChosen_ = on;
    // chooseSound and outputPlays both pass the same conjunction, so a change to either choice
    // takes effect at once.
    lesson_.chooseSound(soundChosen_ && outputPlays_);
    return interrupted();
}

const Outcome& Session::outputPlays(bool plays)
{
    begin();
    outputPlays_ = plays;
    lesson_.chooseSound(soundChosen_ && outputPlays_);
    return interrupted();
}

const Outcome& Session::chooseEnvelope(bool on)
{
    begin();
    lesson_.setEnvelope(on);
    return outcome_;
}

const Outcome& Session::measureOn()
{
    begin();
    lesson_.measure().turnOn();
    return moveKeyboard(lesson_.keyboard().measureOn());
}

const Outcome& Session::measureOnAt(double a, double b)
{
    begin();
    lesson_.measure().turnOnAt(a, b);
    return moveKeyboard(lesson_.keyboard().measureOn());
}

const Outcome& Session::measureOff()
{
    begin();
    lesson_.measure().turnOff();
    return moveKeyboard(lesson_.keyboard().measureOff());
}

const Outcome& Session::measureKey(MeasureKey key)
{
    begin();
    // Only Leave moves the keyboard, as leaving Measure does.
    outcome_.measure = lesson_.measureKey(key);
    // Esc during a run is STOP, which the face presses.
    if (outcome_.measure == MeasureDoes::Leave)
        moveKeyboard(lesson_.keyboard().measureOff());
    return outcome_;
}

const Outcome& Session::measurePress(double t)
{
    begin();
    lesson_.measure().press(t);
    // A press or a drag always reports the interval as moved, whatever Measure did with it.
    outcome_.measure = MeasureDoes::Moved;
    return outcome_;
}

const Outcome& Session::measureDrag(double t)
{
    begin();
    lesson_.measure().drag(t);
    outcome_.measure = MeasureDoes::Moved;
    return outcome_;
}

MenuState Session::menuState(const FaceState& face) const
{
    // Joins the lesson's state with what only the face knows. startPace_ is passed so the menu can
    // offer a pace it does not list.
    MenuState state;
    state.running = lesson_.running();
    state.paused = lesson_.paused();
    state.pace = lesson_.pace();
    state.startPace = startPace_;
    state.soundChosen = soundChosen();
    state.noOutput = face.noOutput;
    state.envelope = lesson_.envelope();
    state.measure = lesson_.measure().on();
    state.hasRecord = lesson_.hasRecord();
    state.language = face.language;
    state.fillScreen = face.fillScreen;
    return state;
}
