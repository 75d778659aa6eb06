#pragma once

#include "sim/pace.h"

#include <QObject>
#include <QTimer>

#include <array>

class PlotPanel;
class QWidget;
class RunState;

// The clock runs go by, a timer of Qt's event loop: it calls for the
// innermost run's next turn at once after a step (one step a turn of the
// event loop, where every command acts in between), at the time a paced
// run's next step is due, or not at all while the run is paused, and is
// woken early by a command. It shows what the steps drew once a display
// frame. When a step is due and a frame is due is decided by the runs'
// rules.
//
// A paced run wakes once a frame, not once a step: it sleeps until a frame
// has passed and its next step is due, then draws every step due by then,
// each in a turn of its own, shows the frame and sleeps again. A laptop's
// processor can rest between frames.
class RunClock : public QObject {
    Q_OBJECT

public:
    using Time = Pacer::Time;
    using TimeReader = Time (*)();

    // The panels are those whose drawing is shown once a frame. Whenever
    // the runs change (a run starts or ends, a command interrupts them), the
    // innermost run is asked again at once.
    RunClock(QWidget& window, const std::array<PlotPanel*, 6>& panels, RunState& state);

    // The time every clock reads: a monotonic clock, unless a test gave
    // one of its own.
    static Time now();
    static void readFrom(TimeReader reader);

    // A run starts: the screen's refresh is looked up.
    void startRun();
    // The innermost run's next turn comes at the next turn of the event
    // loop, once whatever waits there has been handled.
    void turnAgain();
    // The next turn comes at the time given, unless a command comes first.
    void sleepUntil(Time until);
    // No turn comes until a command does: the process sleeps.
    void rest();

    // A run's drawing is held and shown once a frame has passed, before the
    // run sleeps, and when the run ends; outside a run it is shown at once
    // (showDrawing), after a RESET, an example or graph paper.
    void holdDrawing();
    void showFrame();
    void releaseDrawing();
    void showDrawing();

signals:
    // The innermost run's turn has come: ask it what is to be done now.
    void turnDue();

private:
    // Something changed the runs: the innermost is asked again at once;
    // with none left, the clock rests.
    void wake();
    void turn();
    Time refreshInterval() const;

    QWidget& window_;
    std::array<PlotPanel*, 6> panels_;
    RunState& state_;
    QTimer turn_ {this};
    // A turn is asked for at once, after a command.
    bool turnAsked_ = false;
    bool holding_ = false;
};
