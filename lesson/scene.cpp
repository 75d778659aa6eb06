#include "lesson/scene.h"

#include "lesson/layout.h"
#include "sim/drawing.h"

#include <cmath>

namespace {

// What is kept to be drawn again after a resize is bounded (fifty runs
// without a RESET); steps beyond it are not drawn again.
constexpr std::size_t MostKept = 50 * StepsPerRun;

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
    rasters_[std::size_t(panel)].resize(coordinatesOf(panel), columns, rows, pen);
    designWidth_[std::size_t(panel)] = designWidth;
    designHeight_[std::size_t(panel)] = designHeight;
    rasters_[std::size_t(panel)].clear(Inks::Yellow);
    const Positions markers = markersAt_;
    for (const Drawn& drawn : drawn_)
        replay(drawn);
    markersAt_ = markers;
}

void Scene::keep(const Drawn& drawn)
{
    if (drawn.kind == Drawn::Kind::Paper)
        drawn_.clear();
    if (drawn_.size() < MostKept)
        drawn_.push_back(drawn);
}

void Scene::replay(const Drawn& drawn)
{
    switch (drawn.kind) {
    case Drawn::Kind::Paper:
        paper(drawn.waves);
        break;
    case Drawn::Kind::Envelope:
        envelope(drawn.waves);
        break;
    case Drawn::Kind::Step:
        step(drawn.step);
        break;
    }
}

void Scene::drawGraphPaper(const WaveParameters& p)
{
    keep({Drawn::Kind::Paper, p, {}});
    paper(p);
    markersAt_ = startPositions(p);
}

void Scene::drawEnvelope(const WaveParameters& p)
{
    keep({Drawn::Kind::Envelope, p, {}});
    envelope(p);
}

void Scene::drawStep(const StepTaken& s)
{
    keep({Drawn::Kind::Step, {}, s});
    step(s);
    markersAt_ = s.at;
}

void Scene::paper(const WaveParameters&)
{
    drawPaper(canvases());
}

void Scene::envelope(const WaveParameters& p)
{
    drawEnvelopeLines(raster(5), p);
}

void Scene::step(const StepTaken& s)
{
    drawStepPoints(canvases(), s);
}

PanelCanvases Scene::canvases()
{
    return {&rasters_[0], &rasters_[1], &rasters_[2], &rasters_[3], &rasters_[4], &rasters_[5]};
}

Scene::Disc Scene::marker(int panel) const
{
    if (panel < 0 || panel >= Panels)
        return {};
    const Raster& r = rasters_[std::size_t(panel)];
    const Mapping& m = r.mapping();
    // The disc is MarkerTwips across whatever the panel's units; it is placed
    // by its upper-left corner, in single precision, as the window does.
    const double w = MarkerTwips.width * std::abs(m.x2 - m.x1) / (designWidth_[std::size_t(panel)] * TwipsPerPixel);
    const double h = MarkerTwips.height * std::abs(m.y2 - m.y1) / (designHeight_[std::size_t(panel)] * TwipsPerPixel);
    const Positions& at = markersAt_;
    PlanePoint centre;
    switch (panel) {
    case 0: centre = at.tip1; break;
    case 1: centre = at.tip2; break;
    case 4: centre = at.sum; break;
    case 2: centre = {at.X, at.tip1.y}; break;
    case 3: centre = {at.X, at.tip2.y}; break;
    default: centre = {at.X, at.sum.y}; break;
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
