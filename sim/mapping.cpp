#include "sim/mapping.h"

#include <algorithm>
#include <cmath>

int nearestPixel(double p)
{
    return static_cast<int>(std::floor(p + 0.5));
}

DevicePoint Mapping::toDevice(double x, double y) const
{
    const double lastColumn = std::max(0, columns - 1);
    const double lastRow = std::max(0, rows - 1);
    return {(x - x1) / (x2 - x1) * lastColumn, (y - y1) / (y2 - y1) * lastRow};
}

std::optional<Pixel> Mapping::pixelOf(double x, double y) const
{
    const DevicePoint d = toDevice(x, y);
    // Written so that NaN fails every comparison and is dropped.
    if (!(d.x >= -0.5 && d.x < columns - 0.5 && d.y >= -0.5 && d.y < rows - 0.5))
        return std::nullopt;
    return Pixel {nearestPixel(d.x), nearestPixel(d.y)};
}

std::optional<Mapping::Segment> Mapping::clipSegment(double xa, double ya, double xb, double yb) const
{
    const DevicePoint a = toDevice(xa, ya);
    const DevicePoint b = toDevice(xb, yb);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(a.x) || !std::isfinite(a.y))
        return std::nullopt;

    // Liang-Barsky against edges just inside the far sides, so that rounding
    // stays on the raster. Edges: 0 left, 1 right, 2 top, 3 bottom.
    const double margin = 1e-6;
    const double edges[4] = {-0.5, columns - 0.5 - margin, -0.5, rows - 0.5 - margin};
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - edges[0], edges[1] - a.x, a.y - edges[2], edges[3] - a.y};
    double enter = 0;
    double leave = 1;
    int enterEdge = -1;
    int leaveEdge = -1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > leave)
                return std::nullopt;
            if (r > enter) {
                enter = r;
                enterEdge = i;
            }
        } else {
            if (r < enter)
                return std::nullopt;
            if (r < leave) {
                leave = r;
                leaveEdge = i;
            }
        }
    }
    DevicePoint from {a.x + enter * dx, a.y + enter * dy};
    DevicePoint to {a.x + leave * dx, a.y + leave * dy};
    // A point cut at an edge lies exactly on it: with far-away end points,
    // a + t * d alone would lose that to rounding.
    auto snap = [&](DevicePoint& point, int edge) {
        if (edge == 0 || edge == 1)
            point.x = edges[edge];
        else if (edge >= 2)
            point.y = edges[edge];
    };
    snap(from, enterEdge);
    snap(to, leaveEdge);
    // Rounding of a + t * d on the uncut axis may still stray by a hair.
    auto pixel = [&](const DevicePoint& point) {
        return Pixel {std::clamp(nearestPixel(point.x), 0, columns - 1), std::clamp(nearestPixel(point.y), 0, rows - 1)};
    };
    return Segment {pixel(from), pixel(to)};
}
