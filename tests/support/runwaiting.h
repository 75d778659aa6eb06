#pragma once

// Waiting for a run in a widget test, and acting between two of its steps.
// A run goes on in the event loop, one step a turn, after the command that
// started it has returned; a test that looks at what the run drew waits for
// its end, the event loop turning meanwhile, so every timer and command the
// test set up acts during it.
#include "sim/record.h"
#include "window/form/form1.h"
#include "window/run/runstate.h"
#include "window/worksheet/worksheet.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <functional>

// Turns the event loop until done() holds; false if it still does not
// after timeoutMs.
template<typename Done> bool turnUntil(Done done, int timeoutMs = 120000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(1);
    }
    return true;
}

// Does command (a click on RUN, F5 ...) and waits until the run it started
// has ended, or the program ends; a command that starts no run, refused or
// another, returns at once.
inline void untilItsRunEnds(const Form1& form, const std::function<void()>& command)
{
    const RunState* state = form.findChild<RunState*>();
    if (!state)
        qFatal("the window has no run state");
    const int outside = state->runs().depth();
    command();
    if (!turnUntil([&] { return state->runs().depth() <= outside || form.ending(); }))
        QTest::qFail("the run did not end", __FILE__, __LINE__);
}

// Calls action once, at the first turn of the event loop when the run
// started last has drawn n steps: between two steps of it.
inline void atStep(const Form1& form, std::size_t n, std::function<void()> action)
{
    auto* watch = new QTimer(const_cast<Form1*>(&form));
    QObject::connect(watch, &QTimer::timeout, [&form, n, watch, action = std::move(action)] {
        if (!form.worksheet().latestRun() || form.worksheet().latestRun()->rows().size() != n)
            return;
        watch->stop();
        watch->deleteLater();
        action();
    });
    watch->start(0);
}
