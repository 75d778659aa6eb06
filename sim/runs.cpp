#include "sim/runs.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

} // namespace

Runs::Time Runs::fromMilliseconds(double ms)
{
    return std::chrono::duration_cast<Time>(std::chrono::duration<double, std::milli>(ms));
}

double Runs::toMilliseconds(Time time)
{
    return std::chrono::duration<double, std::milli>(time).count();
}

int Runs::start(const WaveParameters& waves, Time now)
{
    StopFlag = 0;
    Waves = waves;
    Pacer pacer;
    pacer.begin(pace_, now);
    // Storage for every step, taken now so that recording one never allocates.
    latest_ = std::make_shared<RunRecord>();
    runs_.push_back(Run {++runsStarted_, Stepper(waves), pacer, latest_});
    return runsStarted_;
}

void Runs::stop()
{
    StopFlag = -1;
}

void Runs::reset(const WaveParameters& waves)
{
    Waves = waves;
}

void Runs::pauseOrContinue()
{
    if (runs_.empty())
        return;
    Run& run = runs_.back();
    run.hold = run.hold == Hold::Going ? Hold::Asked : Hold::Going;
}

void Runs::stepForward()
{
    if (runs_.empty() || runs_.back().hold != Hold::Held)
        return;
    runs_.back().hold = Hold::Stepping;
    runs_.back().stepsLeft = StepsPerStepForward;
}

void Runs::setPace(double pace)
{
    pace_ = pace;
}

void Runs::chooseSound(bool on)
{
    soundChosen_ = on;
}

void Runs::quit()
{
    Ending = true;
}

bool Runs::paused() const
{
    return !runs_.empty() && runs_.back().hold != Hold::Going;
}

bool Runs::holding() const
{
    return !runs_.empty() && runs_.back().hold == Hold::Held && !Ending && StopFlag != -1;
}

bool Runs::interrupted() const
{
    return Ending || StopFlag == -1 || (!runs_.empty() && runs_.back().hold == Hold::Asked);
}

bool Runs::paced() const
{
    return !runs_.empty() && runs_.back().pacer.paced();
}

Runs::Action Runs::next(Time now)
{
    if (runs_.empty())
        return Action {Act::End, {}, {}};
    Run& run = runs_.back();
    if (Ending || StopFlag == -1 || run.steps.finished()) {
        run.waiting = false;
        return Action {Act::End, {}, {}};
    }
    switch (run.hold) {
    case Hold::Asked:
        // Held between two steps: the sound fades and the run sleeps until
        // it is continued or stepped.
        run.hold = Hold::Held;
        run.waiting = false;
        run.resumeDue = true;
        return Action {Act::Hold, {}, silence(run)};
    case Hold::Held:
        return Action {Act::Hold, {}, {}};
    case Hold::Stepping:
        // The steps of a step forward are drawn at once and not heard.
        resumeIfDue(run, now);
        return Action {Act::Step, {}, {}};
    case Hold::Going:
        break;
    }
    resumeIfDue(run, now);
    // A run keeps time when it is paced, or a pace has just been chosen for it.
    if (!run.pacer.paced() && pace_ == AsFastAsPossible)
        return Action {Act::Step, {}, {}};
    const int step = run.steps.coming();
    run.pacer.setPace(pace_, step - 1, now);
    if (!run.pacer.paced()) {
        run.waiting = false;
        return Action {Act::Step, {}, follow(run)};
    }
    if (!run.waiting && run.pacer.due(step) > now) {
        // Not due yet: what the run drew is shown before it sleeps.
        run.waiting = true;
        return Action {Act::ShowFrame, {}, {}};
    }
    if (run.waiting) {
        // It sleeps until the step is due and a frame has passed, so that
        // it draws every step due by then together.
        const Time due = run.pacer.due(step);
        const Time wake = std::max(due, lastShown_ + frames_.interval(true));
        if (wake > now) {
            run.pacer.sleepsUntil(wake);
            return Action {Act::Wait, wake, {}};
        }
        run.waiting = false;
        lastWake_ = now;
    }
    run.pacer.drawn(step, now);
    return Action {Act::Step, {}, follow(run)};
}

void Runs::resumeIfDue(Run& run, Time now)
{
    if (!run.resumeDue)
        return;
    // The time it was held is not made up.
    run.resumeDue = false;
    run.pacer.resume(run.steps.coming() - 1, now);
    lastWake_ = now;
}

StepTaken Runs::take()
{
    Run& run = runs_.back();
    // Amplitudes and phases as they are now: a RESET during the run changes
    // them, but not the run's frequencies.
    const StepTaken step = run.steps.advance(Waves);
    run.record->add(step.points);
    unshown_ = true;
    if (run.hold == Hold::Stepping && --run.stepsLeft <= 0)
        run.hold = Hold::Asked;
    return step;
}

bool Runs::frameDue(Time now) const
{
    // A screen shows one frame a refresh: more would only be copied and sent
    // for nothing. A paced run shows its frame before it sleeps; after a step
    // only when it has been drawing for a frame's time.
    const bool isPaced = paced();
    const Time since = isPaced ? std::max(lastShown_, lastWake_) : lastShown_;
    return now - since >= frames_.interval(isPaced);
}

void Runs::frameShown(Time now, Time cpu)
{
    lastShown_ = now;
    if (paced())
        frames_.frameShown(now, cpu);
}

SoundCue Runs::finish()
{
    if (runs_.empty())
        return {};
    const SoundCue cue = silence(runs_.back());
    runs_.pop_back();
    StopFlag = 0;
    // The run it was started inside waited meanwhile: the time it waited is
    // not made up.
    if (!runs_.empty())
        runs_.back().resumeDue = true;
    return cue;
}

SoundCue Runs::follow(const Run& run)
{
    if (!(soundChosen_ && run.pacer.paced()))
        return silence(run);
    // Step k is due at simulated time k ms: the sound goes on from the run's
    // clock, where the picture will be, not from where a late frame is.
    const int step = run.steps.coming();
    const double t = step * StepSeconds;
    const Time at = run.pacer.due(step);
    const double pace = run.pacer.pace();
    if (heard_ != run.number) {
        heard_ = run.number;
        heardPace_ = pace;
        return {SoundCue::Kind::Play, pace, run.steps.omega1(), run.steps.omega2(), t, at};
    }
    // A run whose clock started anew is followed there.
    if (run.pacer.restarted() || heardPace_ != pace) {
        heardPace_ = pace;
        return {SoundCue::Kind::Follow, pace, run.steps.omega1(), run.steps.omega2(), t, at};
    }
    return {};
}

SoundCue Runs::silence(const Run& run)
{
    if (heard_ != run.number)
        return {};
    heard_.reset();
    return {SoundCue::Kind::Stop};
}

const Advance& Runs::advance(Time now, int mostSteps)
{
    Advance& done = done_;
    done.steps.clear();
    done.sounds.clear();
    done.ended.clear();
    done.frameDue = false;
    done.wake = Advance::Wake::Now;
    done.wakeAt = {};
    const auto hear = [&](const SoundCue& cue) {
        if (cue.kind != SoundCue::Kind::None)
            done.sounds.push_back(cue);
    };
    // A run's end counts as a step does: a face that yields after every
    // step yields after it too, before the outer run goes on.
    while (running() && static_cast<int>(done.steps.size() + done.ended.size()) < mostSteps) {
        const Action action = next(now);
        hear(action.sound);
        if (action.act == Act::Step) {
            done.steps.push_back(take());
        } else if (action.act == Act::ShowFrame) {
            // Shown before the run sleeps, which it does from this frame on.
            done.frameDue = true;
            lastShown_ = now;
            unshown_ = false;
        } else if (action.act == Act::Wait) {
            done.wake = Advance::Wake::At;
            done.wakeAt = action.until;
            break;
        } else if (action.act == Act::Hold) {
            done.wake = Advance::Wake::Held;
            break;
        } else {
            done.ended.push_back(runs_.back().number);
            hear(finish());
        }
    }
    if (!running())
        done.wake = Advance::Wake::Idle;
    // What a run drew is shown when it holds, sleeps or ends; while it draws
    // on, once a frame's time.
    if (unshown_ && (done.wake != Advance::Wake::Now || !done.ended.empty() || frameDue(now))) {
        done.frameDue = true;
        lastShown_ = now;
        unshown_ = false;
    }
    return done;
}
