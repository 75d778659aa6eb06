#include "sim/drawing.h"

#include "sim/envelope.h"
#include "sim/step.h"
#include "sim/waves.h"

void PanelCanvas::box(float xa, float ya, float xb, float yb, Ink ink)
{
    // An upright or level box, such as a grid line, is one line: its other
    // sides are its ends or the same line again.
    if (xa == xb || ya == yb) {
        line(xa, ya, xb, yb, ink);
        return;
    }
    line(xa, ya, xb, ya, ink);
    line(xb, ya, xb, yb, ink);
    line(xb, yb, xa, yb, ink);
    line(xa, yb, xa, ya, ink);
}

void drawPaper(const PanelCanvases& panels)
{
    for (PanelCanvas* panel : panels)
        panel->clear(Inks::Yellow);

    for (const int phasor : {0, 1, 4}) {
        panels[phasor]->line(-10, 0, 10, 0, Inks::Black);
        panels[phasor]->line(0, 10, 0, -10, Inks::Black);
    }

    const int timePanels[] = {2, 3, 5};
    // The axis runs on past the right edge, where the panel cuts it off.
    for (const int time : timePanels)
        panels[time]->line(0, 0, 100, 0, Inks::Black);

    // Grid line then tick every half second; the grey lines cross the axis
    // and the black ticks are drawn last, so they stay black.
    for (int i = 1; i <= 10; ++i) {
        const double x = 5.0 * i;
        for (const int time : timePanels)
            panels[time]->box(static_cast<float>(x), 10, static_cast<float>(x), -10, Inks::LightGrey);
        for (const int time : timePanels)
            panels[time]->box(static_cast<float>(x - 0.1), 0, static_cast<float>(x + 0.1), -0.3f, Inks::Black);
    }
}

void drawEnvelopeLines(PanelCanvas& sumAgainstTime, const WaveParameters& p)
{
    // The panel shows X = 10 t from 0 to its right edge; the points of a
    // run fall one step apart, and so do these.
    const int steps = static_cast<int>(TimeCoordinates.x2 / XPerSecond / StepSeconds);
    double lastX = 0;
    double lastHeight = envelopeAt(p, 0);
    for (int step = 1; step <= steps; ++step) {
        const double t = step * StepSeconds;
        const double X = XPerSecond * t;
        const double height = envelopeAt(p, t);
        for (const double sign : {1.0, -1.0})
            sumAgainstTime.line(static_cast<float>(lastX), static_cast<float>(sign * lastHeight), static_cast<float>(X),
                                static_cast<float>(sign * height), Inks::Blue);
        lastX = X;
        lastHeight = height;
    }
}

void drawStepPoints(const PanelCanvases& panels, const StepTaken& step)
{
    const StepPoints& drawn = step.points;
    const auto X = static_cast<float>(step.at.X);
    panels[0]->point(drawn.x1, drawn.y1, Inks::Magenta);
    panels[1]->point(drawn.x2, drawn.y2, Inks::Magenta);
    panels[4]->point(drawn.xsum, drawn.ysum, Inks::Magenta);
    panels[2]->point(X, drawn.y1);
    panels[3]->point(X, drawn.y2);
    panels[5]->point(X, drawn.ysum);
}
