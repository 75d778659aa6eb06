#include "sim/pace.h"

#include "sim/numbers.h"
#include "sim/step.h"

#include <algorithm>
#include <cmath>

std::optional<double> parsePace(std::string_view text)
{
    if (text == "max")
        return AsFastAsPossible;
    if (text == "realtime")
        return RealTime;
    // Plain decimals only: no sign, exponent, hexadecimal, inf or nan.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    const std::optional<double> value = readDecimal(text);
    if (!value || !(*value >= SlowestPace && *value <= FastestPace))
        return std::nullopt;
    return *value;
}

std::string paceText(double pace)
{
    if (!(pace > 0))
        return "max";
    return shortestFixedText(pace);
}

void Pacer::begin(double pace, Time now)
{
    pace_ = pace;
    // A run starts as one held before its first step would go on.
    resume(0, now);
}

void Pacer::setPace(double pace, int lastDrawn, Time now)
{
    if (pace == pace_)
        return;
    // A paced run goes on from when its last step was drawn; one that had no
    // clock starts one now.
    anchorStep_ = lastDrawn;
    anchorTime_ = paced() && lastDrawn == lastStep_ ? lastTime_ : now;
    pace_ = pace;
}

void Pacer::resume(int lastDrawn, Time now)
{
    anchorStep_ = lastDrawn;
    anchorTime_ = now;
    lastStep_ = lastDrawn;
    lastTime_ = now;
    wake_ = now;
    restarted_ = false;
}

Pacer::Time Pacer::due(int step) const
{
    if (!paced())
        return anchorTime_;
    const double seconds = (step - anchorStep_) * StepSeconds / pace_;
    return anchorTime_ + Time(static_cast<Time::rep>(std::ceil(seconds * 1e9)));
}

void Pacer::drawn(int step, Time now)
{
    lastStep_ = step;
    lastTime_ = now;
    // Late is later than the run meant to draw it: when it was due, or when
    // the run chose to wake.
    restarted_ = paced() && now - std::max(due(step), wake_) > StallThreshold;
    if (restarted_) {
        anchorStep_ = step;
        anchorTime_ = now;
    }
}
