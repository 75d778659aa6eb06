#pragma once

#include "sim/pace.h"

#include <QObject>

#include <array>

class PlotPanel;
class QEventLoop;
class QWidget;
class RunState;

// The clock runs go by, in Qt's event loop: sleeping until a paced run's
// next step is due, where every command still acts at once, being woken
// early by a command, and showing what the steps drew once a display frame.
// When a step is due and a frame is due is decided by the runs' rules.
//
// A paced run wakes once a frame, not once a step: it sleeps until a frame
// has passed and its next step is due, then draws every step due by then,
// one after another, each followed by the run's yield, shows the frame and
// sleeps again. A laptop's processor can rest between frames.
class RunClock : public QObject {
    Q_OBJECT

public:
    using Time = Pacer::Time;
    using TimeReader = Time (*)();

    // The panels are those whose drawing is held between frames. A command
    // that interrupts the runs wakes a sleeping one.
    RunClock(QWidget& window, const std::array<PlotPanel*, 6>& panels, RunState& state);

    // The time every clock reads: a monotonic clock, unless a test gave
    // one of its own.
    static Time now();
    static void readFrom(TimeReader reader);

    // A run starts: the screen's refresh is looked up.
    void startRun();
    // Sleeps in the event loop, where every command still acts, until the
    // time given or until a command wakes it.
    void sleepUntil(Time until);
    // A command that ends a sleep: STOP, QUIT, closing, Pause, a new pace.
    void wake();

    // A run's drawing is held in the panels and shown once a frame has
    // passed, before the run sleeps, and when the run ends.
    void holdDrawing();
    void showFrame();
    void showFrameIfDue();
    void releaseDrawing();

private:
    Time refreshInterval() const;

    QWidget& window_;
    std::array<PlotPanel*, 6> panels_;
    RunState& state_;
    QEventLoop* innermostWait_ = nullptr;
};
