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
class RunClock : public QObject {
    Q_OBJECT

public:
    using Time = Pacer::Time;

    // interrupted says whether a waiting run must return at once (it was
    // stopped, or the program is ending). The panels are those whose
    // drawing is held between frames.
    RunClock(QWidget& window, const std::array<PlotPanel*, 6>& panels, std::function<bool()> interrupted);

    // A monotonic clock's reading.
    static Time now();

    double pace() const { return pace_; }
    // From the next step of a run in progress on: a waiting run works out
    // its step's time again.
    void setPace(double pace);

    // A run starts at the chosen pace.
    Pacer startRun();
    // Whether a run with this pacer waits for its steps: it is paced, or a
    // pace has just been chosen for it.
    bool keepsTime(const Pacer& pacer) const { return pacer.paced() || pace_ != AsFastAsPossible; }
    // Waits in the event loop, where every command still acts at once,
    // until step is due, the run is interrupted, or it is no longer paced.
    void waitForStep(Pacer& pacer, int step);
    // A command that ends a wait: STOP, QUIT, closing.
    void wake();

    // A run's drawing is held in the panels, shown once a display frame has
    // passed, before a longer wait, and when the run ends.
    void holdDrawing();
    void showFrameIfDue(const Pacer& pacer);
    void releaseDrawing();

private:
    void showHeldDrawing();
    Time refreshInterval() const;

    QWidget& window_;
    std::array<PlotPanel*, 6> panels_;
    std::function<bool()> interrupted_;
    double pace_ = AsFastAsPossible;
    QEventLoop* innermostWait_ = nullptr;
    Time lastShown_ {};
    FrameBudget frames_;
};
