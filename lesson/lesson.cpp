#include "lesson/lesson.h"

#include "sim/period.h"
#include "sim/record.h"

#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

// A run as fast as possible is taken in slices of this many steps, the
// clock read between them.
constexpr int Slice = 250;

} // namespace

Lesson::Lesson()
{
    scene_.drawGraphPaper(runs_.waves());
}

std::optional<int> Lesson::run(const Texts& texts, Millis now)
{
    if (runs_.ending())
        return std::nullopt;
    WaveParameters read = runs_.waves();
    // A refused field leaves everything as it was, a run in progress included.
    if (const auto refused = ReadParameters(texts, read))
        return refused;
    runs_.start(read, Runs::fromMilliseconds(now));
    period_ = PeriodText(read.Freq1, read.Freq2);
    if (envelope_)
        scene_.drawEnvelope(read);
    return std::nullopt;
}

void Lesson::stop()
{
    if (!runs_.ending())
        runs_.stop();
}

std::optional<int> Lesson::reset(const Texts& texts)
{
    if (runs_.ending())
        return std::nullopt;
    WaveParameters read = runs_.waves();
    if (const auto refused = ReadParameters(texts, read))
        return refused;
    runs_.reset(read);
    scene_.drawGraphPaper(read);
    if (envelope_)
        scene_.drawEnvelope(read);
    return std::nullopt;
}

void Lesson::quit()
{
    runs_.quit();
    // Every run ends at once, and whatever is heard fades.
    while (runs_.running()) {
        const SoundCue cue = runs_.finish();
        if (cue.kind != SoundCue::Kind::None)
            cues_.push_back(cue);
    }
}

Lesson::Frame Lesson::advance(Millis now, Millis budget)
{
    Frame frame;
    const Clock::time_point deadline = Clock::now() + std::chrono::microseconds(std::llround(budget * 1000));
    for (;;) {
        const Advance done = runs_.advance(now, Slice);
        for (const StepTaken& step : done.steps)
            scene_.drawStep(step);
        frame.drew = frame.drew || !done.steps.empty();
        frame.runsEnded += static_cast<int>(done.ended.size());
        cues_.insert(cues_.end(), done.sounds.begin(), done.sounds.end());
        if (done.waiting) {
            frame.wakeAt = done.wakeAtMs;
            return frame;
        }
        if (done.held || !runs_.running())
            return frame;
        // As fast as possible, yet the page answers and shows frames between.
        if (Clock::now() > deadline) {
            frame.wakeAt = 0;
            return frame;
        }
    }
}

std::vector<SoundCue> Lesson::takeSoundCues()
{
    std::vector<SoundCue> cues;
    cues.swap(cues_);
    return cues;
}

std::string Lesson::csv() const
{
    const RunRecord* record = runs_.latestRecord();
    return record ? csvText(*record) : std::string();
}
