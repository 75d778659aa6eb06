// The rules of a run, on a fake clock: nesting, STOP, RESET, pause and step
// forward, the pace and its deadlines, frames, and which run is heard.
// Plain C++, so it runs wherever the core is built.
#include "sim/runs.h"
#include "sim/tests/plaintest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Time = Runs::Time;
using Wake = Advance::Wake;
// What a driver saw last.
enum class Kind { Step, Hold, End };
using Cue = SoundCue::Kind;

namespace {

using plaintest::current;

const WaveParameters Defaults {5, 2.6f, 0, 5, 1.8f, 0};
constexpr Time Refresh = 16'666'667ns;

// A driver as the window is one: it does what the runs ask, on a clock of
// its own that a step advances by stepCost and a wait moves to its end (or
// lateBy after it, as a late timer would).
struct Driver {
    explicit Driver(Runs& runs) : runs(runs) {}

    Runs& runs;
    Time now {};
    Time stepCost = 1us;
    Time lateBy {};
    int steps = 0;
    int frames = 0;
    int waits = 0;
    std::vector<SoundCue> cues;
    std::vector<Time> drawnAt;
    StepTaken last {};

    void hear(const SoundCue& cue)
    {
        if (cue.kind != Cue::None)
            cues.push_back(cue);
    }

    // Does what is asked until the innermost run holds or ends, or n more
    // steps are drawn, a step a call as the window takes them; gives which.
    Kind go(int n = StepsPerRun + 1)
    {
        for (int drawn = 0;;) {
            const Advance& done = runs.advance(now, 1);
            for (const SoundCue& cue : done.sounds)
                hear(cue);
            frames += int(done.frameDue);
            for (const StepTaken& step : done.steps) {
                last = step;
                drawnAt.push_back(now);
                ++steps;
                now += stepCost;
                ++drawn;
            }
            if (!done.ended.empty())
                return Kind::End;
            switch (done.wake) {
            case Wake::Held: return Kind::Hold;
            case Wake::Idle: return Kind::End;
            case Wake::At:
                ++waits;
                now = done.wakeAt + lateBy;
                break;
            case Wake::Now: break;
            }
            if (drawn == n)
                return Kind::Step;
        }
    }

    // A run that ended was finished as it ended: nothing is left to do.
    void finish() {}
};

Runs runsAt(double pace, bool sound = false)
{
    Runs runs;
    runs.setRefresh(Refresh);
    runs.setPace(pace);
    runs.chooseSound(sound);
    return runs;
}

// Runs as a page makes them: the browser's animation frames are its
// refresh, so it sets none.
Runs pageRuns(double pace, bool sound = false)
{
    Runs runs;
    runs.setPace(pace);
    runs.chooseSound(sound);
    return runs;
}

void aRunAsFastAsPossible()
{
    Runs runs = runsAt(AsFastAsPossible);
    Driver driver(runs);
    EXPECT(runs.start(Defaults, driver.now) == 1);
    EXPECT(driver.go() == Kind::End);
    EXPECT(driver.steps == StepsPerRun);
    EXPECT(driver.waits == 0);
    EXPECT(std::abs(driver.last.points.t - RunSeconds) < 1e-9);
    EXPECT(runs.latestRecord()->rows().size() == std::size_t(StepsPerRun));
    // A frame a refresh at most: 10 ms of steps show no more than one.
    EXPECT(driver.frames <= 1);
    driver.finish();
    EXPECT(!runs.running());
    EXPECT(driver.cues.empty());
}

// A paced run draws its steps on time, wakes once a frame, and shows a frame
// before every sleep.
void pacedRuns()
{
    struct Row {
        const char* name;
        double pace;
        Time length;
    };
    const Row rows[] = {
        {"real time", RealTime, 10s},
        {"slow motion x4", SlowMotionX4, 40s},
        {"ten times real time", 10, 1s},
    };
    for (const Row& row : rows) {
        current = row.name;
        Runs runs = runsAt(row.pace);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        EXPECT(driver.go() == Kind::End);
        EXPECT(driver.steps == StepsPerRun);
        EXPECT(driver.now >= row.length && driver.now < row.length + 20ms);
        // No step before it is due: step k at k ms of simulated time.
        bool early = false;
        for (int k = 1; k <= StepsPerRun; ++k)
            early = early || driver.drawnAt[k - 1] < std::chrono::duration_cast<Time>(k * 1ms / row.pace);
        EXPECT(!early);
        const double seconds = std::chrono::duration<double>(driver.now).count();
        EXPECT(driver.waits <= seconds * 61);
        EXPECT(driver.frames >= driver.waits);
    }
    current = "";
}

// A RUN during a run starts one inside it; when that one ends the outer
// goes on from where it was. STOP ends only the innermost.
void nestedRuns()
{
    struct Row {
        const char* name;
        bool stopInner;
    };
    for (const Row& row : {Row {"inner runs to its end", false}, Row {"STOP ends only the inner", true}}) {
        current = row.name;
        Runs runs = runsAt(AsFastAsPossible);
        Driver driver(runs);
        const int outer = runs.start(Defaults, driver.now);
        driver.go(100);
        const RunRecord* outerRecord = runs.latestRecord();
        const int inner = runs.start({1, 1, 0, 1, 1, 0}, driver.now);
        EXPECT(inner == outer + 1 && runs.depth() == 2);
        driver.go(50);
        if (row.stopInner) {
            runs.stop();
            EXPECT(runs.stopFlag() == -1);
        }
        EXPECT(driver.go() == Kind::End);
        EXPECT(driver.steps == (row.stopInner ? 150 : 100 + StepsPerRun));
        const RunRecord* innerRecord = runs.latestRecord();
        driver.finish();
        EXPECT(runs.stopFlag() == 0 && runs.depth() == 1);
        // The outer goes on with its own frequencies from its step 101, and
        // records into its own record; the inner's stays the latest.
        EXPECT(driver.go(1) == Kind::Step);
        EXPECT(std::abs(driver.last.points.t - 0.101) < 1e-9);
        EXPECT(outerRecord->rows().size() == 101);
        EXPECT(runs.latestRecord() == innerRecord);
        EXPECT(driver.go() == Kind::End);
        driver.finish();
        EXPECT(!runs.running());
    }
    current = "";
}

void stopBeforeRunIsForgotten()
{
    Runs runs = runsAt(AsFastAsPossible);
    Driver driver(runs);
    runs.stop();
    runs.start(Defaults, driver.now);
    EXPECT(runs.stopFlag() == 0);
    EXPECT(driver.go() == Kind::End && driver.steps == StepsPerRun);
}

// Pause holds a run between two steps; Continue goes on without a sprint.
void pauseAndContinue()
{
    Runs runs = runsAt(RealTime);
    Driver driver(runs);
    runs.start(Defaults, driver.now);
    driver.go(1000);
    runs.pauseOrContinue();
    EXPECT(runs.paused() && runs.interrupted());
    EXPECT(driver.go() == Kind::Hold);
    EXPECT(runs.holding() && !runs.interrupted());
    // Still held, however long it is asked.
    driver.now += 5s;
    EXPECT(driver.go() == Kind::Hold && driver.steps == 1000);
    runs.pauseOrContinue();
    EXPECT(!runs.holding() && !runs.paused());
    const Time continued = driver.now;
    driver.go(1);
    // Its clock starts anew: the next step comes a step's time later at
    // the earliest (after the frame shown before it sleeps).
    EXPECT(driver.drawnAt.back() - continued >= 1ms);
    driver.go(99);
    // The 5 s held are not made up: a hundred steps take a tenth of a second.
    EXPECT(driver.now - continued >= 99ms && driver.now - continued < 120ms);
    EXPECT(driver.go() == Kind::End && driver.steps == StepsPerRun);
}

// A pause asked during a wait ends the wait at once.
void pauseDuringWait()
{
    Runs runs = runsAt(RealTime);
    runs.start(Defaults, 0s);
    // The first step is due a millisecond after the start: the frame is
    // shown, and the run sleeps.
    const Advance& first = runs.advance(0s, 1);
    EXPECT(first.frameDue && first.wake == Wake::At);
    runs.pauseOrContinue();
    EXPECT(runs.interrupted());
    EXPECT(runs.advance(1ms, 1).wake == Wake::Held);
}

// Step forward draws 0.02 s of simulated time at once at every pace, not
// heard, and holds again.
void stepForward()
{
    for (const double pace : {AsFastAsPossible, RealTime, SlowMotionX10}) {
        current = pace == 0 ? "as fast as possible" : pace == 1 ? "real time" : "slow motion x10";
        Runs runs = runsAt(pace, true);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(500);
        runs.stepForward(); // not held: nothing
        runs.pauseOrContinue();
        EXPECT(driver.go() == Kind::Hold);
        const Time before = driver.now;
        const std::size_t cues = driver.cues.size();
        runs.stepForward();
        EXPECT(!runs.holding() && runs.paused());
        EXPECT(driver.go() == Kind::Hold);
        EXPECT(driver.steps == 500 + Runs::StepsPerStepForward);
        EXPECT(std::abs(driver.last.points.t - 0.52) < 1e-9);
        EXPECT(driver.now - before == Runs::StepsPerStepForward * driver.stepCost);
        EXPECT(driver.cues.size() == cues);
        runs.pauseOrContinue();
        EXPECT(driver.go() == Kind::End && driver.steps == StepsPerRun);
    }
    current = "";
}

// STOP, RESET, a nested RUN and QUIT while paused.
void commandsWhilePaused()
{
    {
        current = "STOP ends the paused run";
        Runs runs = runsAt(RealTime);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(10);
        runs.pauseOrContinue();
        EXPECT(driver.go() == Kind::Hold);
        runs.stop();
        EXPECT(!runs.holding());
        EXPECT(driver.go() == Kind::End && driver.steps == 10);
        driver.finish();
        EXPECT(runs.stopFlag() == 0);
    }
    {
        current = "RESET: the run goes on with the new amplitudes and phases";
        Runs runs = runsAt(AsFastAsPossible);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(10);
        runs.pauseOrContinue();
        EXPECT(driver.go() == Kind::Hold);
        const WaveParameters reset {2, 7, 1, 3, 9, 0};
        runs.reset(reset);
        EXPECT(runs.holding());
        runs.pauseOrContinue();
        driver.go(1);
        const Positions expected = positionsAt(reset, angularFrequency(Defaults.Freq1), angularFrequency(Defaults.Freq2),
                                               driver.last.points.t);
        EXPECT(driver.last.at.tip1.x == expected.tip1.x && driver.last.at.sum.y == expected.sum.y &&
               driver.last.at.sum.x == expected.sum.x);
    }
    {
        current = "a RUN while paused runs; the paused run is still paused after it";
        Runs runs = runsAt(AsFastAsPossible);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(10);
        runs.pauseOrContinue();
        EXPECT(driver.go() == Kind::Hold);
        runs.start(Defaults, driver.now);
        EXPECT(!runs.paused());
        EXPECT(driver.go() == Kind::End);
        driver.finish();
        EXPECT(runs.paused() && runs.holding());
        EXPECT(driver.go() == Kind::Hold && driver.steps == 10 + StepsPerRun);
    }
    {
        current = "QUIT ends every run";
        Runs runs = runsAt(RealTime);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(10);
        runs.pauseOrContinue();
        driver.go();
        runs.start(Defaults, driver.now);
        driver.go(10);
        runs.quit();
        EXPECT(runs.ending() && runs.interrupted() && !runs.holding());
        EXPECT(driver.go() == Kind::End);
        driver.finish();
        EXPECT(driver.go() == Kind::End);
    }
    current = "";
}

// A pace chosen during a run holds from the next step on, without a jump.
void paceChangedMidRun()
{
    struct Row {
        const char* name;
        double from;
        double to;
        Time hundredSteps;
    };
    const Row rows[] = {
        {"real time to slow motion x10", RealTime, SlowMotionX10, 1s},
        {"slow motion x4 to real time", SlowMotionX4, RealTime, 100ms},
        {"as fast as possible to real time", AsFastAsPossible, RealTime, 100ms},
        {"real time to as fast as possible", RealTime, AsFastAsPossible, 100us},
    };
    for (const Row& row : rows) {
        current = row.name;
        Runs runs = runsAt(row.from);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(500);
        runs.setPace(row.to);
        const Time changed = driver.now;
        driver.go(100);
        const Time took = driver.now - changed;
        EXPECT(took >= row.hundredSteps * 98 / 100 && took <= row.hundredSteps * 11 / 10 + 20ms);
        EXPECT(driver.go() == Kind::End && driver.steps == StepsPerRun);
    }
    current = "";
}

// A timer that wakes late does not make the run sprint to catch up.
void lateTimerNoSprint()
{
    struct Row {
        const char* name;
        Time late;
        bool restarts;
    };
    const Row rows[] = {
        {"jitter is made up", 5ms, false},
        {"a late wake starts the clock anew", 300ms, true},
    };
    for (const Row& row : rows) {
        current = row.name;
        Runs runs = runsAt(RealTime);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(100);
        driver.lateBy = row.late;
        driver.go(1);
        driver.lateBy = {};
        const Time lateAt = driver.now;
        driver.go(1000);
        // A thousand steps more take a second from the late one, or a second
        // less the lateness when it is made up; each is drawn at a frame's
        // wake, up to a frame after it was due.
        const Time took = driver.now - lateAt;
        const Time least = row.restarts ? 1000ms - Refresh : 1000ms - row.late - Refresh;
        EXPECT(took >= least - 1ms && took <= 1000ms + Refresh + 1ms);
    }
    current = "";
}

// The innermost paced run is heard, from the step it is about to draw.
void whichRunIsHeard()
{
    {
        current = "a paced run is heard from its first step";
        Runs runs = runsAt(RealTime, true);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(1);
        EXPECT(driver.cues.size() == 1 && driver.cues[0].kind == Cue::Play);
        EXPECT(std::abs(driver.cues[0].t - 0.001) < 1e-12 && driver.cues[0].pace == RealTime);
        EXPECT(driver.cues[0].omega1 == angularFrequency(Defaults.Freq1));
        driver.go(500);
        EXPECT(driver.cues.size() == 1);
        runs.setPace(SlowMotionX4);
        driver.go(1);
        EXPECT(driver.cues.size() == 2 && driver.cues[1].kind == Cue::Follow && driver.cues[1].pace == SlowMotionX4);
        EXPECT(std::abs(driver.cues[1].t - 0.502) < 1e-12);
        runs.pauseOrContinue();
        EXPECT(driver.go() == Kind::Hold);
        EXPECT(driver.cues.size() == 3 && driver.cues[2].kind == Cue::Stop);
        runs.pauseOrContinue();
        driver.go(1);
        EXPECT(driver.cues.size() == 4 && driver.cues[3].kind == Cue::Play && std::abs(driver.cues[3].t - 0.503) < 1e-12);
        driver.go();
        driver.finish();
        EXPECT(driver.cues.size() == 5 && driver.cues[4].kind == Cue::Stop);
    }
    {
        current = "a nested run is heard, then the outer again from where it is";
        Runs runs = runsAt(RealTime, true);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(200);
        runs.start({5, 1, 0, 5, 1.1f, 0}, driver.now);
        driver.go(1);
        EXPECT(driver.cues.size() == 2 && driver.cues[1].kind == Cue::Play && driver.cues[1].omega1 == angularFrequency(1));
        runs.stop();
        driver.go();
        driver.finish();
        EXPECT(driver.cues.size() == 3 && driver.cues[2].kind == Cue::Stop);
        driver.go(1);
        EXPECT(driver.cues.size() == 4 && driver.cues[3].kind == Cue::Play && std::abs(driver.cues[3].t - 0.201) < 1e-12);
    }
    {
        current = "no sound as fast as possible, nor when not chosen";
        Runs fast = runsAt(AsFastAsPossible, true);
        Driver first(fast);
        fast.start(Defaults, first.now);
        first.go();
        first.finish();
        EXPECT(first.cues.empty());
        Runs unheard = runsAt(RealTime, false);
        Driver second(unheard);
        unheard.start(Defaults, second.now);
        second.go(10);
        unheard.chooseSound(true);
        second.go(1);
        EXPECT(second.cues.size() == 1 && second.cues[0].kind == Cue::Play);
        unheard.chooseSound(false);
        second.go(1);
        EXPECT(second.cues.size() == 2 && second.cues[1].kind == Cue::Stop);
    }
    {
        current = "a run that falls behind is followed where its clock starts anew";
        Runs runs = runsAt(RealTime, true);
        Driver driver(runs);
        runs.start(Defaults, driver.now);
        driver.go(100);
        driver.lateBy = 300ms;
        driver.go(1);
        EXPECT(driver.cues.size() == 2 && driver.cues[1].kind == Cue::Follow);
    }
    current = "";
}

// A browser's driver: one call an animation frame, none of them blocking.
void advancedFrameByFrame()
{
    {
        current = "a real-time run over animation frames";
        Runs runs = pageRuns(RealTime, true);
        runs.start(Defaults, Runs::fromMilliseconds(0));
        int steps = 0;
        int most = 0;
        int frames = 0;
        std::vector<int> ended;
        double ms = 0;
        for (; runs.running() && ms < 11000; ms += 1000.0 / 60) {
            const Advance done = runs.advance(Runs::fromMilliseconds(ms), 1000);
            steps += int(done.steps.size());
            most = std::max(most, int(done.steps.size()));
            frames += done.frameDue;
            EXPECT(done.wake == Wake::At || !runs.running());
            ended.insert(ended.end(), done.ended.begin(), done.ended.end());
        }
        EXPECT(steps == StepsPerRun);
        EXPECT(ms > 9990 && ms < 10040);
        EXPECT(most <= 18);
        EXPECT(frames > 550);
        EXPECT(ended == std::vector<int> {1});
    }
    {
        current = "advance as fast as possible stops at its bound; a paused run gives nothing";
        Runs runs = pageRuns(AsFastAsPossible);
        runs.start(Defaults, Runs::fromMilliseconds(0));
        Advance done = runs.advance(Runs::fromMilliseconds(0), 300);
        EXPECT(done.steps.size() == 300 && done.wake == Wake::Now && done.ended.empty());
        EXPECT(done.frameDue);
        runs.pauseOrContinue();
        done = runs.advance(Runs::fromMilliseconds(20), 300);
        EXPECT(done.wake == Wake::Held && done.steps.empty() && !done.frameDue);
        runs.stepForward();
        done = runs.advance(Runs::fromMilliseconds(60), 300);
        EXPECT(done.wake == Wake::Held && done.steps.size() == std::size_t(Runs::StepsPerStepForward) && done.frameDue);
        runs.pauseOrContinue();
        runs.start(Defaults, Runs::fromMilliseconds(80));
        done = runs.advance(Runs::fromMilliseconds(80), 2 * StepsPerRun);
        EXPECT(done.ended == (std::vector<int> {2, 1}));
        EXPECT(done.steps.size() == std::size_t(2 * StepsPerRun - 320));
        EXPECT(!runs.running() && done.frameDue);
    }
    current = "";
}


// A display that shows frames, as a browser's animation frames or a face's
// frame timer do: each frame draws every step due by then, and commands
// come between frames.
struct Frames {
    explicit Frames(Runs& runs) : runs(runs) {}

    Runs& runs;
    // Frames whose steps were not exactly those due, and the worst gap
    // between the sound's time and the picture's at a frame.
    int wrong = 0;
    double worstDrift = 0;
    double last = 0;
    int count = 0;
    std::vector<SoundCue> cues;
    // The cue the sound follows, while there is one.
    bool hearing = false;
    SoundCue heard;
    double pictureAt = 0;

    // Times a run's clock may start from: the start, a frame or a command.
    std::vector<double> anchors {0};

    // A frame near a time, but not within a few nanoseconds of a whole
    // millisecond after any anchor, where a step's due time falls on the
    // clock's last nanosecond.
    double clearOfSteps(double ms) const
    {
        const auto onAStep = [&](double at) {
            return std::any_of(anchors.begin(), anchors.end(), [&](double anchor) {
                const double offset = at - anchor;
                return std::abs(offset - std::round(offset)) < 1e-5;
            });
        };
        while (onAStep(ms))
            ms += 0.0003;
        return ms;
    }

    // Frames after from until to, at fps, each late by up to jitter of a
    // frame. After each, drawn() must equal expected(frame, first frame).
    void show(double from, double to, double fps, double jitter, const std::function<int()>& drawn,
              const std::function<int(double, double)>& expected)
    {
        const double period = 1000 / fps;
        double first = -1;
        for (int i = 1;; ++i) {
            const double late = jitter * period * double((i * 7919) % 101) / 101;
            const double ms = clearOfSteps(from + i * period + late);
            if (ms > to || !runs.running())
                return;
            if (first < 0) {
                first = ms;
                anchors.push_back(first);
            }
            frame(ms);
            if (drawn() != expected(ms, first) && ++wrong == 1)
                std::printf("  at %.4f ms: %d drawn, %d due\n", ms, drawn(), expected(ms, first));
        }
    }

    void frame(double ms)
    {
        const Advance done = runs.advance(Runs::fromMilliseconds(ms), 2 * StepsPerRun);
        for (const SoundCue& cue : done.sounds) {
            cues.push_back(cue);
            hearing = cue.kind != Cue::Stop;
            heard = cue;
        }
        if (!done.steps.empty())
            pictureAt = done.steps.back().points.t;
        if (hearing && !done.steps.empty())
            worstDrift = std::max(worstDrift, std::abs(heard.timeAt(Runs::fromMilliseconds(ms)) - pictureAt));
        last = ms;
        ++count;
    }
};

int rowsOf(const RunRecord* record)
{
    return int(record->rows().size());
}

// Frames at any rate, on time or late, draw every step due by then: a
// paced run keeps its clock, and its sound is told once.
void framesKeepTheClock()
{
    struct Row {
        const char* name;
        double fps;
        double jitter;
        double pace;
    };
    const Row rows[] = {
        {"30 frames a second", 30, 0, RealTime},
        {"43 frames a second", 43, 0, RealTime},
        {"60 frames a second", 60, 0, RealTime},
        {"144 frames a second", 144, 0, RealTime},
        {"30 frames a second, each up to a frame late", 30, 0.99, RealTime},
        {"60 frames a second, each up to a frame late", 60, 0.99, RealTime},
        {"10 frames a second, each up to half a frame late", 10, 0.5, RealTime},
        {"slow motion x4 at 30 frames a second", 30, 0, SlowMotionX4},
    };
    for (const Row& row : rows) {
        current = row.name;
        Runs runs = pageRuns(row.pace, true);
        Frames frames(runs);
        runs.start(Defaults, Runs::fromMilliseconds(0));
        const RunRecord* record = runs.latestRecord();
        const double length = RunSeconds * 1000 / row.pace;
        // Step k is due k ms of simulated time after the start.
        frames.show(0, length + 1000, row.fps, row.jitter, [&] { return rowsOf(record); },
                    [&](double ms, double) { return std::min(StepsPerRun, int(std::floor(ms * row.pace))); });
        EXPECT(frames.wrong == 0);
        EXPECT(!runs.running());
        // It ends at the first frame after its last step is due.
        EXPECT(frames.last >= length && frames.last <= length + 1000 / row.fps * (1 + row.jitter));
        EXPECT(frames.cues.size() == 2 && frames.cues[0].kind == Cue::Play && frames.cues[1].kind == Cue::Stop);
        EXPECT(frames.worstDrift <= StepSeconds + 1e-9);
    }
    current = "";
}

// A stall longer than StallThreshold (a hidden tab, a suspended machine) is
// forgotten: the run goes on from where it was, without a sprint, and its
// sound follows it there.
void aStallIsForgotten()
{
    Runs runs = pageRuns(RealTime, true);
    Frames frames(runs);
    runs.start(Defaults, Runs::fromMilliseconds(0));
    const RunRecord* record = runs.latestRecord();
    const auto drawn = [&] { return rowsOf(record); };
    frames.show(0, 3000, 60, 0, drawn, [](double ms, double) { return int(std::floor(ms)); });
    const int before = drawn();
    // Nothing for a second, then frames again: the first draws one step.
    frames.show(4000, 9000, 60, 0, drawn, [&](double ms, double first) { return before + 1 + int(std::floor(ms - first)); });
    EXPECT(frames.wrong == 0);
    EXPECT(frames.cues.size() == 2 && frames.cues[1].kind == Cue::Follow);
    EXPECT(std::abs(frames.cues[1].t - (before + 1) * StepSeconds) < 1e-9);
    EXPECT(frames.worstDrift <= StepSeconds + 1e-9);
}

// Pause, a pace change and a nested run, each between two frames.
void commandsBetweenFrames()
{
    {
        current = "pause and continue between frames";
        Runs runs = pageRuns(RealTime);
        Frames frames(runs);
        runs.start(Defaults, Runs::fromMilliseconds(0));
        const RunRecord* record = runs.latestRecord();
        const auto drawn = [&] { return rowsOf(record); };
        frames.show(0, 2000, 60, 0, drawn, [](double ms, double) { return int(std::floor(ms)); });
        const int paused = drawn();
        runs.pauseOrContinue();
        frames.show(2000, 3000, 60, 0, drawn, [&](double, double) { return paused; });
        runs.pauseOrContinue();
        // Its clock starts anew at the first frame after Continue.
        frames.show(3000, 5000, 60, 0, drawn, [&](double ms, double first) { return paused + int(std::floor(ms - first)); });
        EXPECT(frames.wrong == 0);
    }
    {
        current = "a pace chosen between frames holds from the last frame drawn";
        Runs runs = pageRuns(RealTime);
        Frames frames(runs);
        runs.start(Defaults, Runs::fromMilliseconds(0));
        const RunRecord* record = runs.latestRecord();
        const auto drawn = [&] { return rowsOf(record); };
        frames.show(0, 2000, 30, 0, drawn, [](double ms, double) { return int(std::floor(ms)); });
        const int before = drawn();
        const double lastFrame = frames.last;
        frames.anchors.push_back(lastFrame);
        runs.setPace(SlowMotionX4);
        frames.show(2000, 6000, 30, 0, drawn,
                    [&](double ms, double) { return before + int(std::floor((ms - lastFrame) * SlowMotionX4)); });
        EXPECT(frames.wrong == 0);
    }
    {
        current = "a nested run; the outer goes on from where it was when it ends";
        Runs runs = pageRuns(RealTime, true);
        Frames frames(runs);
        runs.start(Defaults, Runs::fromMilliseconds(0));
        const RunRecord* outer = runs.latestRecord();
        frames.show(0, 2000, 60, 0, [&] { return rowsOf(outer); }, [](double ms, double) { return int(std::floor(ms)); });
        const int before = rowsOf(outer);
        runs.start({5, 1, 0, 5, 1.1f, 0}, Runs::fromMilliseconds(2000.3));
        frames.anchors.push_back(2000.3);
        const RunRecord* inner = runs.latestRecord();
        // The inner draws from its own start; the outer waits.
        frames.show(2000, 3000, 60, 0, [&] { return rowsOf(inner) * 100000 + rowsOf(outer); },
                    [&](double ms, double) { return int(std::floor(ms - 2000.3)) * 100000 + before; });
        const int innerDrawn = rowsOf(inner);
        runs.stop();
        // The waiting is not made up: not a step at the frame where the inner
        // ends, then the outer's steps due from then.
        frames.show(3000, 5000, 60, 0, [&] { return rowsOf(inner) * 100000 + rowsOf(outer); },
                    [&](double ms, double first) { return innerDrawn * 100000 + before + int(std::floor(ms - first)); });
        EXPECT(frames.wrong == 0);
        EXPECT(frames.worstDrift <= StepSeconds + 1e-9);
    }
    current = "";
}

// A busy machine's timer wakes a run late at every frame: it still keeps
// real time, and its sound is never moved.
void lateWakesKeepRealTime()
{
    for (const Time late : {Time(5ms), Time(30ms), Time(120ms)}) {
        current = late == 5ms ? "every wake 5 ms late" : late == 30ms ? "every wake 30 ms late" : "every wake 120 ms late";
        Runs runs = runsAt(RealTime, true);
        Driver driver(runs);
        driver.lateBy = late;
        runs.start(Defaults, driver.now);
        EXPECT(driver.go() == Kind::End && driver.steps == StepsPerRun);
        EXPECT(driver.now >= 10s && driver.now <= 10s + Refresh + late + 1ms);
        // Played once, never followed, and faded as the run ends.
        EXPECT(driver.cues.size() == 2 && driver.cues[0].kind == Cue::Play && driver.cues[1].kind == Cue::Stop);
    }
    current = "";
}

} // namespace

int main()
{
    const plaintest::Test tests[] = {
        {"a run as fast as possible", aRunAsFastAsPossible},
        {"paced runs", pacedRuns},
        {"nested runs", nestedRuns},
        {"STOP before RUN is forgotten", stopBeforeRunIsForgotten},
        {"pause and continue", pauseAndContinue},
        {"pause during a wait", pauseDuringWait},
        {"step forward", stepForward},
        {"commands while paused", commandsWhilePaused},
        {"pace changed mid-run", paceChangedMidRun},
        {"a late timer makes no sprint", lateTimerNoSprint},
        {"which run is heard", whichRunIsHeard},
        {"advanced frame by frame", advancedFrameByFrame},
        {"frames keep the clock", framesKeepTheClock},
        {"a stall is forgotten", aStallIsForgotten},
        {"commands between frames", commandsBetweenFrames},
        {"late wakes keep real time", lateWakesKeepRealTime},
    };
    return plaintest::runAll(tests);
}
