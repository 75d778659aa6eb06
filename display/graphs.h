#pragma once

#include "lesson/picture.h"

class Marker;
class PanelLabel;
class PlotPanel;
struct StepTaken;
struct WaveParameters;

// The drawing surfaces of the window, by their names in the layout.
struct Graphs {
    PlotPanel* Picture1 = nullptr; // phasor, wave 1
    PlotPanel* Picture2 = nullptr; // phasor, wave 2
    PlotPanel* Picture3 = nullptr; // wave 1 against time
    PlotPanel* Picture4 = nullptr; // wave 2 against time
    PlotPanel* Picture5 = nullptr; // phasor, sum
    PlotPanel* Picture6 = nullptr; // sum against time
    Marker* Shape1 = nullptr;
    Marker* Shape2 = nullptr;
    Marker* Shape3 = nullptr;
    Marker* Shape4 = nullptr;
    Marker* Shape5 = nullptr;
    Marker* Shape6 = nullptr;
    PanelLabel* Label2 = nullptr; // "1 s" in Picture3
    PanelLabel* Label3 = nullptr; // "1 s" in Picture4
    PanelLabel* Label4 = nullptr; // "1 s" in Picture6
};

// Clears the six panels into empty graph paper (axes; in the time panels a
// half-second grid with ticks and the "1 s" labels) and shows the markers
// where a run with these parameters starts.
void drawGraphPaper(const Graphs& g, const WaveParameters& p);

// Draws one step of a run: a point in each panel, magenta in the phasor
// panels, and each marker centred on its panel's newest point.
void drawStep(const Graphs& g, const StepTaken& step);

// The six panels as a lesson draws on them.
class PanelPicture final : public LessonPicture {
public:
    explicit PanelPicture(const Graphs& graphs) : graphs_(graphs) {}

    void drawGraphPaper(const WaveParameters& p) override;
    void drawEnvelope(const WaveParameters& p) override;
    void drawStep(const StepTaken& step) override;

private:
    Graphs graphs_;
};
