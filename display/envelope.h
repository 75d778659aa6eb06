#pragma once

class PlotPanel;
struct WaveParameters;

// Draws the envelope of the sum, +|Z(t)| and -|Z(t)|, across a time panel
// in thin blue lines, sampled at every step of a run. Drawn before a run's
// points, it lies beneath the trace.
void drawEnvelope(PlotPanel& sumAgainstTime, const WaveParameters& p);
