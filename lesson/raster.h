#pragma once

#include "sim/drawing.h"
#include "sim/mapping.h"

#include <cstdint>
#include <optional>
#include <vector>

// A panel's persistent raster in device pixels, drawn the way the window's
// panels draw: every point and line through the core's mapping, a one-pixel
// pen that covers a block of device pixels per unit of the device's scale,
// and lines between their end pixels, both included. The page copies the
// changed part into its canvas.
class Raster : public PanelCanvas {
public:
    // Colours as the page's canvases store them: red in the lowest byte.
    using Colour = std::uint32_t;
    static constexpr Colour rgb(int r, int g, int b) { return 0xff000000u | (Colour(b) << 16) | (Colour(g) << 8) | Colour(r); }

    // The interior is columns x rows device pixels, every one of them
    // background; pen is the side of the block a point sets.
    void resize(const UserCoordinates& coordinates, int columns, int rows, int pen, Colour background = 0);
    // The same, keeping what it shows scaled to the new size, pixel by
    // nearest pixel, for a picture that cannot be drawn again.
    void resizeScaled(const UserCoordinates& coordinates, int columns, int rows, int pen);

    void fill(Colour colour);
    void plotPoint(float x, float y, Colour colour);
    void drawLine(float xa, float ya, float xb, float yb, Colour colour);

    // The same, for the pictures the core describes; the foreground is black.
    void clear(Ink ink) override { fill(colourOf(ink)); }
    void point(float x, float y, Ink ink) override { plotPoint(x, y, colourOf(ink)); }
    void point(float x, float y) override { plotPoint(x, y, colourOf(Inks::Black)); }
    void line(float xa, float ya, float xb, float yb, Ink ink) override { drawLine(xa, ya, xb, yb, colourOf(ink)); }
    static constexpr Colour colourOf(Ink ink) { return rgb(ink.red, ink.green, ink.blue); }

    const Mapping& mapping() const { return mapping_; }
    int columns() const { return mapping_.columns; }
    int rows() const { return mapping_.rows; }
    int pen() const { return pen_; }
    // The first column of an upright line at x, such as Measure's cursor, as
    // wide as a trace and kept whole inside the raster at its right edge;
    // nothing where x is off the raster (1e30 and NaN are).
    std::optional<int> lineColumn(double x) const;
    // Row after row, columns() pixels each.
    std::vector<Colour>& pixels()
    {
        // Whatever is written through it, the raster no longer knows.
        allOf_.reset();
        return pixels_;
    }
    const std::vector<Colour>& pixels() const { return pixels_; }

    // The part changed since the last call, in device pixels; empty when
    // nothing changed.
    struct Area {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    Area takeChanged();

private:
    void setDot(int px, int py, Colour colour);
    // The pixels from left to right and top to bottom, both excluded, as
    // far as they lie on the raster.
    void fillBlock(int left, int top, int right, int bottom, Colour colour);
    void changed(int left, int top, int right, int bottom);

    Mapping mapping_;
    int pen_ = 1;
    std::vector<Colour> pixels_;
    // The colour of every pixel, while the raster is filled with one, so that
    // the same fill again (a new size is made yellow, then the graph paper
    // clears it yellow) costs nothing.
    std::optional<Colour> allOf_;
    // Bounds of the changed part, right and bottom excluded.
    int changedLeft_ = 0;
    int changedTop_ = 0;
    int changedRight_ = 0;
    int changedBottom_ = 0;
};
