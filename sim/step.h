#pragma once

#include "sim/waves.h"

// A run steps simulated time from 0 to 10 s in steps of one millisecond.
inline constexpr int StepsPerRun = 10000;
inline constexpr double StepSeconds = 0.001;
inline constexpr double RunSeconds = StepsPerRun * StepSeconds;

// One step of a run as it was drawn: the simulated time and the three
// phasor tips in panel units, in the single precision handed to the panels.
struct StepPoints {
    double t = 0;
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    float xsum = 0;
    float ysum = 0;
};

// What one step draws: the markers are centred on the positions in double
// precision, the points are plotted (and recorded) in single precision.
struct StepTaken {
    Positions at;
    StepPoints points;
};

// The steps of one run, in order. The angular frequencies are fixed when
// the run starts; the amplitudes and phases are taken afresh at every step,
// so a RESET during a run changes them but not the frequencies.
class Stepper {
public:
    explicit Stepper(const WaveParameters& start);

    double omega1() const { return omega1_; }
    double omega2() const { return omega2_; }
    // The number of the step to be taken next, from 1 to StepsPerRun.
    int coming() const { return taken_ + 1; }
    bool finished() const { return taken_ >= StepsPerRun; }

    // Takes the coming step with the amplitudes and phases of p as they are now.
    StepTaken advance(const WaveParameters& p);

private:
    double omega1_;
    double omega2_;
    // Time is summed step by step, as the run's clock ticks.
    double t_ = 0;
    int taken_ = 0;
};
