#include "lesson/lesson.h"

#include "lesson/picture.h"
#include "sim/period.h"
#include "sim/record.h"

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// A run as fast as possible is taken in slices of this many steps, the
// clock read between them.
constexpr int Slice = 250;

} // namespace

Lesson::Lesson(LessonPicture& picture) : picture_(picture) {}

void Lesson::prepareGraphs()
{
    picture_.drawGraphPaper(runs_.waves());
}

std::optional<int> Lesson::run(const Texts& texts, Time now)
{
    if (runs_.ending())
        return std::nullopt;
    WaveParameters read = runs_.waves();
    // A refused field leaves everything as it was, a run in progress included.
    if (const auto refused = ReadParameters(texts, read))
        return refused;
    period_ = PeriodText(read.Freq1, read.Freq2);
    if (envelope_)
        picture_.drawEnvelope(read);
    runs_.start(read, now);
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
    picture_.drawGraphPaper(read);
    if (envelope_)
        picture_.drawEnvelope(read);
    return std::nullopt;
}

void Lesson::quit(std::vector<SoundCue>& cues)
{
    runs_.quit();
    // Every run ends at once, and whatever is heard fades.
    // Ending, no run takes a step: each is finished at once.
    while (runs_.running()) {
        const Advance& done = runs_.advance({}, 1);
        cues.insert(cues.end(), done.sounds.begin(), done.sounds.end());
    }
}

void Lesson::advance(Time now, int mostSteps, Time budget, Outcome& done)
{
    const Clock::time_point deadline = Clock::now() + budget;
    for (int drawn = 0;;) {
        const Advance& step = runs_.advance(now, std::min(Slice, mostSteps - drawn));
        for (const StepTaken& taken : step.steps)
            picture_.drawStep(taken);
        drawn += static_cast<int>(step.steps.size() + step.ended.size());
        done.drew = done.drew || !step.steps.empty();
        done.frameDue = done.frameDue || step.frameDue;
        done.runsEnded += static_cast<int>(step.ended.size());
        done.runsChanged = done.runsChanged || !step.ended.empty();
        done.cues.insert(done.cues.end(), step.sounds.begin(), step.sounds.end());
        done.wake = step.wake;
        done.wakeAt = step.wakeAt;
        // As fast as possible, yet the face answers and shows frames between.
        if (step.wake != Advance::Wake::Now || drawn >= mostSteps || (budget != Time::zero() && Clock::now() > deadline))
            return;
    }
}

std::string Lesson::csv() const
{
    const RunRecord* record = runs_.latestRecord();
    return record ? csvText(*record) : std::string();
}
