#pragma once

#include "sim/sound.h"
#include "sim/waves.h"

#include <cstdint>
#include <span>

// The sum against time as a tone, for a student who cannot see the curve:
// its pitch follows the displacement y of the sum's time panel,
//     f = 440 x 2^(y / 10) Hz,
// y clipped at the panel's edges (-10 ... +10), so the panel's height spans
// 220 ... 880 Hz, an octave either side of the middle. Its loudness stays
// the same, so a beat is heard in the pitch's swings narrowing into the
// silence and widening again, not as a fading sound.
double graphPitch(double y);

class GraphTone {
public:
    // As loud as the beats' sound at its loudest.
    static constexpr double Volume = BeatSound::Volume;
    // Starts and ends fade over 5 ms, so they never click.
    static constexpr double FadeSeconds = 0.005;
    // What a move of a cursor plays.
    static constexpr double TickSeconds = 0.05;

    // The curve from the earlier of from and to to the later, one second of
    // the panel in one second of sound, at rate samples a second.
    static GraphTone span(const WaveParameters& p, double from, double to, int rate);
    // TickSeconds of the steady pitch of the curve at t.
    static GraphTone tick(const WaveParameters& p, double t, int rate);

    std::int64_t length() const { return length_; }
    std::int64_t samplesMade() const { return next_; }
    bool finished() const { return next_ >= length_; }

    // The next out.size() samples, in -Volume ... Volume; the sine's phase
    // runs on from one call to the next, so any buffer size gives the same
    // sound. Past the end, zeros. Gives how many samples were the tone's.
    std::size_t generate(std::span<float> out);

private:
    GraphTone(const WaveParameters& p, double from, double secondsPerSample, std::int64_t length, int rate);

    WaveParameters waves_;
    double omega1_ = 0;
    double omega2_ = 0;
    double from_ = 0;
    double secondsPerSample_ = 0;
    int rate_ = 0;
    std::int64_t length_ = 0;
    std::int64_t fade_ = 0;
    std::int64_t next_ = 0;
    double phase_ = 0;
};
