#pragma once

#include "sim/drawing.h"
#include "sim/mapping.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>

#include <optional>

#include <vector>

class PlotPanel;

// A small red disc that floats over a panel's drawing. The panel paints it
// over the raster, never into it, so moving it never disturbs a trace.
class Marker {
public:
    explicit Marker(PlotPanel& panel) : panel_(panel) {}

    // The designed size (MarkerTwips) in the panel's user units, always positive.
    double width() const;
    double height() const;

    void move(float left, float top);
    void show();
    bool isVisible() const { return visible_; }

    // The one placement rule: the disc's centre on (x, y). With y growing
    // upwards, the upper edge is y + h/2.
    void centreOn(double x, double y);

    // Where the disc is painted, in the panel's widget coordinates.
    QRectF widgetRect() const;

private:
    PlotPanel& panel_;
    float left_ = 0;
    float top_ = 0;
    bool visible_ = false;
};

// A drawing panel with its own user coordinate system and a persistent
// raster: everything drawn stays until the panel is cleared, and repaints
// copy it back. Markers and labels live above the raster.
class PlotPanel : public QFrame, public PanelCanvas {
    Q_OBJECT

public:
    explicit PlotPanel(QWidget* parent = nullptr);

    // The interior's upper-left corner becomes (x1, y1) and its lower-right
    // (x2, y2). Nothing is erased or redrawn.
    void setCoordinates(double x1, double y1, double x2, double y2);
    void setCoordinates(const UserCoordinates& c);

    // Fills the interior with c and forgets everything drawn: the only way
    // a panel is cleared.
    void setBackgroundColour(const QColor& c);

    void plotPoint(float x, float y); // in the foreground colour
    void plotPoint(float x, float y, const QColor& c);
    void drawLine(float xa, float ya, float xb, float yb, const QColor& c);
    void drawBox(float xa, float ya, float xb, float yb, const QColor& c);

    // The same, for the pictures the core describes.
    void clear(Ink ink) override;
    void point(float x, float y, Ink ink) override;
    void point(float x, float y) override;
    void line(float xa, float ya, float xb, float yb, Ink ink) override;

    Marker& marker() { return marker_; }
    const Marker& marker() const { return marker_; }

    // Sizes of the interior in user units per twip, for sizing things
    // designed in twips.
    double userUnitsPerTwipX() const;
    double userUnitsPerTwipY() const;

    // The one mapping from user coordinates to the raster's device pixels.
    Mapping mapping() const;
    QPointF toDevice(double x, double y) const;
    // The same point in the widget's logical coordinates, at a pixel centre.
    QPointF toWidget(double x, double y) const;
    // The raster pixel a point plotted at (x, y) sets, and the same pixel in
    // a grabbed image of the whole panel.
    QPoint rasterPixel(double x, double y) const;
    QPoint grabbedPixel(double x, double y) const;
    // The user point at the centre of a raster pixel.
    QPointF fromRaster(QPoint pixel) const;
    // The user point under a point of the widget, such as the pointer.
    QPointF fromWidget(QPointF at) const;

    const QImage& raster() const { return raster_; }

    // While held, what points, lines and markers change is collected instead
    // of repainted at once, and shown together by releaseRepaints(): a run
    // shows its steps once a display frame rather than once a step.
    // Letting go shows what was held.
    void holdRepaints(bool hold);
    void releaseRepaints();

    // Asks for a repaint of a marker's area; the marker calls it with its
    // old and its new place when it moves.
    void markerAreaChanged(const QRectF& widgetRect);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The user point at a continuous device position.
    QPointF fromDevice(QPointF device) const;
    // The interior and the screen's scale (and with them the raster's size)
    // are looked up when they may have changed, not for every point:
    // asking Qt costs more than the point.
    void refreshGeometry();
    void ensureRaster();
    int penWidth() const;
    // Sets the block of device pixels a one-pixel pen covers at (px, py).
    void setDot(int px, int py, QRgb colour);
    // Into the raster only; each gives the device pixels it changed.
    QRect paintPoint(float x, float y, QRgb colour);
    QRect paintLine(float xa, float ya, float xb, float yb, QRgb colour);
    // What was drawn since the last clearing, kept so that a raster of
    // another resolution (a zoom, another screen) is drawn again sharp
    // rather than scaled.
    struct Drawn {
        float xa, ya, xb, yb;
        QRgb colour;
        bool line;
    };
    void remember(const Drawn& drawn);
    void drawAgain();
    void updateDeviceRect(const QRect& deviceRect);
    void repaintLater(const QRect& area);

    QRect interior_;
    double dpr_ = 1;
    QImage raster_;
    QColor background_ {255, 255, 0};
    // Nothing was drawn since the panel was last cleared.
    bool blank_ = true;
    QColor foreground_ {0, 0, 0};
    bool hasCoordinates_ = false;
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 1;
    double y2_ = 1;
    std::vector<Drawn> drawn_;
    // Past this the panel stops remembering, and a raster of another
    // resolution is scaled from the last one: some twenty runs' points
    // without a RESET, or ten with their envelopes.
    static constexpr std::size_t MostRemembered = 200000;
    bool forgotten_ = false;
    Marker marker_ {*this};
    bool holding_ = false;
    QRect held_; // bounding box of the held changes, in widget coordinates
};

// A one-line label with an opaque background inside a panel. It hides the
// drawing under it, which stays in the raster. It grows to the right when a
// caption does not fit, so a number is never shown cut off.
class PanelLabel : public QLabel {
    Q_OBJECT

public:
    // widthTwips and heightTwips are the designed size.
    PanelLabel(PlotPanel& panel, int widthTwips, int heightTwips, const QColor& background);

    // Places the upper-left corner at a user point of the panel.
    void moveTo(float left, float top);
    // Places the upper-left corner in twips from the interior's corner.
    void placeInTwips(int leftTwips, int topTwips);
    void setCaption(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    PlotPanel& panel_;
    int designWidth_;
    // The user point moveTo placed it at, placed again at a new resolution,
    // where its pixel may round differently.
    std::optional<QPointF> placedAt_;
};
