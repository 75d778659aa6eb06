#pragma once

#include "sim/waves.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Pacer;
class SoundOutput;
class Stepper;

// Whether runs are heard, and which one is: the innermost paced run, from
// the step it is about to draw. The player is made, its library loaded and
// the sound output looked for, only when sound is first wanted.
class Hearing : public QObject {
    Q_OBJECT

public:
    // waves gives the parameters as they are now; the sound reads them for
    // every buffer, so a RESET during a run is heard at once.
    Hearing(std::function<WaveParameters()> waves, QObject* parent);
    ~Hearing() override;

    void choose(bool on) { chosen_ = on; }
    bool chosen() const { return chosen_; }
    // Looks for the sound output now, since finding it takes a moment.
    void prepare();
    // Why there is no sound output, or nothing when there is one.
    QString missingOutput();

    // The run numbered run is about to draw the coming step of steps at the
    // pace of pacer: it is heard from there while sound is chosen and the
    // run is paced; a run whose clock started anew is followed there.
    void follow(int run, const Pacer& pacer, const Stepper& steps);
    // The run numbered run ended: its sound fades out, if it was heard.
    void endRun(int run);
    // Everything heard fades out: the program ends.
    void silence();

signals:
    // The sound output went away during the program.
    void lost();

private:
    SoundOutput* player();

    std::function<WaveParameters()> waves_;
    bool chosen_ = false;
    std::unique_ptr<SoundOutput> player_;
    std::optional<int> heardRun_;
};
