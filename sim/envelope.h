#pragma once

struct WaveParameters;

// The envelope of the sum: the length of its phasor at time t (seconds),
// |Z(t)| = sqrt(a1^2 + a2^2 + 2 a1 a2 cos((w1 - w2) t + phi1 - phi2)),
// with the angular frequencies of the parameters. The time trace of the
// sum always lies between -|Z(t)| and +|Z(t)|.
double envelopeAt(const WaveParameters& p, double t);

// How often the envelope swells: |f1 - f2| in hertz.
double beatFrequency(const WaveParameters& p);
