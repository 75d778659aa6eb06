// The core's arithmetic: the common period, the reduction of two 16-bit
// frequencies by their common factors against the step-by-step trial
// division it replaces, a whole run's steps without any drawing, and the
// samples of Measure's tone of the graph.
#include "lesson/graphtone.h"
#include "sim/period.h"
#include "sim/step.h"
#include "support/literal_simplify.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

template<void (*reduce)(std::int16_t&, std::int16_t&)>
void reducePair(benchmark::State& state)
{
    const auto a0 = static_cast<std::int16_t>(state.range(0));
    const auto b0 = static_cast<std::int16_t>(state.range(1));
    for (auto _ : state) {
        std::int16_t a = a0;
        std::int16_t b = b0;
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        reduce(a, b);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}

void worstPairs(benchmark::internal::Benchmark* b)
{
    b->Args({260, 180});     // the defaults, 2.6 and 1.8 Hz
    b->Args({32767, 32766}); // coprime at the top of the range: the most trials
    b->Args({32749, 32749}); // the largest 16-bit prime twice: left unreduced
    b->Args({32766, 16383}); // a large common factor
}

void periodText(benchmark::State& state)
{
    const float freq1 = static_cast<float>(state.range(0)) / 100;
    const float freq2 = static_cast<float>(state.range(1)) / 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(PeriodText(freq1, freq2));
}

// The steps of a default run as RunAnimation takes them; reported a step.
void runSteps(benchmark::State& state)
{
    WaveParameters p;
    ReadParameters(DefaultTexts, p);
    for (auto _ : state) {
        Stepper steps(p);
        while (!steps.finished())
            benchmark::DoNotOptimize(steps.advance(p));
    }
    state.counters["step"] = benchmark::Counter(static_cast<double>(StepsPerRun) * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One second of the graph's tone, as H plays the beats of 2.0 and 2.4 Hz,
// in buffers of 1024 samples as an output asks for them; reported a second
// of sound.
void graphToneSecond(benchmark::State& state)
{
    const WaveParameters p {5, 2.0f, 0, 5, 2.4f, 0};
    std::vector<float> buffer(1024);
    for (auto _ : state) {
        GraphTone tone = GraphTone::span(p, 1.25, 2.25, BeatSound::SampleRate);
        while (tone.generate(buffer) > 0)
            benchmark::DoNotOptimize(buffer.data());
    }
}

} // namespace

BENCHMARK(reducePair<Simplify>)->Name("Simplify")->Apply(worstPairs);
BENCHMARK(reducePair<literalSimplify>)->Name("TrialDivision")->Apply(worstPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(periodText)->Name("PeriodText")->Args({260, 180})->Args({32767, 32766});
BENCHMARK(runSteps)->Name("Stepper")->Unit(benchmark::kMillisecond);
BENCHMARK(graphToneSecond)->Name("GraphTone")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
