#pragma once

#include "lesson/session.h"

#include <QObject>

#include <functional>

// The window's one session of the lesson. Commands come in as plain calls
// and give the lesson's outcome; whoever shows or acts on the state (the
// clock, the menu, the sound, the worksheet, the keyboard) is told through
// signals, as a simulation clock tells its views.
class RunState : public QObject {
    Q_OBJECT

public:
    explicit RunState(QObject* parent);

    Session& session() { return session_; }
    const Lesson& lesson() const { return session_.lesson(); }
    Scene& scene() { return session_.scene(); }
    // The runs and their frames' budget, for the clock.
    Runs& runs() { return session_.runs(); }
    const Runs& runs() const { return session_.lesson().runs(); }

    // Which control has the keyboard now, asked before every command so
    // that the lesson knows where a click or Tab took it.
    void askHolderWith(std::function<KeyPlace()> holder) { holder_ = std::move(holder); }

    // The window has opened: graph paper for the waves as they are.
    void loaded();
    // RUN: a run of the fields' waves starts at now, inside any run going
    // on; or the index of the field refused.
    std::optional<int> run(const Lesson::Texts& texts, Runs::Time now);
    // The innermost run's steps due at now, one at most.
    const Outcome& advance(Runs::Time now);
    // STOP: the innermost run ends before its next step.
    void stop();
    // RESET: runs go on with the fields' amplitudes and phases; or the index
    // of the field refused.
    std::optional<int> reset(const Lesson::Texts& texts);
    void pauseOrContinue();
    void stepForward();
    // From the next step of a run in progress on.
    void setPace(double pace);
    void chooseSound(bool on);
    void chooseEnvelope(bool on) { session_.chooseEnvelope(on); }
    // The program ends: every run ends at once.
    void quit();

    // Measure turned on (at the cursors' times) and off, and its keys over
    // the waves of the last RUN or RESET.
    void measureOn();
    void measureOnAt(double a, double b);
    void measureOff();
    MeasureDoes measureKey(MeasureKey key);
    const Measure& measure() const { return lesson().measure(); }
    // A press, and a drag or release, in a time panel at time t.
    void measurePress(double t) { session_.measurePress(t); }
    void measureDrag(double t) { session_.measureDrag(t); }
    Keyboard::Move keyboardMove() const { return moved_; }

    const WaveParameters& waves() const { return lesson().waves(); }
    double pace() const { return lesson().pace(); }
    bool sound() const { return session_.soundChosen(); }
    bool envelope() const { return lesson().envelope(); }
    bool ending() const { return session_.ended(); }

signals:
    // A run started.
    void runStarted();
    // A RESET changed the waves' amplitudes and phases.
    void wavesChanged();
    // Whether a run goes on, and whether the innermost is paused, may have
    // changed.
    void runsChanged();
    // A run waiting for its next step, or held, is to ask again at once: it
    // was stopped, paused, continued or stepped forward, the pace changed,
    // or the program ends.
    void interrupted();
    // The lesson moved the keyboard.
    void keyboardMoved(KeyPlace place);
    // What the sound is to do.
    void heard(const SoundCue& cue);

private:
    Session& told();
    const Outcome& carryOut(const Outcome& outcome);

    Session session_;
    std::function<KeyPlace()> holder_;
    Keyboard::Move moved_;
};
