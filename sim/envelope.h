#pragma once

#include <optional>

struct WaveParameters;

// The envelope of the sum: the length of its phasor at time t (seconds),
// |Z(t)| = sqrt(a1^2 + a2^2 + 2 a1 a2 cos((w1 - w2) t + phi1 - phi2)),
// with the angular frequencies of the parameters. The time trace of the
// sum always lies between -|Z(t)| and +|Z(t)|.
double envelopeAt(const WaveParameters& p, double t);

// How often the envelope swells: |f1 - f2| in hertz.
double beatFrequency(const WaveParameters& p);

// The silence of the sum next after t (or last before it): a minimum of the
// envelope |Z(t)|, where the phasors of the two waves point most apart,
// worked out from their angles rather than looked for. When the sum has no
// beats (equal frequencies, or an amplitude of 0) its next (last) maximum
// instead. Nothing when there is none within the panel's 0 ... 5 s.
std::optional<double> silenceAfter(const WaveParameters& p, double t);
std::optional<double> silenceBefore(const WaveParameters& p, double t);
