#pragma once

#include "sim/sound.h"
#include "window/sound/soundoutput.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class PulseOutput;

// Plays the sound of the run being heard on the default sound output. The
// output is fed from a generator whenever the sound server asks for more,
// on the server connection's thread, so it does not run dry while the
// window's thread is busy, and the window never waits on audio.
// Without an output, or when it goes away, it stays silent and says why; so
// it does for the rest of a run whose output has not started in
// OutputStartWaitMs.
class BeatPlayer : public QObject, public SoundOutput {
public:
    explicit BeatPlayer(std::function<WaveParameters()> waves);
    ~BeatPlayer() override;

    bool available() const override { return reason_.isEmpty() && unstarted_.isEmpty(); }
    QString unavailableReason() const override { return reason_.isEmpty() ? unstarted_ : reason_; }
    void play(double pace, double omega1, double omega2, double t) override;
    void follow(double t, double pace) override;
    void wavesChanged() override;
    double pace() const override { return pace_; }
    void stop() override;
    void playTone(ToneSource tone) override;

private:
    class Mixer;

    void open();
    void checkStarted();
    void closeOutput();
    void outputWentAway();

    std::function<WaveParameters()> waves_;
    std::shared_ptr<Mixer> mixer_;
    // Goes before the mixer it feeds from.
    std::unique_ptr<PulseOutput> output_;
    // The sink Qt takes as the default output.
    QByteArray sink_;
    bool open_ = false;
    QTimer startCheck_;
    // Closes the output once a tone heard alone has ended.
    QTimer idleCheck_;
    QString reason_;
    // Why the run being heard is not: its output never started. The next
    // run tries again.
    QString unstarted_;
    double pace_ = 0;
};
