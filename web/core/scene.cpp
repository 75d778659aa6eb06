#include "web/core/scene.h"

#include "sim/envelope.h"

#include <cmath>

namespace {

// The window's colours, as the canvases store them.
constexpr Raster::Colour Yellow = Raster::rgb(255, 255, 0);
constexpr Raster::Colour Magenta = Raster::rgb(255, 0, 255);
constexpr Raster::Colour Black = Raster::rgb(0, 0, 0);
constexpr Raster::Colour LightGrey = Raster::rgb(200, 200, 200);
constexpr Raster::Colour Blue = Raster::rgb(0, 64, 255);

constexpr double MarkerTwips = 100;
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
    rasters_[std::size_t(panel)].fill(Yellow);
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
    for (Raster& raster : rasters_)
        raster.fill(Yellow);
    for (const int phasor : {0, 1, 4}) {
        raster(phasor).drawLine(-10, 0, 10, 0, Black);
        raster(phasor).drawLine(0, 10, 0, -10, Black);
    }
    const int timePanels[] = {2, 3, 5};
    // The axis runs on past the right edge, where the panel cuts it off.
    for (const int time : timePanels)
        raster(time).drawLine(0, 0, 100, 0, Black);
    // Grid line then tick every half second; the black ticks are drawn last.
    for (int i = 1; i <= 10; ++i) {
        const double x = 5.0 * i;
        for (const int time : timePanels)
            raster(time).drawBox(static_cast<float>(x), 10, static_cast<float>(x), -10, LightGrey);
        for (const int time : timePanels)
            raster(time).drawBox(static_cast<float>(x - 0.1), 0, static_cast<float>(x + 0.1), -0.3f, Black);
    }
}

void Scene::envelope(const WaveParameters& p)
{
    Raster& sum = raster(5);
    // The points of a run fall one step apart across the panel, and so do these.
    const int steps = static_cast<int>(TimeCoordinates.x2 / XPerSecond / StepSeconds);
    double lastX = 0;
    double lastHeight = envelopeAt(p, 0);
    for (int k = 1; k <= steps; ++k) {
        const double t = k * StepSeconds;
        const double X = XPerSecond * t;
        const double height = envelopeAt(p, t);
        for (const double sign : {1.0, -1.0})
            sum.drawLine(static_cast<float>(lastX), static_cast<float>(sign * lastHeight), static_cast<float>(X),
                         static_cast<float>(sign * height), Blue);
        lastX = X;
        lastHeight = height;
    }
}

void Scene::step(const StepTaken& s)
{
    const StepPoints& drawn = s.points;
    const auto X = static_cast<float>(s.at.X);
    raster(0).plotPoint(drawn.x1, drawn.y1, Magenta);
    raster(1).plotPoint(drawn.x2, drawn.y2, Magenta);
    raster(4).plotPoint(drawn.xsum, drawn.ysum, Magenta);
    raster(2).plotPoint(X, drawn.y1, Black);
    raster(3).plotPoint(X, drawn.y2, Black);
    raster(5).plotPoint(X, drawn.ysum, Black);
}

Scene::Disc Scene::marker(int panel) const
{
    if (panel < 0 || panel >= Panels)
        return {};
    const Raster& r = rasters_[std::size_t(panel)];
    const Mapping& m = r.mapping();
    // The disc is 100 twips across whatever the panel's units; it is placed
    // by its upper-left corner, in single precision, as the window does.
    const double w = MarkerTwips * std::abs(m.x2 - m.x1) / (designWidth_[std::size_t(panel)] * TwipsPerPixel);
    const double h = MarkerTwips * std::abs(m.y2 - m.y1) / (designHeight_[std::size_t(panel)] * TwipsPerPixel);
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
    return {corner.x + 0.5, corner.y + 0.5, MarkerTwips / TwipsPerPixel * scale};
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
