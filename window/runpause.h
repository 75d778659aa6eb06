#pragma once

#include <QObject>

#include <functional>

class Commands;

// Holding a run between two of its steps for as long as a lesson needs:
// Pause and Continue, and Step forward by a fixed slice of simulated time.
// Runs nest; these act on the innermost, the one drawing, while the others
// wait beneath it as they always do.
class RunPause : public QObject {
    Q_OBJECT

public:
    // A step forward is 0.02 s of simulated time at every pace.
    static constexpr int StepsPerStepForward = 20;

    // interrupted says whether a held run must return at once (it was
    // stopped, or the program is ending); wakeWaiting ends the wait of a run
    // for its next paced step, so that a pause holds it at once. Pause and
    // Step forward come from the commands, which show the state.
    RunPause(Commands& commands, std::function<bool()> interrupted, std::function<void()> wakeWaiting, QObject* parent);

    // One run, registered from its start to its end; made on the run's stack.
    class Run {
    public:
        explicit Run(RunPause& pause);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        // Whether the run is to hold before its next step.
        bool holdAsked() const { return state_ == State::Asked; }
        // Whether the next step belongs to a step forward: drawn at once,
        // neither waited for nor heard.
        bool stepping() const { return state_ == State::Stepping; }
        // A step was drawn.
        void stepTaken();
        // Waits for events, and handles them, until the run is continued or
        // stepped forward, or interrupted: every command still acts, and
        // the one that ends the hold is among them.
        void hold();

    private:
        friend class RunPause;
        enum class State { Going, Asked, Held, Stepping };

        RunPause& pause_;
        Run* below_ = nullptr;
        State state_ = State::Going;
        int stepsLeft_ = 0;
    };

    // Whether a run goes on, and whether the innermost one is paused.
    bool running() const { return innermost_ != nullptr; }
    bool paused() const;
    // Whether the innermost run is asked to hold but has not yet: a run
    // waiting for its next step returns to hold at once.
    bool asked() const;

    // Pauses the innermost run, or continues it when it is paused.
    void pauseOrContinue();
    // A held run draws its next StepsPerStepForward steps and holds again.
    void stepForward();

signals:
    // Whether a run goes on or is paused changed.
    void changed();

private:
    // Shows in the commands whether a run goes on and is paused.
    void show();

    Commands& commands_;
    std::function<bool()> interrupted_;
    std::function<void()> wakeWaiting_;
    Run* innermost_ = nullptr;
};
