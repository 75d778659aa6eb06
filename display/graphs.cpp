#include "display/graphs.h"

#include "display/colours.h"
#include "display/plotpanel.h"
#include "sim/step.h"
#include "sim/waves.h"

void drawGraphPaper(const Graphs& g, const WaveParameters& p)
{
    for (PlotPanel* panel : {g.Picture1, g.Picture2, g.Picture3, g.Picture4, g.Picture5, g.Picture6})
        panel->setBackgroundColour(Colours::Yellow);

    for (PlotPanel* phasor : {g.Picture1, g.Picture2, g.Picture5}) {
        phasor->drawLine(-10, 0, 10, 0, Colours::Black);
        phasor->drawLine(0, 10, 0, -10, Colours::Black);
    }

    const auto timePanels = {g.Picture3, g.Picture4, g.Picture6};
    // The axis runs on past the right edge, where the panel cuts it off.
    for (PlotPanel* time : timePanels)
        time->drawLine(0, 0, 100, 0, Colours::Black);

    // Grid line then tick every half second; the grey lines cross the axis
    // and the black ticks are drawn last, so they stay black.
    for (int i = 1; i <= 10; ++i) {
        const double x = 5.0 * i;
        for (PlotPanel* time : timePanels)
            time->drawBox(static_cast<float>(x), 10, static_cast<float>(x), -10, Colours::LightGrey);
        for (PlotPanel* time : timePanels)
            time->drawBox(static_cast<float>(x - 0.1), 0, static_cast<float>(x + 0.1), -0.3f, Colours::Black);
    }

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
    g.Shape3->centreOn(0, start.tip1.y);
    g.Shape4->centreOn(0, start.tip2.y);
    g.Shape6->centreOn(0, start.sum.y);
    g.Shape3->show();
    g.Shape4->show();
    g.Shape6->show();
}

void drawStep(const Graphs& g, const StepTaken& step)
{
    const Positions& at = step.at;
    const StepPoints& drawn = step.points;
    const auto X = static_cast<float>(at.X);

    g.Picture1->plotPoint(drawn.x1, drawn.y1, Colours::Magenta);
    g.Picture2->plotPoint(drawn.x2, drawn.y2, Colours::Magenta);
    g.Picture5->plotPoint(drawn.xsum, drawn.ysum, Colours::Magenta);
    g.Shape1->centreOn(at.tip1.x, at.tip1.y);
    g.Shape2->centreOn(at.tip2.x, at.tip2.y);
    g.Shape5->centreOn(at.sum.x, at.sum.y);

    g.Picture3->plotPoint(X, drawn.y1);
    g.Picture4->plotPoint(X, drawn.y2);
    g.Picture6->plotPoint(X, drawn.ysum);
    g.Shape3->centreOn(at.X, at.tip1.y);
    g.Shape4->centreOn(at.X, at.tip2.y);
    g.Shape6->centreOn(at.X, at.sum.y);
}
