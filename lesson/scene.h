#pragma once

#include "sim/step.h"
#include "sim/waves.h"
#include "lesson/picture.h"
#include "lesson/raster.h"

#include <array>
#include <vector>

// The six panels of a lesson, as both faces show them: graph paper, the
// envelope and the steps of runs, into rasters at the device's resolution,
// and the markers' discs, which lie over the rasters and never in them.
// What was drawn since the panels were last cleared is kept, so a new size
// (a zoom, a rotated tablet, a projector) draws it all again sharp rather
// than stretching a bitmap.
class Scene final : public LessonPicture {
public:
    // Picture1 ... Picture6, in the order of their names.
    static constexpr int Panels = 6;
    static bool isPhasor(int panel) { return panel == 0 || panel == 1 || panel == 4; }

    Scene();

    // panel's interior becomes columns x rows device pixels with a pen of
    // pen pixels; designWidth and designHeight are its size in the design's
    // pixels, which fix the markers' size in user units. Draws everything
    // kept again in that panel, or scales what it shows where more was drawn
    // than is kept.
    void resize(int panel, int columns, int rows, int pen, double designWidth, double designHeight);

    void drawGraphPaper(const WaveParameters& p) override;
    void drawEnvelope(const WaveParameters& p) override;
    void drawStep(const StepTaken& step) override;

    Raster& raster(int panel) { return rasters_[std::size_t(panel)]; }
    const Raster& raster(int panel) const { return rasters_[std::size_t(panel)]; }

    // The markers, one to a panel: Shape1 in Picture1 ... Shape6 in Picture6.
    enum Shape { Shape1, Shape2, Shape3, Shape4, Shape5, Shape6 };
    // Where panel's marker lies over its raster: the upper-left corner of
    // its disc in device pixels, as a continuous position, and its side.
    struct Marker {
        double left = 0;
        double top = 0;
        double side = 0;
    };
    Marker marker(int panel) const;
    // Where a "1 s" label's upper-left corner falls, in device pixels.
    DevicePoint secondLabel(int panel) const;
    // The user point under a continuous device position of panel.
    PlanePoint userPoint(int panel, double deviceX, double deviceY) const;
    // Where the markers of the phasor panels are, for the readouts.
    const Positions& markersAt() const { return markersAt_; }

private:
    struct Drawn {
        enum class Kind { Paper, Envelope, Step } kind;
        WaveParameters waves;
        StepTaken step;
    };
    void replay(const Drawn& drawn, const PanelCanvases& panels);
    // Every panel, or only one with the others drawing nowhere.
    PanelCanvases canvases();
    PanelCanvases canvasesOf(int panel);
    void keep(const Drawn& drawn);

    std::array<Raster, Panels> rasters_;
    std::array<double, Panels> designWidth_ {};
    std::array<double, Panels> designHeight_ {};
    Positions markersAt_;
    std::vector<Drawn> drawn_;
    // What drawn_ holds, counted in points and lines a panel draws.
    std::size_t kept_ = 0;
    // More was drawn since the last graph paper than is kept.
    bool overflowed_ = false;
};
