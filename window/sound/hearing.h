#pragma once

#include <QObject>
#include <QString>

#include <memory>

class GraphTone;
class RunState;
class SoundOutput;
struct SoundCue;

// Plays what the runs' rules say is heard: the innermost paced run, from
// the step it is about to draw, while sound is chosen. The player is made,
// its library loaded and the sound output looked for, only when sound is
// first wanted.
class Hearing : public QObject {
    Q_OBJECT

public:
    // The sound reads the waves of state as a run starts and whenever a
    // RESET changes them, so a RESET during a run is heard at once.
    Hearing(const RunState& state, QObject* parent);
    ~Hearing() override;

    // Loads the sound library and looks for the output, the first time (it
    // takes a moment, and a failure is told on standard error); gives why
    // there is no sound output, or nothing when there is one.
    QString lookForOutput();

    // Does what cue says.
    void play(const SoundCue& cue);
    // Everything heard fades out: the program ends.
    void silence();
    // Plays tone at once, made at the output's rate (SoundOutput::Rate),
    // whether runs are heard or not; gives why it cannot be heard, or
    // nothing when it is.
    QString playTone(const GraphTone& tone);

signals:
    // The sound output went away during the program.
    void lost();

private:
    SoundOutput* player();

    const RunState& state_;
    std::unique_ptr<SoundOutput> player_;
};
