#include "lesson/lesson.h"

#include "lesson/picture.h"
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

void Lesson::quit()
{
    runs_.quit();
    // Every run ends at once, and whatever is heard fades.
    while (runs_.running())
        heard(runs_.finish());
}

Lesson::Frame Lesson::advance(Millis now, Millis budget)
{
    Frame frame;
    const Clock::time_point deadline = Clock::now() + std::chrono::microseconds(std::llround(budget * 1000));
    for (;;) {
        const Advance done = runs_.advance(now, Slice);
        for (const StepTaken& step : done.steps)
            picture_.drawStep(step);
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

Lesson::Turn Lesson::turn(Time now)
{
    const RunAction next = runs_.next(now);
    heard(next.sound);
    switch (next.kind) {
    case RunAction::Kind::Step:
        // Amplitudes and phases as they are now: a RESET during the run
        // changes them, but not the run's frequencies.
        picture_.drawStep(runs_.take());
        return {Turn::Kind::Stepped};
    case RunAction::Kind::ShowFrame:
        return {Turn::Kind::ShowFrame};
    case RunAction::Kind::Wait:
        return {Turn::Kind::Wait, next.until};
    case RunAction::Kind::Hold:
        return {Turn::Kind::Held};
    case RunAction::Kind::End:
        break;
    }
    // StopFlag <- 0; the run this one was started inside, if any, goes on.
    heard(runs_.finish());
    return {Turn::Kind::Ended};
}

void Lesson::heard(const SoundCue& cue)
{
    if (cue.kind != SoundCue::Kind::None)
        cues_.push_back(cue);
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
