#include "display/plotpanel.h"

#include "display/colours.h"
#include "lesson/layout.h"
#include "sim/mapping.h"
#include "sim/step.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

double Marker::width() const
{
    return MarkerTwips.width * panel_.userUnitsPerTwipX();
}

double Marker::height() const
{
    return MarkerTwips.height * panel_.userUnitsPerTwipY();
}

void Marker::move(float left, float top)
{
    const QRectF before = widgetRect();
    left_ = left;
    top_ = top;
    if (visible_) {
        panel_.markerAreaChanged(before);
        panel_.markerAreaChanged(widgetRect());
    }
}

void Marker::show()
{
    visible_ = true;
    panel_.markerAreaChanged(widgetRect());
}

void Marker::centreOn(double x, double y)
{
    move(static_cast<float>(x - width() / 2), static_cast<float>(y + height() / 2));
}

QRectF Marker::widgetRect() const
{
    return {panel_.toWidget(left_, top_), QSizeF(MarkerTwips.width / TwipsPerPixel, MarkerTwips.height / TwipsPerPixel)};
}

PlotPanel::PlotPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // The panel paints every pixel it owns: border, raster and markers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    refreshGeometry();
}

void PlotPanel::setCoordinates(const UserCoordinates& c)
{
    setCoordinates(c.x1, c.y1, c.x2, c.y2);
}

void PlotPanel::setCoordinates(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    hasCoordinates_ = true;
    // A hidden panel is told of a new size only when it is shown; drawing
    // may come before that.
    refreshGeometry();
}

void PlotPanel::setBackgroundColour(const QColor& c)
{
    background_ = c;
    blank_ = true;
    drawn_.clear();
    // Room for a run's points and an envelope's lines, so that remembering
    // a step never allocates.
    drawn_.reserve(2 * StepsPerRun + 64);
    forgotten_ = false;
    refreshGeometry();
    raster_.fill(c);
    update();
}

void PlotPanel::plotPoint(float x, float y)
{
    plotPoint(x, y, foreground_);
}

void PlotPanel::plotPoint(float x, float y, const QColor& c)
{
    remember({x, y, 0, 0, c.rgb(), false});
    const QRect changed = paintPoint(x, y, c.rgb());
    if (!changed.isEmpty())
        updateDeviceRect(changed);
}

QRect PlotPanel::paintPoint(float x, float y, QRgb colour)
{
    const auto pixel = mapping().pixelOf(x, y);
    if (!pixel)
        return {};
    setDot(pixel->x, pixel->y, colour);
    return {pixel->x, pixel->y, penWidth(), penWidth()};
}

void PlotPanel::drawLine(float xa, float ya, float xb, float yb, const QColor& c)
{
    remember({xa, ya, xb, yb, c.rgb(), true});
    const QRect changed = paintLine(xa, ya, xb, yb, c.rgb());
    if (!changed.isEmpty())
        updateDeviceRect(changed);
}

QRect PlotPanel::paintLine(float xa, float ya, float xb, float yb, QRgb colour)
{
    const auto segment = mapping().clipSegment(xa, ya, xb, yb);
    if (!segment)
        return {};

    const QRect changed = QRect(QPoint(segment->a.x, segment->a.y), QPoint(segment->b.x, segment->b.y))
                              .normalized()
                              .adjusted(0, 0, penWidth(), penWidth());
    traceSegment(*segment, [&](int x, int y) { setDot(x, y, colour); });
    return changed;
}

void PlotPanel::remember(const Drawn& drawn)
{
    if (forgotten_)
        return;
    if (drawn_.size() >= MostRemembered) {
        forgotten_ = true;
        drawn_ = {};
        return;
    }
    drawn_.push_back(drawn);
}

void PlotPanel::drawAgain()
{
    for (const Drawn& d : drawn_) {
        if (d.line)
            paintLine(d.xa, d.ya, d.xb, d.yb, d.colour);
        else
            paintPoint(d.xa, d.ya, d.colour);
    }
}

void PlotPanel::drawBox(float xa, float ya, float xb, float yb, const QColor& c)
{
    drawLine(xa, ya, xb, ya, c);
    drawLine(xb, ya, xb, yb, c);
    drawLine(xb, yb, xa, yb, c);
    drawLine(xa, yb, xa, ya, c);
}

void PlotPanel::clear(Ink ink)
{
    setBackgroundColour(colourOf(ink));
}

void PlotPanel::point(float x, float y, Ink ink)
{
    plotPoint(x, y, colourOf(ink));
}

void PlotPanel::point(float x, float y)
{
    plotPoint(x, y);
}

void PlotPanel::line(float xa, float ya, float xb, float yb, Ink ink)
{
    drawLine(xa, ya, xb, yb, colourOf(ink));
}

double PlotPanel::userUnitsPerTwipX() const
{
    const double interiorTwips = interior_.width() * TwipsPerPixel;
    return hasCoordinates_ ? std::abs(x2_ - x1_) / interiorTwips : 1.0;
}

double PlotPanel::userUnitsPerTwipY() const
{
    const double interiorTwips = interior_.height() * TwipsPerPixel;
    return hasCoordinates_ ? std::abs(y2_ - y1_) / interiorTwips : 1.0;
}

Mapping PlotPanel::mapping() const
{
    Mapping m;
    if (hasCoordinates_) {
        m.x1 = x1_;
        m.y1 = y1_;
        m.x2 = x2_;
        m.y2 = y2_;
    } else {
        // Until a coordinate system is set, the panel measures in twips.
        m.x2 = interior_.width() * TwipsPerPixel;
        m.y2 = interior_.height() * TwipsPerPixel;
    }
    m.columns = qRound(interior_.width() * dpr_);
    m.rows = qRound(interior_.height() * dpr_);
    return m;
}

QPointF PlotPanel::toDevice(double x, double y) const
{
    const DevicePoint d = mapping().toDevice(x, y);
    return {d.x, d.y};
}

QPointF PlotPanel::toWidget(double x, double y) const
{
    return QPointF(interior_.topLeft()) + (toDevice(x, y) + QPointF(0.5, 0.5)) / dpr_;
}

QPoint PlotPanel::rasterPixel(double x, double y) const
{
    const QPointF d = toDevice(x, y);
    return {nearestPixel(d.x()), nearestPixel(d.y())};
}

QPoint PlotPanel::grabbedPixel(double x, double y) const
{
    return QPoint(qRound(interior_.left() * dpr_), qRound(interior_.top() * dpr_)) + rasterPixel(x, y);
}

QPointF PlotPanel::fromDevice(QPointF device) const
{
    // toDevice is linear, so two points give its inverse.
    const QPointF origin = toDevice(0, 0);
    const QPointF unit = toDevice(1, 1) - origin;
    return {(device.x() - origin.x()) / unit.x(), (device.y() - origin.y()) / unit.y()};
}

QPointF PlotPanel::fromRaster(QPoint pixel) const
{
    return fromDevice(pixel);
}

QPointF PlotPanel::fromWidget(QPointF at) const
{
    // The inverse of toWidget: device pixels counted from the first pixel's centre.
    return fromDevice((at - QPointF(interior_.topLeft())) * dpr_ - QPointF(0.5, 0.5));
}

void PlotPanel::markerAreaChanged(const QRectF& widgetRect)
{
    if (!std::isfinite(widgetRect.left()) || !std::isfinite(widgetRect.top()))
        return;
    // Intersect in floating point first: a marker at 1e30 is simply off the panel.
    const QRectF visible = widgetRect.adjusted(-1, -1, 1, 1) & QRectF(interior_);
    if (!visible.isEmpty())
        repaintLater(visible.toAlignedRect());
}

void PlotPanel::holdRepaints(bool hold)
{
    if (holding_ == hold)
        return;
    holding_ = hold;
    if (!hold)
        releaseRepaints();
}

void PlotPanel::releaseRepaints()
{
    if (held_.isEmpty())
        return;
    update(held_);
    held_ = QRect();
}

void PlotPanel::repaintLater(const QRect& area)
{
    if (holding_)
        held_ |= area;
    else
        update(area);
}

void PlotPanel::paintEvent(QPaintEvent* event)
{
    refreshGeometry();
    QPainter painter(this);
    drawFrame(&painter);

    const QRect interior = interior_;
    const QRect target = interior & event->rect();
    if (target.isEmpty())
        return;
    painter.setClipRect(target);
    const double dpr = raster_.devicePixelRatio();
    const QRectF source(QPointF(target.topLeft() - interior.topLeft()) * dpr, QSizeF(target.size()) * dpr);
    painter.drawImage(QRectF(target), raster_, source);

    const QRectF disc = marker_.widgetRect();
    if (marker_.isVisible() && std::isfinite(disc.left()) && std::isfinite(disc.top())
        && disc.intersects(QRectF(target))) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::red);
        painter.drawEllipse(disc);
    }
}

void PlotPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    refreshGeometry();
}

bool PlotPanel::event(QEvent* event)
{
    const bool handled = QFrame::event(event);
    if (event->type() == QEvent::ContentsRectChange || event->type() == QEvent::ScreenChangeInternal)
        refreshGeometry();
    return handled;
}

void PlotPanel::refreshGeometry()
{
    interior_ = contentsRect();
    dpr_ = devicePixelRatioF();
    ensureRaster();
}

void PlotPanel::ensureRaster()
{
    const double dpr = dpr_;
    const QSize size(qRound(interior_.width() * dpr), qRound(interior_.height() * dpr));
    if (raster_.size() == size && raster_.devicePixelRatio() == dpr)
        return;
    QImage fresh;
    // A raster with nothing drawn on it is simply made anew: the panels
    // get their size at start, after they were cleared. One with drawing
    // gets it drawn again at its new resolution, sharp, or scaled where
    // the panel no longer remembers all of it.
    const bool scale = !raster_.isNull() && !size.isEmpty() && !blank_ && forgotten_;
    if (scale) {
        fresh = raster_.scaled(size).convertToFormat(QImage::Format_RGB32);
    } else {
        fresh = QImage(size, QImage::Format_RGB32);
        fresh.fill(background_);
    }
    fresh.setDevicePixelRatio(dpr);
    raster_ = fresh;
    if (!scale && !size.isEmpty())
        drawAgain();
}

int PlotPanel::penWidth() const
{
    // One pixel of the design is one device pixel per unit of scale, so
    // traces keep their weight on a 2x screen and stay sharp.
    return std::max(1, qRound(raster_.devicePixelRatio()));
}

void PlotPanel::setDot(int px, int py, QRgb colour)
{
    const int w = penWidth();
    for (int y = py; y < py + w && y < raster_.height(); ++y) {
        if (y < 0)
            continue;
        blank_ = false;
        auto* line = reinterpret_cast<QRgb*>(raster_.scanLine(y));
        for (int x = std::max(px, 0); x < px + w && x < raster_.width(); ++x)
            line[x] = colour;
    }
}

void PlotPanel::updateDeviceRect(const QRect& deviceRect)
{
    const double dpr = raster_.devicePixelRatio();
    const QRectF logical(deviceRect.x() / dpr, deviceRect.y() / dpr, deviceRect.width() / dpr, deviceRect.height() / dpr);
    repaintLater(logical.toAlignedRect().translated(interior_.topLeft()).adjusted(-1, -1, 1, 1));
}

PanelLabel::PanelLabel(PlotPanel& panel, int widthTwips, int heightTwips, const QColor& background)
    : QLabel(&panel), panel_(panel), designWidth_(twipsToPixels(widthTwips))
{
    setBackground(*this, background);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resize(designWidth_, twipsToPixels(heightTwips));
}

void PanelLabel::moveTo(float left, float top)
{
    placedAt_ = QPointF(left, top);
    const QPointF d = panel_.toDevice(left, top);
    if (!std::isfinite(d.x()) || !std::isfinite(d.y()))
        return;
    const double dpr = panel_.devicePixelRatioF();
    const QPointF at = QPointF(panel_.contentsRect().topLeft()) + QPointF(std::round(d.x()), std::round(d.y())) / dpr;
    // Bounded before it becomes an int; far outside is as hidden as just outside.
    const double limit = 100000;
    QLabel::move(qRound(std::clamp(at.x(), -limit, limit)), qRound(std::clamp(at.y(), -limit, limit)));
}

bool PanelLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ScreenChangeInternal && placedAt_)
        moveTo(static_cast<float>(placedAt_->x()), static_cast<float>(placedAt_->y()));
    return handled;
}

void PanelLabel::placeInTwips(int leftTwips, int topTwips)
{
    placedAt_.reset();
    QLabel::move(panel_.contentsRect().topLeft() + QPoint(twipsToPixels(leftTwips), twipsToPixels(topTwips)));
}

void PanelLabel::setCaption(const QString& text)
{
    setText(text);
    resize(std::max(designWidth_, sizeHint().width()), height());
}
