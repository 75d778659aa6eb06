#pragma once

#include "sim/framebudget.h"
#include "sim/pace.h"

#include <QObject>

#include <array>
#include <functional>

class PlotPanel;
class QEventLoop;
class QWidget;

// The clock runs go by: the chosen pace, waiting in the event loop until a
// step of a paced run is due, being woken early by a command, and showing
// what the steps drew once a display frame. Each run has a Pacer of its own
// (runs may nest); this clock is the window's one.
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

    // interrupted says whether a waiting run must return at once (it was
    // stopped, or the program is ending). The panels are those whose
    // drawing is held between frames.
    RunClock(QWidget& window, const std::array<PlotPanel*, 6>& panels, std::function<bool()> interrupted);

    // The time every clock reads: a monotonic clock, unless a test gave
    // one of its own.
    static Time now();
    static void readFrom(TimeReader reader);

    double pace() const { return pace_; }
    // From the next step of a run in progress on: a waiting run works out
    // its step's time again.
    void setPace(double pace);

    // A run starts at the chosen pace.
    Pacer startRun();
    // Whether a run with this pacer waits for its steps: it is paced, or a
    // pace has just been chosen for it.
    bool keepsTime(const Pacer& pacer) const { return pacer.paced() || pace_ != AsFastAsPossible; }
    // Returns when step is to be drawn, having waited in the event loop,
    // where every command still acts at once, if it was not yet due; or
    // earlier, when the run is interrupted or is no longer paced.
    void waitForStep(Pacer& pacer, int step);
    // A command that ends a wait: STOP, QUIT, closing, Pause.
    void wake();
    // A run held after lastDrawn goes on now, at the chosen pace, without
    // making up the time it was held.
    void resume(Pacer& pacer, int lastDrawn);

    // A run's drawing is held in the panels and shown once a frame has
    // passed, before the run sleeps, and when the run ends.
    void holdDrawing();
    void showFrameIfDue(const Pacer& pacer);
    void releaseDrawing();

private:
    void showFrame(bool paced);
    Time refreshInterval() const;

    QWidget& window_;
    std::array<PlotPanel*, 6> panels_;
    std::function<bool()> interrupted_;
    double pace_ = AsFastAsPossible;
    QEventLoop* innermostWait_ = nullptr;
    Time lastShown_ {};
    Time lastWake_ {};
    FrameBudget frames_;
};
