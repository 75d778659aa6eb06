#include "window/run/runclock.h"

#include "display/plotpanel.h"
#include "window/run/runstate.h"
#include "window/shared/clock.h"

#include <QScreen>
#include <QWidget>

#include <chrono>
#include <ctime>

RunClock::RunClock(QWidget& window, const std::array<PlotPanel*, 6>& panels, RunState& state)
    : QObject(&window), window_(window), panels_(panels), state_(state)
{
    turn_.setTimerType(Qt::PreciseTimer);
    connect(&turn_, &QTimer::timeout, this, &RunClock::turn);
    connect(&state_, &RunState::runsChanged, this, &RunClock::wake);
    connect(&state_, &RunState::interrupted, this, &RunClock::wake);
}

RunClock::Time RunClock::now()
{
    return windowclock::now();
}

void RunClock::readFrom(TimeReader clock)
{
    windowclock::readFrom(clock);
}

void RunClock::startRun()
{
    state_.runs().setRefresh(refreshInterval());
}

void RunClock::turnAgain()
{
    // A timer of no interval fires once every turn of the event loop; kept
    // going from step to step rather than started anew for each.
    if (!turn_.isActive() || turn_.interval() != 0)
        turn_.start(0);
}

void RunClock::sleepUntil(Time until)
{
    const Time wait = until - now();
    if (wait <= Time::zero()) {
        turnAgain();
        return;
    }
    // Rounded up, so a step is never drawn before it is due.
    turn_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void RunClock::rest()
{
    turn_.stop();
}

void RunClock::wake()
{
    if (!state_.runs().running()) {
        rest();
        return;
    }
    // A run stepping takes its turn at the next turn of the event loop
    // anyway.
    if (turn_.isActive() && turn_.interval() == 0)
        return;
    // A sleeping or held run acts on the command first thing at the next
    // turn of the event loop, before any timer, as soon as the handlers of
    // this one are done: so the next command finds it acted on.
    rest();
    if (turnAsked_)
        return;
    turnAsked_ = true;
    QMetaObject::invokeMethod(this, [this] {
        turnAsked_ = false;
        turn();
    }, Qt::QueuedConnection);
}

void RunClock::turn()
{
    if (state_.runs().running())
        emit turnDue();
    else
        rest();
}

void RunClock::holdDrawing()
{
    holding_ = true;
}

void RunClock::releaseDrawing()
{
    holding_ = false;
    for (PlotPanel* panel : panels_)
        panel->showChanges();
}

void RunClock::showDrawing()
{
    if (holding_)
        return;
    for (PlotPanel* panel : panels_)
        panel->showChanges();
}

void RunClock::showFrame()
{
    for (PlotPanel* panel : panels_)
        panel->showChanges();
    // Processor time is read only where it judges a paced run's frames.
    Time cpu {};
    if (state_.runs().paced())
        cpu = std::chrono::duration_cast<Time>(std::chrono::duration<double>(double(std::clock()) / CLOCKS_PER_SEC));
    state_.runs().frameShown(now(), cpu);
}

RunClock::Time RunClock::refreshInterval() const
{
    // A screen shows no more than its refresh rate; some report none.
    const QScreen* display = window_.screen();
    const double hertz = display && display->refreshRate() >= 20 ? display->refreshRate() : 60;
    return std::chrono::duration_cast<Time>(std::chrono::duration<double>(1 / hertz));
}
