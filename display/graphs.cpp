/*
 * Connects the lesson's drawing calls to the window's six panels and six markers: the sim drawing
 * functions fill the panels, then the markers are moved to match. Shape1, Shape2 and Shape5 are
 * centred on the tips of wave 1, wave 2 and the sum, while Shape3, Shape4 and Shape6 sit at the
 * time abscissa X at those tips' heights. PanelPicture only forwards to these free functions, and
 * the envelope goes to Picture6 alone.
 */
#include "display/graphs.h"

#include "display/envelope.h"
#include "display/plotpanel.h"
#include "sim/drawing.h"
#include "sim/step.h"
#include "sim/waves.h"

namespace {

PanelCanvases canvases(const Graphs& g)
{
    return {g.Picture1, g.Picture2, g.Picture3, g.Picture4, g.Picture5, g.Picture6};
}

} // namespace

void drawGraphPaper(const Graphs& g, const WaveParameters& p)
{
    drawPaper(canvases(g));

    // "1 s" just under the axis, one unit left of the one-second line.
    for (PanelLabel* label : {g.Label2, g.Label3, g.Label4})
        label->moveTo(9, -1);

    const Positions start = startPositions(p);
    g.Shape1->centreOn(start.tip1.x, start.tip1.y);
    g.Shape1->show();
    g.Shape2->centreOn(start.tip2.x, start.tip2.y);
    g.Shape2->show();
    g.Shape5->centreOn(start.sum.x, start.sum.y);
    g.Shape5->show();
    // On fresh paper the time-panel markers sit at x 0, where a run starts, at the heights of the
    // starting tips.
    g.Shape3->centreOn(0, start.tip1.y);
    g.Shape4->centreOn(0, start.tip2.y);
    g.Shape6->centreOn(0, start.sum.y);
    g.Shape3->show();
    g.Shape4->show();
    g.Shape6->show();
}

void drawStep(const Graphs& g, const StepTaken& step)
{
    drawStepPoints(canvases(g), step);
    const Positions& at = step.at;
    g.Shape1->centreOn(at.tip1.x, at.tip1.y);
    g.Shape2->centreOn(at.tip2.x, at.tip2.y);
    g.Shape5->centreOn(at.sum.x, at.sum.y);
    g.Shape3->centreOn(at.X, at.tip1.y);
    g.Shape4->centreOn(at.X, at.tip2.y);
    g.Shape6->centreOn(at.X, at.sum.y);
}

void PanelPicture::drawGraphPaper(const WaveParameters& p)
{
    ::drawGraphPaper(graphs_, p);
}

void PanelPicture::drawEnvelope(const WaveParameters& p)
{
    ::drawEnvelope(*graphs_.Picture6, p);
}

void PanelPicture::drawStep(const StepTaken& step)
{
    ::drawStep(graphs_, step);
}
