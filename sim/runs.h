#pragma once

#include "sim/framebudget.h"
#include "sim/pace.h"
#include "sim/record.h"
#include "sim/step.h"
#include "sim/waves.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What the sound is to do, decided as a run is about to draw a step, holds
// or ends. One run is heard at a time: the innermost paced one, while sound
// is chosen.
struct SoundCue {
    enum class Kind {
        None,
        // The run is heard from simulated time t on, at pace, with its angular
        // frequencies; whatever was heard before fades out.
        Play,
        // The run heard is at simulated time t now and goes on at pace.
        Follow,
        // The run heard holds or ends: its sound fades out.
        Stop,
    };
    Kind kind = Kind::None;
    double pace = 0;
    double omega1 = 0;
    double omega2 = 0;
    // The run's clock reads t simulated seconds at the wall-clock time at,
    // and goes on at pace: the picture is there once the steps due by then
    // are drawn, however late its frames come.
    double t = 0;
    std::chrono::nanoseconds at {};

    // Where the run's clock is at the wall-clock time when.
    double timeAt(std::chrono::nanoseconds when) const { return t + pace * std::chrono::duration<double>(when - at).count(); }
};

// What advance() did up to a moment, and what its caller is to do next.
// Its storage is kept from call to call, so that a call allocates nothing
// once the first runs are made.
struct Advance {
    enum class Wake {
        // There is more to do at once: ask again after a turn of the event
        // loop or at the next display frame, where commands come in between.
        Now,
        // The innermost run is paced and its next step is not due: ask again
        // at wakeAt, or when a command comes.
        At,
        // The innermost run is paused: ask again when a command comes.
        Held,
        // No run goes on.
        Idle,
    };

    // The steps drawn, in order; a run that ended made way for the one it
    // was started inside, whose steps follow.
    std::vector<StepTaken> steps;
    // Show what was drawn now.
    bool frameDue = false;
    Wake wake = Wake::Idle;
    Pacer::Time wakeAt {};
    // What the sound is to do, in order.
    std::vector<SoundCue> sounds;
    // The numbers of the runs that ended, innermost first.
    std::vector<int> ended;
};

// The runs of one window, decided without drawing or sleeping: a driver
// asks what is to be done at a time, does it (draws, shows a frame, sleeps,
// plays) and asks again. Times are read by the driver from a monotonic
// clock, so tests drive it with a fake one.
//
// A RUN during a run starts one inside it; the innermost is the one that
// steps, and when it ends the one it was started inside goes on from where
// it was. STOP ends the innermost run only. Pause, Continue and Step
// forward act on the innermost run.
//
// Both faces drive it through advance(): the desktop one step at a time
// from a timer's turns, so that every command comes between two steps; a
// page in a browser once an animation frame, for every step due by then.
// The commands may come at any time in between.
class Runs {
public:
    using Time = Pacer::Time;

    // A step forward is 0.02 s of simulated time at every pace.
    static constexpr int StepsPerStepForward = 20;

    static Time fromMilliseconds(double ms);
    static double toMilliseconds(Time time);

    // RUN: a run of waves starts at now, inside the one going on if any,
    // at the chosen pace. StopFlag is cleared. Gives the run's number.
    int start(const WaveParameters& waves, Time now);
    // STOP: StopFlag becomes -1; the innermost run ends before its next step.
    void stop();
    // RESET: the runs go on with the amplitudes and phases of waves (and
    // their own frequencies); the markers go back to the start.
    void reset(const WaveParameters& waves);
    // Pauses the innermost run, or continues it when it is paused.
    void pauseOrContinue();
    // A paused run draws its next StepsPerStepForward steps and holds again.
    void stepForward();
    // From the next step of a run in progress on.
    void setPace(double pace);
    // Whether paced runs are heard.
    void chooseSound(bool on);
    // The program ends: every run ends at once, none is heard.
    void quit();
    // The screen shows a frame this often; frames are never shown oftener.
    void setRefresh(Time refresh) { frames_.setRefresh(refresh); }

    // Takes the steps due at now, at most mostSteps of them and of runs'
    // ends together, with the sound they ask for; runs that end are
    // finished, and the one each was started inside goes on from where it
    // was. Says whether a frame is due: a screen
    // shows one a refresh, a paced run shows its frame before it sleeps, and
    // what was drawn is shown when a run holds or ends. Valid until the next
    // call.
    const Advance& advance(Time now, int mostSteps);
    // The caller showed a frame at now, the program having used cpu of
    // processor time in all, which judges a paced run's frames. A caller
    // that cannot read it (a browser) need not call: a frame advance() asked
    // for counts as shown at its now.
    void frameShown(Time now, Time cpu);

    bool running() const { return !runs_.empty(); }
    int depth() const { return static_cast<int>(runs_.size()); }
    // Whether the innermost run is paused, asked to be or stepping forward.
    bool paused() const;
    // Whether a paused run still holds: not continued, stepped forward,
    // stopped or ended.
    bool holding() const;
    // Whether a run waiting for its next step is to ask again at once: it
    // was stopped or paused, or the program ends.
    bool interrupted() const;
    // Whether the innermost run keeps time.
    bool paced() const;
    bool ending() const { return Ending; }
    std::int16_t stopFlag() const { return StopFlag; }
    double pace() const { return pace_; }
    bool soundChosen() const { return soundChosen_; }
    // The waves of the last RUN or RESET.
    const WaveParameters& waves() const { return Waves; }
    // The steps of the run started last, as drawn so far; none before a run.
    const RunRecord* latestRecord() const { return latest_.get(); }

private:
    enum class Hold { Going, Asked, Held, Stepping };
    struct Run {
        int number = 0;
        Stepper steps;
        Pacer pacer;
        std::shared_ptr<RunRecord> record;
        Hold hold = Hold::Going;
        int stepsLeft = 0;
        // Asleep until its next step is due and a frame has passed.
        bool waiting = false;
        // Held, and its clock starts anew when it goes on.
        bool resumeDue = false;
    };

    // What the innermost run is to do at now.
    enum class Act { Step, ShowFrame, Wait, Hold, End };
    struct Action {
        Act act = Act::End;
        Time until {};
        SoundCue sound;
    };
    Action next(Time now);
    // The innermost run takes its coming step with the waves as they are
    // now, records it and moves the markers there.
    StepTaken take();
    // The innermost run ended: it is taken off the stack and StopFlag is
    // cleared; the run it was started inside goes on from where it was, its
    // clock starting anew. Gives what its sound is to do.
    SoundCue finish();
    bool frameDue(Time now) const;
    void resumeIfDue(Run& run, Time now);
    SoundCue follow(const Run& run);
    SoundCue silence(const Run& run);

    WaveParameters Waves;
    // -1 asks the innermost run to stop, 0 lets it go on.
    std::int16_t StopFlag = 0;
    bool Ending = false;

    double pace_ = AsFastAsPossible;
    bool soundChosen_ = false;
    std::vector<Run> runs_;
    int runsStarted_ = 0;
    std::shared_ptr<RunRecord> latest_;
    std::optional<int> heard_;
    double heardPace_ = 0;
    Time lastShown_ {};
    Time lastWake_ {};
    // Steps were drawn since the last frame was shown.
    bool unshown_ = false;
    FrameBudget frames_;
    Advance done_;
};
