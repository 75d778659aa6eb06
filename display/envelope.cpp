#include "display/envelope.h"

#include "display/colours.h"
#include "display/plotpanel.h"
#include "sim/envelope.h"
#include "sim/mapping.h"
#include "sim/step.h"
#include "sim/waves.h"

void drawEnvelope(PlotPanel& sumAgainstTime, const WaveParameters& p)
{
    // The panel shows X = 10 t from 0 to its right edge; the points of a
    // run fall one step apart, and so do these.
    const int steps = static_cast<int>(TimeCoordinates.x2 / XPerSecond / StepSeconds);
    // Ten thousand short lines are shown together, not asked for one by one.
    sumAgainstTime.holdRepaints(true);
    double lastX = 0;
    double lastHeight = envelopeAt(p, 0);
    for (int step = 1; step <= steps; ++step) {
        const double t = step * StepSeconds;
        const double X = XPerSecond * t;
        const double height = envelopeAt(p, t);
        for (const double sign : {1.0, -1.0})
            sumAgainstTime.drawLine(static_cast<float>(lastX), static_cast<float>(sign * lastHeight), static_cast<float>(X),
                                    static_cast<float>(sign * height), Colours::Blue);
        lastX = X;
        lastHeight = height;
    }
    sumAgainstTime.holdRepaints(false);
}
