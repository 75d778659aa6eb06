/*
 * Paces runs inside Qt's event loop. sleepUntil runs a nested local loop that ends when a
 * single-shot timer fires or when the run state's interrupted signal reaches wake(). showFrame
 * releases the panels' held repaints and reports the frame to the runs. Sleeps nest, and
 * innermostWait_ points at the deepest, the only one wake() ends.
 */
#include "window/runclock.h"

#include "display/plotpanel.h"
#include "window/runstate.h"

#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <ctime>

RunClock::RunClock(QWidget& window, const std::array<PlotPanel*, 6>& panels, RunState& state)
    : QObject(&window), window_(window), panels_(panels), state_(state)
{
    connect(&state_, &RunState::interrupted, this, &RunClock::wake);
}

namespace {

RunClock::Time monotonicNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

RunClock::TimeReader reader = monotonicNow;

} // namespace

RunClock::Time RunClock::now()
{
    return reader();
}

void RunClock::readFrom(TimeReader clock)
{
    // A null reader restores the monotonic clock, so now() never calls through a null pointer.
    reader = clock ? clock : monotonicNow;
}

void RunClock::startRun()
{
    state_.runs().setRefresh(refreshInterval());
}

void RunClock::sleepUntil(Time until)
{
    const Time wait = until - now();
    // A step already due returns at once, without entering the event loop.
    if (wait <= Time::zero())
        return;
    QEventLoop idle;
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    connect(&alarm, &QTimer::timeout, &idle, &QEventLoop::quit);
    // Rounded up, so a step is never drawn before it is due.
    alarm.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
    // A command handled inside this sleep can start a nested run that sleeps too; the outer loop
    // is saved and restored so wake() reaches the innermost.
    QEventLoop* const outer = innermostWait_;
    innermostWait_ = &idle;
    idle.exec();
    innermostWait_ = outer;
}

void RunClock::wake()
{
    if (innermostWait_)
        innermostWait_->quit();
}

void RunClock::holdDrawing()
{
    for (PlotPanel* panel : panels_)
        panel->holdRepaints(true);
}

void RunClock::showFrameIfDue()
{
    if (state_.runs().frameDue(now()))
        showFrame();
}

void RunClock::releaseDrawing()
{
    for (PlotPanel* panel : panels_)
        panel->holdRepaints(false);
}

void RunClock::showFrame()
{
    for (PlotPanel* panel : panels_)
        panel->releaseRepaints();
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
    // Rates under 20 Hz count as unreported and become 60 Hz, giving an interval of 1/60 s, about
    // 16.7 ms.
    const double hertz = display && display->refreshRate() >= 20 ? display->refreshRate() : 60;
    return std::chrono::duration_cast<Time>(std::chrono::duration<double>(1 / hertz));
}
