#include "lesson/scene.h"

#include "lesson/layout.h"
#include "sim/drawing.h"

#include <cmath>

namespace {

// What is kept to be drawn again after a resize is bounded, counted in the
// points and lines a panel draws: some twenty runs' steps without a RESET,
// or ten with their envelopes. Past it a resize scales what a panel shows.
constexpr std::size_t MostKept = 200000;
constexpr std::size_t EnvelopeLines = StepsPerRun;

// A panel that draws nothing, for drawing again into one panel only.
class Nowhere final : public PanelCanvas {
public:
    void clear(Ink) override {}
    void point(float, float, Ink) override {}
    void point(float, float) override {}
    void line(float, float, float, float, Ink) override {}
};
Nowhere nowhere;

const UserCoordinates& coordinatesOf(int panel)
{
    return Scene::isPhasor(panel) ? PhasorCoordinates : TimeCoordinates;
}

} // namespace

Scene::Scene()
{
    // Room for a run and a RESET's worth of steps, taken once, so that a
    // run's first steps do not wait for the memory to grow.
    drawn_.reserve(2 * StepsPerRun);
    for (int panel = 0; panel < Panels; ++panel) {
        designWidth_[std::size_t(panel)] = 1;
        designHeight_[std::size_t(panel)] = 1;
        rasters_[std::size_t(panel)].resize(coordinatesOf(panel), 1, 1, 1);
    }
}

void Scene::resize(int panel, int columns, int rows, int pen, double designWidth, double designHeight)
{
    if (panel < 0 || panel >= Panels)
        return;
    designWidth_[std::size_t(panel)] = designWidth;
    designHeight_[std::size_t(panel)] = designHeight;
    Raster& raster = rasters_[std::size_t(panel)];
    if (overflowed_) {
        raster.resizeScaled(coordinatesOf(panel), columns, rows, pen);
        return;
    }
    // Made yellow as it is made, rather than cleared after.
    raster.resize(coordinatesOf(panel), columns, rows, pen, Raster::colourOf(Inks::Yellow));
    const PanelCanvases only = canvasesOf(panel);
    for (const Drawn& drawn : drawn_)
        replay(drawn, only);
}

void Scene::keep(const Drawn& drawn)
{
    if (drawn.kind == Drawn::Kind::Paper) {
        drawn_.clear();
        // Room again where more than was kept was given back.
        drawn_.reserve(2 * StepsPerRun);
        kept_ = 0;
        overflowed_ = false;
    }
    const std::size_t weight = drawn.kind == Drawn::Kind::Envelope ? EnvelopeLines : 1;
    if (overflowed_ || kept_ + weight > MostKept) {
        overflowed_ = true;
        drawn_ = {};
        kept_ = 0;
        return;
    }
    drawn_.push_back(drawn);
    kept_ += weight;
}

void Scene::replay(const Drawn& drawn, const PanelCanvases& panels)
{
    switch (drawn.kind) {
    case Drawn::Kind::Paper:
        drawPaper(panels);
        break;
    case Drawn::Kind::Envelope:
        drawEnvelopeLines(*panels[5], drawn.waves);
        break;
    case Drawn::Kind::Step:
        drawStepPoints(panels, drawn.step);
        break;
    }
}

void Scene::drawGraphPaper(const WaveParameters& p)
{
    keep({Drawn::Kind::Paper, p, {}});
    drawPaper(canvases());
    markersAt_ = startPositions(p);
}

void Scene::drawEnvelope(const WaveParameters& p)
{
    keep({Drawn::Kind::Envelope, p, {}});
    drawEnvelopeLines(raster(5), p);
}

void Scene::drawStep(const StepTaken& s)
{
    keep({Drawn::Kind::Step, {}, s});
    drawStepPoints(canvases(), s);
    markersAt_ = s.at;
}

PanelCanvases Scene::canvases()
{
    return {&rasters_[0], &rasters_[1], &rasters_[2], &rasters_[3], &rasters_[4], &rasters_[5]};
}

PanelCanvases Scene::canvasesOf(int panel)
{
    PanelCanvases only;
    only.fill(&nowhere);
    only[std::size_t(panel)] = &rasters_[std::size_t(panel)];
    return only;
}

Scene::Marker Scene::marker(int panel) const
{
    if (panel < 0 || panel >= Panels)
        return {};
    const Raster& r = rasters_[std::size_t(panel)];
    const Mapping& m = r.mapping();
    // The disc is MarkerTwips across whatever the panel's units; it is placed
    // by its upper-left corner, in single precision, as the window does.
    const double w = MarkerTwips.width * (std::abs(m.x2 - m.x1) / (designWidth_[std::size_t(panel)] * TwipsPerPixel));
    const double h = MarkerTwips.height * (std::abs(m.y2 - m.y1) / (designHeight_[std::size_t(panel)] * TwipsPerPixel));
    const Positions& at = markersAt_;
    PlanePoint centre;
    switch (panel) {
    case Shape1: centre = at.tip1; break;
    case Shape2: centre = at.tip2; break;
    case Shape5: centre = at.sum; break;
    case Shape3: centre = {at.X, at.tip1.y}; break;
    case Shape4: centre = {at.X, at.tip2.y}; break;
    case Shape6: centre = {at.X, at.sum.y}; break;
    }
    const auto left = static_cast<float>(centre.x - w / 2);
    const auto top = static_cast<float>(centre.y + h / 2);
    const DevicePoint corner = m.toDevice(left, top);
    const double scale = m.columns / designWidth_[std::size_t(panel)];
    return {corner.x + 0.5, corner.y + 0.5, MarkerTwips.width / TwipsPerPixel * scale};
}

DevicePoint Scene::secondLabel(int panel) const
{
    const DevicePoint d = rasters_[std::size_t(panel)].mapping().toDevice(9, -1);
    return {std::round(d.x), std::round(d.y)};
}

PlanePoint Scene::userPoint(int panel, double deviceX, double deviceY) const
{
    // toDevice is linear, so two points give its inverse.
    const Mapping& m = rasters_[std::size_t(panel)].mapping();
    const DevicePoint origin = m.toDevice(0, 0);
    const DevicePoint unit = m.toDevice(1, 1);
    return {(deviceX - origin.x) / (unit.x - origin.x), (deviceY - origin.y) / (unit.y - origin.y)};
}
