/*
 * Wires the Pause and Step forward commands straight to the run state, and refreshes the commands
 * whenever the runs change or their texts are retranslated.
 */
#include "window/run/runpause.h"

#include "window/menu/commands.h"
#include "window/run/runstate.h"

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
    commands_.refresh();
}
