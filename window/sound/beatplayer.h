#pragma once

#include "sim/sound.h"
#include "window/sound/soundoutput.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

// Plays the sound of the run being heard on the default sound output. A
// timer tops the output's buffer up from a generator with as much as it has
// room for, so the GUI thread never waits on audio and the output never
// runs dry.
// Without an output, or when it goes away, it stays silent and says why; so
// it does for the rest of a run whose output has not started in StartWait.
class BeatPlayer : public QObject, public SoundOutput {
public:
    // waves gives the parameters as they are now, asked afresh for every
    // buffer: a RESET is heard at once.
    // An output that takes longer to start is taken to have none.
    static constexpr int StartWaitMs = 3000;

    explicit BeatPlayer(std::function<WaveParameters()> waves);
    ~BeatPlayer() override;

    bool available() const override { return reason_.isEmpty() && unstarted_.isEmpty(); }
    QString unavailableReason() const override { return reason_.isEmpty() ? unstarted_ : reason_; }
    void play(double pace, double omega1, double omega2, double t) override;
    void follow(double t, double pace) override;
    double pace() const override { return pace_; }
    void stop() override;

private:
    class Mixer;

    void onStateChanged();
    void topUp();
    void checkStarted();
    void closeOutput();

    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* output_ = nullptr; // where the output takes samples while it plays
    QTimer feeder_;
    QTimer startCheck_;
    std::vector<std::int16_t> chunk_;
    QString reason_;
    // Why the run being heard is not: its output never started. The next
    // run tries again.
    QString unstarted_;
    double pace_ = 0;
};
