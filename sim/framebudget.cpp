/*
 * Stretches or shrinks the paced frame interval from measured processor share.
 */
#include "sim/framebudget.h"

#include <algorithm>

FrameBudget::Time FrameBudget::interval(bool paced) const
{
    return paced ? std::max(refresh_, pacedFrame_) : refresh_;
}

void FrameBudget::frameShown(Time wall, Time cpu)
{
    const Time measured = wall - since_.wall;
    // Too short a span returns without moving the baseline, so readings add up to 250 ms.
    if (measured < ShortestMeasure)
        return;
    if (measured < LongestMeasure) {
        const double share = double((cpu - since_.cpu).count()) / double(measured.count());
        const Time current = interval(true);
        // For example, a 16 ms interval at share 0.06 becomes 16 × 0.06 / 0.025 = 38.4 ms. It is
        // capped at 100 ms.
        if (share > MostShare)
            pacedFrame_ = std::min(Time(static_cast<Time::rep>(double(current.count()) * share / AimedShare)), LongestFrame);
        else if (share < SpareShare)
            pacedFrame_ = std::max(current * 4 / 5, refresh_);
    }
    since_ = {wall, cpu};
}
