#include "window/runpause.h"

#include "window/commands.h"

#include <QCoreApplication>
#include <QEventLoop>

RunPause::RunPause(Commands& commands, std::function<bool()> interrupted, std::function<void()> wakeWaiting, QObject* parent)
    : QObject(parent), commands_(commands), interrupted_(std::move(interrupted)), wakeWaiting_(std::move(wakeWaiting))
{
    connect(&commands_, &Commands::pauseAsked, this, &RunPause::pauseOrContinue);
    connect(&commands_, &Commands::stepAsked, this, &RunPause::stepForward);
    connect(&commands_, &Commands::retranslated, this, &RunPause::show);
    connect(this, &RunPause::changed, this, &RunPause::show);
}

void RunPause::show()
{
    commands_.showRun(running(), paused());
}

RunPause::Run::Run(RunPause& pause) : pause_(pause), below_(pause.innermost_)
{
    pause_.innermost_ = this;
    emit pause_.changed();
}

RunPause::Run::~Run()
{
    pause_.innermost_ = below_;
    emit pause_.changed();
}

void RunPause::Run::stepTaken()
{
    if (state_ == State::Stepping && --stepsLeft_ <= 0)
        state_ = State::Asked;
}

void RunPause::Run::hold()
{
    state_ = State::Held;
    // No timer runs here: the process sleeps until something happens.
    while (state_ == State::Held && !pause_.interrupted_())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool RunPause::paused() const
{
    return innermost_ && innermost_->state_ != Run::State::Going;
}

bool RunPause::asked() const
{
    return innermost_ && innermost_->state_ == Run::State::Asked;
}

void RunPause::pauseOrContinue()
{
    if (!innermost_)
        return;
    Run& run = *innermost_;
    run.state_ = run.state_ == Run::State::Going ? Run::State::Asked : Run::State::Going;
    // A run waiting for its next step holds at once.
    wakeWaiting_();
    emit changed();
}

void RunPause::stepForward()
{
    if (!innermost_ || innermost_->state_ != Run::State::Held)
        return;
    innermost_->state_ = Run::State::Stepping;
    innermost_->stepsLeft_ = StepsPerStepForward;
}
