#include "display/envelope.h"

#include "display/plotpanel.h"
#include "sim/drawing.h"

void drawEnvelope(PlotPanel& sumAgainstTime, const WaveParameters& p)
{
    // Ten thousand short lines are shown together, not asked for one by one.
    sumAgainstTime.holdRepaints(true);
    drawEnvelopeLines(sumAgainstTime, p);
    sumAgainstTime.holdRepaints(false);
}
