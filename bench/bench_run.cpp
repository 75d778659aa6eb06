// One animation step, measured over whole default runs of the real window on
// Qt's offscreen platform: with the yield to the event loop (what a user
// sees) and without it (the floor: the runs' decision, the step and its
// drawing, raster writes and marker moves, as the window's loop takes
// them, shown once a run). The runs' decisions alone are timed for a paced run on a clock
// that never waits. Heap allocations are counted by a replaced global
// operator new.
#include "display/plotpanel.h"
#include "lesson/scene.h"
#include "sim/runs.h"
#include "sim/waves.h"
#include "window/form/form1.h"
#include "window/screen/zoom.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations {0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Clicks RUN and turns the event loop, where the run takes one step a turn,
// until running is quit at the run's end.
void runToItsEnd(QPushButton& run, QEventLoop& running)
{
    run.click();
    running.exec();
}

void reportPerStep(benchmark::State& state, long long allocated)
{
    const double steps = static_cast<double>(StepsPerRun) * static_cast<double>(state.iterations());
    state.counters["step"] = benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/step"] = static_cast<double>(allocated) / steps;
}

void defaultRunWithYield(benchmark::State& state)
{
    Form1 form;
    form.show();
    settle();
    auto* run = form.findChild<QPushButton*>("Command1");
    auto* reset = form.findChild<QPushButton*>("Command4");
    QEventLoop running;
    QObject::connect(&form, &Form1::runEnded, &running, &QEventLoop::quit);
    long long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset->click();
        settle();
        const long long before = allocations;
        state.ResumeTiming();
        runToItsEnd(*run, running);
        allocated += allocations - before;
    }
    reportPerStep(state, allocated);
}

void defaultRunWithoutYield(benchmark::State& state)
{
    Form1 form;
    form.show();
    settle();
    auto panel = [&](int n) { return form.findChild<PlotPanel*>(QString("Picture%1").arg(n)); };
    PlotPanel* const pictures[] = {panel(1), panel(2), panel(3), panel(4), panel(5), panel(6)};
    Scene& scene = pictures[0]->scene();
    WaveParameters p;
    ReadParameters(DefaultTexts, p);
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations;
        // What the steps changed is shown, as in a run, between the frames
        // it shows; here once the run is drawn.
        Runs runs;
        runs.start(p, {});
        // A step a call, as the window takes them.
        while (runs.running())
            for (const StepTaken& step : runs.advance({}, 1).steps)
                scene.drawStep(step);
        allocated += allocations - before;
        state.PauseTiming();
        for (PlotPanel* picture : pictures)
            picture->showChanges();
        settle();
        state.ResumeTiming();
    }
    reportPerStep(state, allocated);
}

// What the runs decide for each step of a real-time run, without drawing:
// the clock jumps to each wake the run asks for.
void pacedRunDecisions(benchmark::State& state)
{
    WaveParameters p;
    ReadParameters(DefaultTexts, p);
    long long allocated = 0;
    for (auto _ : state) {
        Runs runs;
        runs.setRefresh(std::chrono::microseconds(16667));
        runs.setPace(RealTime);
        runs.start(p, {});
        const long long before = allocations;
        Runs::Time now {};
        while (runs.running()) {
            const Advance& done = runs.advance(now, 1);
            benchmark::DoNotOptimize(done.steps.data());
            if (done.wake == Advance::Wake::At)
                now = done.wakeAt;
        }
        allocated += allocations - before;
    }
    reportPerStep(state, allocated);
}

// The envelope drawn at RUN and RESET when it is chosen: 5000 samples, two
// lines each, on the sum's time panel, shown together.
void drawTheEnvelope(benchmark::State& state)
{
    Form1 form;
    form.show();
    settle();
    PlotPanel* sum = form.findChild<PlotPanel*>("Picture6");
    WaveParameters p;
    ReadParameters({"5", "2.0", "0", "5", "2.2", "0"}, p);
    for (auto _ : state) {
        sum->scene().drawEnvelope(p);
        sum->showChanges();
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}

// A change of zoom after a whole run with its envelope: the window scaled
// and placed again, and every panel drawing what it holds again at the new
// resolution; alternately to 2 and back to 1.
void zoomChange(benchmark::State& state)
{
    Form1 form;
    form.show();
    settle();
    WaveParameters p;
    ReadParameters(DefaultTexts, p);
    PlotPanel* sum = form.findChild<PlotPanel*>("Picture6");
    sum->scene().drawEnvelope(p);
    sum->showChanges();
    QEventLoop running;
    QObject::connect(&form, &Form1::runEnded, &running, &QEventLoop::quit);
    runToItsEnd(*form.findChild<QPushButton*>("Command1"), running);
    settle();
    bool larger = true;
    for (auto _ : state) {
        form.zoom().beginWith({false, larger ? 2.0 : 1.0});
        larger = !larger;
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    form.zoom().beginWith({false, 1});
}

} // namespace

BENCHMARK(zoomChange)->Name("ZoomChange")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(drawTheEnvelope)->Name("DrawEnvelope")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(defaultRunWithYield)->Name("DefaultRunWithYield")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(defaultRunWithoutYield)->Name("DefaultRunWithoutYield")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(pacedRunDecisions)->Name("PacedRunDecisions")->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
