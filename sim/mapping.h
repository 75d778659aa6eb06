#pragma once

#include "sim/waves.h"

#include <optional>

// Layout sizes are designed in twips; at 96 dots per inch a pixel is 15 of
// them, and the toolkit's own high-DPI scaling takes it from there.
inline constexpr double TwipsPerPixel = 15;
// Halves are rounded away from zero.
constexpr int twipsToPixels(double twips)
{
    const double pixels = twips / TwipsPerPixel;
    return pixels >= 0 ? int(pixels + 0.5) : int(pixels - 0.5);
}

// From a panel's user coordinates to the pixels of its raster, in plain
// floating point. Everything is clipped here, before it becomes an integer,
// so a coordinate of 1e30, an infinity or a NaN is simply off the panel.
struct DevicePoint {
    double x = 0;
    double y = 0;
};

struct Pixel {
    int x = 0;
    int y = 0;
};

// A panel's user coordinate system: the interior's upper-left corner is
// (x1, y1), its lower-right (x2, y2).
struct UserCoordinates {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
};

// The phasor panels are centred on the origin; the time panels span the
// first five seconds, with the zero line half-way down.
inline constexpr double TimePanelSeconds = 5;
inline constexpr UserCoordinates PhasorCoordinates {-10, 10, 10, -10};
inline constexpr UserCoordinates TimeCoordinates {0, 10, TimePanelSeconds * XPerSecond, -10};

struct Mapping {
    // The interior's upper-left corner is (x1, y1), its lower-right (x2, y2).
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    // The raster's size in device pixels.
    int columns = 1;
    int rows = 1;

    static Mapping of(const UserCoordinates& c, int columns, int rows) { return {c.x1, c.y1, c.x2, c.y2, columns, rows}; }

    // x1 falls on the first column and x2 on the last, likewise for y.
    DevicePoint toDevice(double x, double y) const;
    // The pixel a point falls on, or nothing when it is outside the raster.
    std::optional<Pixel> pixelOf(double x, double y) const;
    // The end pixels of the part of the segment a-b inside the raster, or
    // nothing when no part of it is.
    struct Segment {
        Pixel a;
        Pixel b;
    };
    std::optional<Segment> clipSegment(double xa, double ya, double xb, double yb) const;
};

// The pixel a continuous device position falls on: pixel k covers
// [k - 0.5, k + 0.5).
int nearestPixel(double p);
