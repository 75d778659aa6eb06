#pragma once

#include "sim/mapping.h"

#include <array>
#include <cstdint>
#include <cstdlib>

struct StepTaken;
struct WaveParameters;

// A colour of the panels' pictures, red, green and blue from 0 to 255.
struct Ink {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

namespace Inks {
inline constexpr Ink Yellow {255, 255, 0};       // panel backgrounds
inline constexpr Ink Magenta {255, 0, 255};      // phasor traces
inline constexpr Ink Black {0, 0, 0};            // axes and ticks
inline constexpr Ink LightGrey {200, 200, 200};  // half-second grid
inline constexpr Ink Blue {0, 64, 255};          // the envelope of the sum
} // namespace Inks

// What a panel's persistent raster is asked to draw, in the panel's user
// coordinates. The window's panels and the page's rasters both draw through
// it, so each of the pictures below is said once for both.
class PanelCanvas {
public:
    // Fills the whole raster, erasing everything drawn on it.
    virtual void clear(Ink ink) = 0;
    virtual void point(float x, float y, Ink ink) = 0;
    // In the panel's foreground colour.
    virtual void point(float x, float y) = 0;
    virtual void line(float xa, float ya, float xb, float yb, Ink ink) = 0;
    // The unfilled outline; one of zero width is a single line.
    void box(float xa, float ya, float xb, float yb, Ink ink);

protected:
    ~PanelCanvas() = default;
};

// Picture1 ... Picture6, in the order of their names: the phasors of wave 1
// and 2, wave 1 and 2 against time, the sum's phasor and the sum against time.
using PanelCanvases = std::array<PanelCanvas*, 6>;

// The empty graph paper: every panel cleared yellow, the phasor panels'
// axes, and in the time panels the axis, the half-second grid and its ticks.
void drawPaper(const PanelCanvases& panels);

// The envelope of the sum, +|Z(t)| and -|Z(t)|, across the sum's time panel
// in thin blue lines, sampled at every step of a run.
void drawEnvelopeLines(PanelCanvas& sumAgainstTime, const WaveParameters& p);

// One step's points: magenta in the phasor panels, the foreground colour in
// the time panels.
void drawStepPoints(const PanelCanvases& panels, const StepTaken& step);

// Calls setDot(x, y) for every pixel of a line between the two end pixels
// of a segment, both included, as every raster of the program sets them.
template <typename SetDot>
void traceSegment(const Mapping::Segment& segment, SetDot&& setDot)
{
    int x = segment.a.x;
    int y = segment.a.y;
    const int xEnd = segment.b.x;
    const int yEnd = segment.b.y;
    const int dx = std::abs(xEnd - x);
    const int dy = -std::abs(yEnd - y);
    const int stepX = x < xEnd ? 1 : -1;
    const int stepY = y < yEnd ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        setDot(x, y);
        if (x == xEnd && y == yEnd)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}
