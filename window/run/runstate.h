#pragma once

#include "lesson/lesson.h"

#include <QObject>

class LessonPicture;

// The one owner of the lesson's state: the waves of the last RUN or RESET,
// StopFlag, the chosen pace, sound and envelope, pause and the stack of
// runs, decided by the lesson. Commands come in as plain calls; whoever
// shows or acts on the state (the clock, the menu, the sound, the
// worksheet) is told through signals, as a simulation clock tells its
// views.
class RunState : public QObject {
    Q_OBJECT

public:
    RunState(LessonPicture& picture, QObject* parent);

    const Lesson& lesson() const { return lesson_; }
    // The runs and their frames' budget, for the clock.
    Runs& runs() { return lesson_.runs(); }
    const Runs& runs() const { return lesson_.runs(); }

    // Graph paper for the waves as they are.
    void prepareGraphs() { lesson_.prepareGraphs(); }
    // RUN: a run of the fields' waves starts at now, inside any run going
    // on; or the index of the field refused.
    std::optional<int> run(const Lesson::Texts& texts, Runs::Time now);
    // The innermost run's turn: at most one step.
    Lesson::Turn turn(Runs::Time now);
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
    void chooseEnvelope(bool on) { lesson_.setEnvelope(on); }
    // The program ends: every run ends at once.
    void quit();
    // What the runs said is to be heard since the last call.
    std::vector<SoundCue> takeSoundCues() { return lesson_.takeSoundCues(); }

    // Measure's cursors, and its keys over the waves of the last RUN or RESET.
    Measure& measure() { return lesson_.measure(); }
    const Measure& measure() const { return lesson_.measure(); }
    MeasureDoes measureKey(MeasureKey key) { return lesson_.measureKey(key); }
    // Where the keyboard goes.
    Keyboard& keyboard() { return lesson_.keyboard(); }

    const WaveParameters& waves() const { return lesson_.waves(); }
    double pace() const { return lesson_.pace(); }
    bool sound() const { return runs().soundChosen(); }
    bool envelope() const { return lesson_.envelope(); }
    bool ending() const { return lesson_.ended(); }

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

private:
    Lesson lesson_;
};
