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

// Where the panel's marker is painted when centred on (x, y), in the widget's
// coordinates: MarkerTwips across, whatever the panel's units.
inline QRectF markerRectCentredOn(const PlotPanel& panel, double x, double y)
{
    const Mapping& m = panel.scene().raster(panel.panel()).mapping();
    const QRect interior = panel.contentsRect();
    const double w = MarkerTwips.width * (std::abs(m.x2 - m.x1) / (interior.width() * TwipsPerPixel));
    const double h = MarkerTwips.height * (std::abs(m.y2 - m.y1) / (interior.height() * TwipsPerPixel));
    const QPointF corner = panel.toWidget(static_cast<float>(x - w / 2), static_cast<float>(y + h / 2));
    return {corner, QSizeF(MarkerTwips.width / TwipsPerPixel, MarkerTwips.height / TwipsPerPixel)};
}
