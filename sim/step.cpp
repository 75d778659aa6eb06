/*
 * Steps a run: the angular frequencies are fixed at construction, and each advance adds
 * StepSeconds and reads the positions with the current amplitudes and phases.
 */
#include "sim/step.h"

Stepper::Stepper(const WaveParameters& start)
    : omega1_(angularFrequency(start.Freq1)), omega2_(angularFrequency(start.Freq2))
{
}

StepTaken Stepper::advance(const WaveParameters& p)
{
    ++taken_;
    t_ += StepSeconds;
    StepTaken step;
    step.at = positionsAt(p, omega1_, omega2_, t_);
    const Positions& at = step.at;
    // Only the tips are narrowed to float. t stays double.
    step.points = {t_,
                  static_cast<float>(at.tip1.x), static_cast<float>(at.tip1.y),
                  static_cast<float>(at.tip2.x), static_cast<float>(at.tip2.y),
                  static_cast<float>(at.sum.x), static_cast<float>(at.sum.y)};
    return step;
}
