#pragma once

// Reading a panel's pixels as the tests do: from the lesson's raster the
// panel shows, or where a point falls in a grabbed image of the panel.
#include "display/plotpanel.h"
#include "lesson/layout.h"
#include "lesson/scene.h"
#include "sim/mapping.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include <cmath>

// A copy of the raster panel shows, one pixel per device pixel.
inline QImage rasterOf(const PlotPanel& panel)
{
    const Raster& raster = panel.scene().raster(panel.panel());
    const QImage shown(reinterpret_cast<const uchar*>(raster.pixels().data()), raster.columns(), raster.rows(),
                       qsizetype(raster.columns()) * qsizetype(sizeof(Raster::Colour)), QImage::Format_RGBX8888);
    return shown.convertToFormat(QImage::Format_RGB32);
}

// The raster pixel a point plotted at (x, y) sets.
inline QPoint rasterPixel(const PlotPanel& panel, double x, double y)
{
    const DevicePoint d = panel.scene().raster(panel.panel()).mapping().toDevice(x, y);
    return {nearestPixel(d.x), nearestPixel(d.y)};
}

// The same pixel in a grabbed image of the whole panel.
inline QPoint grabbedPixel(const PlotPanel& panel, double x, double y)
{
    const double dpr = panel.devicePixelRatioF();
    const QRect interior = panel.contentsRect();
    return QPoint(qRound(interior.left() * dpr), qRound(interior.top() * dpr)) + rasterPixel(panel, x, y);
}

// The user point at the centre of a raster pixel.
inline QPointF fromRaster(const PlotPanel& panel, QPoint pixel)
{
    const PlanePoint p = panel.scene().userPoint(panel.panel(), pixel.x(), pixel.y());
    return {p.x, p.y};
}

// Where the panel's marker is seen when it stands on (x, y), in the widget's
// coordinates: a disc MarkerTwips across, centred there.
inline QRectF markerRectCentredOn(const PlotPanel& panel, double x, double y)
{
    const QSizeF size(MarkerTwips.width / TwipsPerPixel, MarkerTwips.height / TwipsPerPixel);
    return {panel.toWidget(x, y) - QPointF(size.width() / 2, size.height() / 2), size};
}

// Whether two places of a marker are the same as a user sees them. The
// window places a disc by its corner, in the panel's units at the panel's
// designed size, which can differ from its size on the screen by a pixel:
// a few hundredths of a pixel apart.
inline bool samePlace(const QRectF& a, const QRectF& b)
{
    constexpr double Within = 0.05;
    return std::abs(a.left() - b.left()) < Within && std::abs(a.top() - b.top()) < Within &&
           std::abs(a.width() - b.width()) < Within && std::abs(a.height() - b.height()) < Within;
}
