#pragma once

#include <QObject>

class Commands;
class RunState;

// Holding a run between two of its steps for as long as a lesson needs:
// Pause and Continue, and Step forward by a fixed slice of simulated time,
// from the commands, which show whether a run goes on and is paused. Runs
// nest; these act on the innermost, the one drawing, while the others wait
// beneath it as they always do. What holding means is the runs' rule; a
// held run asks the clock for no turn until a command comes.
class RunPause : public QObject {
    Q_OBJECT

public:
    RunPause(Commands& commands, RunState& state, QObject* parent);

private:
    // Shows in the commands whether a run goes on and is paused.
    void show();

    Commands& commands_;
    RunState& state_;
};
