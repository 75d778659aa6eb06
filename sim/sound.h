#pragma once

#include "sim/waves.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// An output opened for the sound that has not started playing this long
// after is taken to have none: the run is drawn in silence and says so.
// Some outputs, a browser's among them, take a second or two to start.
constexpr int OutputStartWaitMs = 3000;

// The sum of the two waves as a sound. At wall-clock time tau (seconds since
// the sound began) a run at pace P is at simulated time t, and the sound is
//     h = Im(Z(t) e^{i 2 pi c tau}) / (|Amp1| + |Amp2|) * Volume,
// Z being the sum phasor drawn in the sum's phasor panel. Each wave is heard
// as a tone at c + P f, their beats at P |f1 - f2| a second, and the
// loudness is the length of the sum phasor: loud when the waves agree,
// silent when they cancel. It never reaches full scale.
class BeatSound {
public:
    static constexpr int SampleRate = 48000;
    static constexpr double Carrier = 440;  // Hz
    static constexpr double Volume = 0.8;
    // Starts and ends are faded over 5 ms, so they never click.
    static constexpr int FadeSamples = SampleRate / 200;

    // omega1 and omega2 are the run's angular frequencies, fixed for it.
    BeatSound(double pace, double omega1, double omega2);

    // A drift from the picture within this much wall-clock time is left
    // alone, so the tone never jumps for a clock's jitter; a larger one is
    // heard as the sound and the picture parting.
    static constexpr double DriftSeconds = 1.0 / 60;

    // From sample n on (counted from the start), the simulated time is t and
    // advances at pace: the run started, changed pace or caught up here.
    void anchor(std::int64_t n, double t, double pace);
    // The picture will be at simulated time t, going on at pace, when the
    // next sample is heard. The sound follows it there when it has drifted
    // more than a frame away or the pace changed; the picture never waits
    // for the sound. Gives whether the sound moved.
    bool keepInStep(double t, double pace);
    // The simulated time of the next sample.
    double nextTime() const;
    // The samples from the next one on fade to silence.
    void fadeOut();
    bool silent() const { return fadingOut_ && fadeLeft_ == 0; }
    std::int64_t samplesMade() const { return next_; }

    // The next out.size() samples, with the amplitudes and phases of p as
    // they are now, so a RESET during the run is heard from then on.
    void generate(const WaveParameters& p, std::span<std::int16_t> out);

    // One sample's value in -1 ... 1, before fading.
    static double value(const WaveParameters& p, double omega1, double omega2, double t, double tau);

private:
    double omega1_;
    double omega2_;
    double pace_;
    std::int64_t anchorSample_ = 0;
    double anchorTime_ = 0;
    std::int64_t next_ = 0;
    bool fadingOut_ = false;
    int fadeLeft_ = FadeSamples;
};

// A whole run's sound, as a run from the start to its last step at pace
// with fixed parameters makes it.
std::vector<std::int16_t> runSound(const WaveParameters& p, double pace);

// The bytes of a WAV file: 16-bit mono PCM at rate.
std::string wavBytes(std::span<const std::int16_t> samples, int rate);
