// The beat fit of a recording of two tuning forks, 440 and 442 Hz at 10 dB
// signal to noise, as a class would make it: 5 s and a minute at 48 kHz,
// and the recorded envelope of the same; and the most memory a fit holds
// beyond its recording: the peak of the process's resident memory over one
// fit, where Linux can reset that peak, with every block of 64 KiB or more
// mapped afresh and given back when freed, so that memory an earlier fit
// left with the allocator cannot hide it.
#include "sim/beatfit.h"
#include "sim/signalenvelope.h"

#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double Rate = 48000;

std::vector<float> twoForks(double seconds)
{
    const auto count = std::size_t(seconds * Rate);
    std::vector<float> samples(count);
    std::mt19937 engine(7);
    std::normal_distribution<double> noise(0, std::sqrt(0.09 / 10));
    const double turn = 2 * std::numbers::pi;
    for (std::size_t n = 0; n < count; ++n) {
        const double t = double(n) / Rate;
        samples[n] = float(0.3 * std::sin(turn * 440 * t + 0.4) + 0.3 * std::sin(turn * 442 * t + 2.1) + noise(engine));
    }
    return samples;
}

// VmRSS or VmHWM from /proc/self/status, in MiB; 0 where there is none.
double statusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// Forgets the peak so far (Linux 4.0 and later), so the next VmHWM is the
// peak from now on.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear.flush());
}

void fit(benchmark::State& state)
{
    const std::vector<float> samples = twoForks(double(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fitBeats(samples, Rate));
}

// Run last, since it changes how the allocator works for the rest of the
// process: the peak of one fit, the time of little meaning.
void fitMemory(benchmark::State& state)
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024);
#endif
    const std::vector<float> samples = twoForks(double(state.range(0)));
    for (auto _ : state) {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        const double before = statusMiB("VmRSS");
        const bool peakReset = resetPeak();
        benchmark::DoNotOptimize(fitBeats(samples, Rate));
        if (peakReset)
            state.counters["peak MiB"] = statusMiB("VmHWM") - before;
    }
}

void envelope(benchmark::State& state)
{
    const std::vector<float> samples = twoForks(double(state.range(0)));
    for (auto _ : state) {
        const SignalEnvelope envelope(samples, Rate);
        benchmark::DoNotOptimize(envelope.heights(1.0 / 120));
    }
}

} // namespace

BENCHMARK(fit)->Name("BeatFit")->ArgName("seconds")->Arg(5)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(envelope)->Name("SignalEnvelope")->ArgName("seconds")->Arg(5)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(fitMemory)->Name("BeatFitMemory")->ArgName("seconds")->Arg(5)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
