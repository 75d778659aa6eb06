#pragma once

#include "sim/sound.h"
#include "sim/waves.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>

// A sound of its own, heard over whatever else plays: it fills the next
// samples, in -1 ... 1, and gives how many were its; fewer than asked, and
// it has ended.
using ToneSource = std::function<std::size_t(std::span<float> out)>;

// The sound output as the program uses it. Its one implementation plays
// through Qt Multimedia and lives in a library of its own, loaded when
// sound is first wanted: a start without sound never loads the sound
// libraries (some twenty of them, a tenth of the start-up's time).
class SoundOutput {
public:
    // The samples a second the output plays.
    static constexpr int Rate = BeatSound::SampleRate;

    virtual ~SoundOutput() = default;

    virtual bool available() const = 0;
    // Why there is no sound, when there is none.
    virtual QString unavailableReason() const = 0;

    // A run is heard from its simulated time t on, at pace; the sound heard
    // before fades out.
    virtual void play(double pace, double omega1, double omega2, double t) = 0;
    // The run heard is at simulated time t now, going on at pace.
    virtual void follow(double t, double pace) = 0;
    // The waves were changed (a RESET): they are asked for again.
    virtual void wavesChanged() = 0;
    virtual double pace() const = 0;
    // Fades out and ends.
    virtual void stop() = 0;
    // Plays tone at once, whether a run is heard or not, in place of the
    // tone played before; the output closes again once all is silent.
    virtual void playTone(ToneSource tone) = 0;

    // Called when the output goes away during the program, or does not
    // start for a run, with how.
    void onLost(std::function<void(const QString& reason)> handler) { lost_ = std::move(handler); }

protected:
    void reportLost(const QString& reason)
    {
        if (lost_)
            lost_(reason);
    }

private:
    std::function<void(const QString&)> lost_;
};

// The player on the default sound output. waves gives the parameters as
// they are now, asked for at the start of a run and when they change. Where the sound library
// cannot be loaded, an output that stays silent and says why.
std::unique_ptr<SoundOutput> openSoundOutput(std::function<WaveParameters()> waves);

// What the sound library exports, by this name, for openSoundOutput.
using SoundOutputFactory = SoundOutput* (*)(std::function<WaveParameters()> waves);
inline constexpr char SoundOutputFactoryName[] = "korvandelCreateSoundOutput";
