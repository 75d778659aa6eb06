/*
 * Connects the Pause and Step forward commands to the run state, and shows in the commands whether
 * a run goes on and is paused, refreshed on retranslation and on every change of the runs.
 */
#include "window/runpause.h"

#include "window/commands.h"
#include "window/runstate.h"

#include <QCoreApplication>
#include <QEventLoop>

RunPause::RunPause(Commands& commands, RunState& state, QObject* parent)
    : QObject(parent), commands_(commands), state_(state)
{
    connect(&commands_, &Commands::pauseAsked, &state_, &RunState::pauseOrContinue);
    connect(&commands_, &Commands::stepAsked, &state_, &RunState::stepForward);
    connect(&commands_, &Commands::retranslated, this, &RunPause::show);
    connect(&state_, &RunState::runsChanged, this, &RunPause::show);
}

void RunPause::show()
{
    commands_.showRun(state_.runs().running(), state_.runs().paused());
}

// Returns at once when nothing holds.
void RunPause::hold()
{
    // No timer runs here: the process sleeps until something happens.
    while (state_.runs().holding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
