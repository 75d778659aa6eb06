// One animation step, measured over whole default runs of the real window on
// Qt's offscreen platform: with the yield to the event loop (what a user
// sees) and without it (the floor: arithmetic, raster writes and marker
// moves). Heap allocations are counted by a replaced global operator new.
#include "display/colours.h"
#include "display/plotpanel.h"
#include "sim/waves.h"
#include "window/form1.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <atomic>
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

constexpr int StepsPerRun = 10000;

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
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
    long long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset->click();
        settle();
        const long long before = allocations;
        state.ResumeTiming();
        run->click();
        allocated += allocations - before;
    }
    reportPerStep(state, allocated);
}

void defaultRunWithoutYield(benchmark::State& state)
{
    Form1 form;
    form.show();
    settle();
    PlotPanel* pictures[6];
    for (int n = 0; n < 6; ++n)
        pictures[n] = form.findChild<PlotPanel*>(QString("Picture%1").arg(n + 1));
    WaveParameters p;
    ReadParameters(DefaultTexts, p);
    const double omega1 = angularFrequency(p.Freq1);
    const double omega2 = angularFrequency(p.Freq2);
    long long allocated = 0;
    for (auto _ : state) {
        const long long before = allocations;
        // Changes are held, as in a run, between the frames it shows.
        for (PlotPanel* panel : pictures)
            panel->holdRepaints(true);
        double t = 0;
        for (int step = 1; step <= StepsPerRun; ++step) {
            t += 0.001;
            const Positions at = positionsAt(p, omega1, omega2, t);
            const auto X = static_cast<float>(at.X);
            pictures[0]->plotPoint(static_cast<float>(at.tip1.x), static_cast<float>(at.tip1.y), Colours::Magenta);
            pictures[1]->plotPoint(static_cast<float>(at.tip2.x), static_cast<float>(at.tip2.y), Colours::Magenta);
            pictures[4]->plotPoint(static_cast<float>(at.sum.x), static_cast<float>(at.sum.y), Colours::Magenta);
            pictures[0]->marker().centreOn(at.tip1.x, at.tip1.y);
            pictures[1]->marker().centreOn(at.tip2.x, at.tip2.y);
            pictures[4]->marker().centreOn(at.sum.x, at.sum.y);
            pictures[2]->plotPoint(X, static_cast<float>(at.tip1.y));
            pictures[3]->plotPoint(X, static_cast<float>(at.tip2.y));
            pictures[5]->plotPoint(X, static_cast<float>(at.sum.y));
            pictures[2]->marker().centreOn(at.X, at.tip1.y);
            pictures[3]->marker().centreOn(at.X, at.tip2.y);
            pictures[5]->marker().centreOn(at.X, at.sum.y);
        }
        allocated += allocations - before;
        state.PauseTiming();
        for (PlotPanel* panel : pictures)
            panel->holdRepaints(false);
        settle();
        state.ResumeTiming();
    }
    reportPerStep(state, allocated);
}

} // namespace

BENCHMARK(defaultRunWithYield)->Name("DefaultRunWithYield")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(defaultRunWithoutYield)->Name("DefaultRunWithoutYield")->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
