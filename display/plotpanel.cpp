#include "display/plotpanel.h"

#include "display/colours.h"
#include "lesson/layout.h"
#include "lesson/scene.h"
#include "sim/mapping.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

PlotPanel::PlotPanel(Scene& scene, int panel, QWidget* parent)
    : QFrame(parent), scene_(scene), panel_(std::clamp(panel, 0, Scene::Panels - 1))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // The panel paints every pixel it owns: border, raster and marker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // The scene's panel is sized when its size is first wanted, once the
    // panel has been placed, rather than at the default size a new widget
    // has and again at each change of frame above: each size is drawn whole.
}

void PlotPanel::refreshGeometry() const
{
    // Asking Qt costs little once a frame, and a hidden panel is told of its
    // new size only when it is shown.
    const QRect interior = contentsRect();
    const double dpr = devicePixelRatioF();
    if (interior == interior_ && dpr == dpr_)
        return;
    interior_ = interior;
    dpr_ = dpr;
    // One pixel of the design is one device pixel per unit of scale, so
    // traces keep their weight on a 2x screen and stay sharp.
    scene_.resize(panel_, qRound(interior.width() * dpr), qRound(interior.height() * dpr), std::max(1, qRound(dpr)),
                  interior.width(), interior.height());
    // All of it is shown anew.
    scene_.raster(panel_).takeChanged();
    auto* self = const_cast<PlotPanel*>(this);
    self->update();
    self->shownDisc_ = markerRect();
    self->placeLabels();
}

void PlotPanel::placeLabels()
{
    for (PanelLabel* label : findChildren<PanelLabel*>(Qt::FindDirectChildrenOnly))
        label->placeAgain();
}

QPointF PlotPanel::toDevice(double x, double y) const
{
    refreshGeometry();
    const DevicePoint d = scene_.raster(panel_).mapping().toDevice(x, y);
    return {d.x, d.y};
}

QPointF PlotPanel::toWidget(double x, double y) const
{
    const QPointF device = toDevice(x, y);
    return QPointF(interior_.topLeft()) + (device + QPointF(0.5, 0.5)) / dpr_;
}

QPointF PlotPanel::fromWidget(QPointF at) const
{
    refreshGeometry();
    // Device pixels counted from the first pixel's centre.
    const QPointF device = (at - QPointF(interior_.topLeft())) * dpr_ - QPointF(0.5, 0.5);
    const PlanePoint p = scene_.userPoint(panel_, device.x(), device.y());
    return {p.x, p.y};
}

QRectF PlotPanel::markerRect() const
{
    refreshGeometry();
    const Scene::Marker disc = scene_.marker(panel_);
    return {QPointF(interior_.topLeft()) + QPointF(disc.left, disc.top) / dpr_,
            QSizeF(MarkerTwips.width / TwipsPerPixel, MarkerTwips.height / TwipsPerPixel)};
}

QRectF PlotPanel::cursorRect(double x) const
{
    refreshGeometry();
    const Raster& raster = scene_.raster(panel_);
    const std::optional<int> first = raster.lineColumn(x);
    if (!first)
        return {};
    return {QPointF(interior_.topLeft()) + QPointF(*first, 0) / dpr_, QSizeF(raster.pen() / dpr_, interior_.height())};
}

void PlotPanel::setCursors(const QList<double>& xs, const QColor& ink)
{
    if (xs == cursors_ && ink == cursorInk_)
        return;
    for (const double x : cursors_)
        repaintArea(cursorRect(x));
    cursors_ = xs;
    cursorInk_ = ink;
    for (const double x : cursors_)
        repaintArea(cursorRect(x));
}

void PlotPanel::showChanges()
{
    refreshGeometry();
    const Raster::Area changed = scene_.raster(panel_).takeChanged();
    if (changed.width > 0 && changed.height > 0) {
        const QRectF logical(changed.left / dpr_, changed.top / dpr_, changed.width / dpr_, changed.height / dpr_);
        update(logical.toAlignedRect().translated(interior_.topLeft()).adjusted(-1, -1, 1, 1));
    }
    const QRectF disc = markerRect();
    if (disc != shownDisc_) {
        repaintArea(shownDisc_);
        repaintArea(disc);
        shownDisc_ = disc;
    }
}

void PlotPanel::repaintArea(const QRectF& widgetRect)
{
    if (!std::isfinite(widgetRect.left()) || !std::isfinite(widgetRect.top()))
        return;
    // Intersect in floating point first: a marker at 1e30 is simply off the panel.
    const QRectF visible = widgetRect.adjusted(-1, -1, 1, 1) & QRectF(interior_);
    if (!visible.isEmpty())
        update(visible.toAlignedRect());
}

const QImage& PlotPanel::shownPixels(const QRect& area)
{
    // The raster has red in the lowest byte, as the page's canvases want it;
    // the window's backing store has blue there (RGB32). Qt would convert
    // every pixel painted through its generic path; swapped here, they are
    // copied as they are. Both are opaque.
    const Raster& raster = scene_.raster(panel_);
    if (shown_.width() != raster.columns() || shown_.height() != raster.rows())
        shown_ = QImage(raster.columns(), raster.rows(), QImage::Format_RGB32);
    shown_.setDevicePixelRatio(dpr_);
    const QRect swapped = area.adjusted(-1, -1, 1, 1) & shown_.rect();
    const Raster::Colour* pixels = raster.pixels().data();
    for (int y = swapped.top(); y <= swapped.bottom(); ++y) {
        const Raster::Colour* from = pixels + qsizetype(y) * raster.columns();
        auto* to = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        for (int x = swapped.left(); x <= swapped.right(); ++x) {
            const Raster::Colour colour = from[x];
            to[x] = 0xff000000u | (colour & 0xff00u) | ((colour & 0xffu) << 16) | ((colour >> 16) & 0xffu);
        }
    }
    return shown_;
}

void PlotPanel::paintEvent(QPaintEvent* event)
{
    refreshGeometry();
    QPainter painter(this);
    drawFrame(&painter);

    const QRect target = interior_ & event->rect();
    if (target.isEmpty())
        return;
    painter.setClipRect(target);
    const QRectF source(QPointF(target.topLeft() - interior_.topLeft()) * dpr_, QSizeF(target.size()) * dpr_);
    painter.drawImage(QRectF(target), shownPixels(source.toAlignedRect()), source);

    for (const double x : cursors_) {
        const QRectF line = cursorRect(x);
        if (!line.isEmpty())
            painter.fillRect(line, cursorInk_);
    }

    const QRectF disc = markerRect();
    if (std::isfinite(disc.left()) && std::isfinite(disc.top()) && disc.intersects(QRectF(target))) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Colours::Red);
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
    // Before its size was first wanted, there is nothing to draw again.
    if ((event->type() == QEvent::ContentsRectChange || event->type() == QEvent::ScreenChangeInternal) && dpr_ != 0)
        refreshGeometry();
    return handled;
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
    atSecondLine_ = false;
    const QPointF d = panel_.toDevice(left, top);
    moveToDevice(std::round(d.x()), std::round(d.y()));
}

void PanelLabel::placeAtSecondLine()
{
    placedAt_.reset();
    atSecondLine_ = true;
    panel_.refreshGeometry();
    const DevicePoint d = panel_.scene().secondLabel(panel_.panel());
    moveToDevice(d.x, d.y);
}

void PanelLabel::moveToDevice(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const QPointF at = QPointF(panel_.interior_.topLeft()) + QPointF(x, y) / panel_.dpr_;
    // Bounded before it becomes an int; far outside is as hidden as just outside.
    const double limit = 100000;
    QLabel::move(qRound(std::clamp(at.x(), -limit, limit)), qRound(std::clamp(at.y(), -limit, limit)));
}

void PanelLabel::placeAgain()
{
    if (atSecondLine_)
        placeAtSecondLine();
    else if (placedAt_)
        moveTo(static_cast<float>(placedAt_->x()), static_cast<float>(placedAt_->y()));
}

bool PanelLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::ScreenChangeInternal)
        placeAgain();
    return handled;
}

void PanelLabel::placeInTwips(int leftTwips, int topTwips)
{
    placedAt_.reset();
    atSecondLine_ = false;
    QLabel::move(panel_.contentsRect().topLeft() + QPoint(twipsToPixels(leftTwips), twipsToPixels(topTwips)));
}

void PanelLabel::setCaption(const QString& text)
{
    setText(text);
    resize(std::max(designWidth_, sizeHint().width()), height());
}
