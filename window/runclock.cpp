#include "window/runclock.h"

#include "display/plotpanel.h"

#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <ctime>

RunClock::RunClock(QWidget& window, const std::array<PlotPanel*, 6>& panels, std::function<bool()> interrupted)
    : QObject(&window), window_(window), panels_(panels), interrupted_(std::move(interrupted))
{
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
    reader = clock ? clock : monotonicNow;
}

void RunClock::setPace(double pace)
{
    pace_ = pace;
    wake();
}

Pacer RunClock::startRun()
{
    Pacer pacer;
    pacer.begin(pace_, now());
    frames_.setRefresh(refreshInterval());
    return pacer;
}

void RunClock::waitForStep(Pacer& pacer, int step)
{
    pacer.setPace(pace_, step - 1, now());
    if (!pacer.paced())
        return;
    if (pacer.due(step) > now()) {
        // The step is not due yet: what the run drew is shown, and it
        // sleeps until the step is due and a frame has passed.
        showFrame(true);
        QEventLoop idle;
        QTimer alarm;
        alarm.setSingleShot(true);
        alarm.setTimerType(Qt::PreciseTimer);
        connect(&alarm, &QTimer::timeout, &idle, &QEventLoop::quit);
        QEventLoop* const outer = innermostWait_;
        for (;;) {
            const Time wake = std::max(pacer.due(step), lastShown_ + frames_.interval(true));
            const Time wait = wake - now();
            if (wait <= Time::zero())
                break;
            pacer.sleepsUntil(wake);
            // Rounded up, so a step is never drawn before it is due.
            alarm.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
            innermostWait_ = &idle;
            idle.exec();
            innermostWait_ = outer;
            // Woken early by a command: STOP, QUIT, closing, or a new pace.
            if (interrupted_())
                return;
            pacer.setPace(pace_, step - 1, now());
            if (!pacer.paced())
                return;
        }
        lastWake_ = now();
    }
    pacer.drawn(step, now());
}

void RunClock::wake()
{
    if (innermostWait_)
        innermostWait_->quit();
}

void RunClock::resume(Pacer& pacer, int lastDrawn)
{
    pacer.resume(lastDrawn, now());
    lastWake_ = now();
}

void RunClock::holdDrawing()
{
    for (PlotPanel* panel : panels_)
        panel->holdRepaints(true);
}

void RunClock::showFrameIfDue(const Pacer& pacer)
{
    // A screen shows one frame a refresh: more would only be copied and
    // sent for nothing, which costs most where a compositor takes a copy of
    // the whole window for every frame. A paced run shows its frame before
    // it sleeps; here only when it has been drawing for a frame's time.
    const Time since = pacer.paced() ? std::max(lastShown_, lastWake_) : lastShown_;
    if (now() - since >= frames_.interval(pacer.paced()))
        showFrame(pacer.paced());
}

void RunClock::releaseDrawing()
{
    for (PlotPanel* panel : panels_)
        panel->holdRepaints(false);
}

void RunClock::showFrame(bool paced)
{
    for (PlotPanel* panel : panels_)
        panel->releaseRepaints();
    lastShown_ = now();
    if (paced) {
        const auto cpu = std::chrono::duration<double>(double(std::clock()) / CLOCKS_PER_SEC);
        frames_.frameShown(lastShown_, std::chrono::duration_cast<Time>(cpu));
    }
}

RunClock::Time RunClock::refreshInterval() const
{
    // A screen shows no more than its refresh rate; some report none.
    const QScreen* display = window_.screen();
    const double hertz = display && display->refreshRate() >= 20 ? display->refreshRate() : 60;
    return std::chrono::duration_cast<Time>(std::chrono::duration<double>(1 / hertz));
}
