#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

class Scene;

// One panel of the lesson's scene in the window: its raster's pixels at the
// screen's resolution inside a sunken border, and its marker's red disc over
// them, never in them. The scene draws; the panel shows what it drew when
// told (showChanges), and gives the scene its size in device pixels whenever
// the size or the screen's scale changes, so that the drawing is made again
// sharp rather than stretched.
class PlotPanel : public QFrame {
    Q_OBJECT

public:
    // panel is the scene's number for it: 0 ... 5 for Picture1 ... Picture6.
    PlotPanel(Scene& scene, int panel, QWidget* parent = nullptr);

    // The scene it shows, and which of its panels.
    Scene& scene() const { return scene_; }
    int panel() const { return panel_; }

    // Repaints what the scene changed in this panel since the last call:
    // the raster's changed part and the marker's old and new place.
    void showChanges();

    // A user point of the panel in the widget's coordinates, at a pixel centre.
    QPointF toWidget(double x, double y) const;
    // The user point under a point of the widget, such as the pointer.
    QPointF fromWidget(QPointF at) const;
    // Where the marker's disc is painted, in the widget's coordinates.
    QRectF markerRect() const;

    // Vertical lines across the interior at the user abscissas xs, in ink,
    // as wide as a trace: painted over the drawing, never into the raster,
    // so what the scene holds and saves stays as it was. None at first.
    void setCursors(const QList<double>& xs, const QColor& ink);
    // Where the line at abscissa x is painted, in the widget's coordinates;
    // empty when x is off the panel.
    QRectF cursorRect(double x) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class PanelLabel;
    // The interior and the screen's scale are looked up when they may have
    // changed; a change resizes the scene's panel, which draws it again.
    void refreshGeometry() const;
    QPointF toDevice(double x, double y) const;
    void repaintArea(const QRectF& widgetRect);
    // The raster as the window stores pixels, brought up to date in area
    // (device pixels) and around it.
    const QImage& shownPixels(const QRect& area);
    void placeLabels();

    Scene& scene_;
    int panel_;
    mutable QRect interior_;
    mutable double dpr_ = 0;
    // Where the disc was last asked to be repainted.
    QRectF shownDisc_;
    QList<double> cursors_;
    QColor cursorInk_;
    QImage shown_;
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
    // Places it where the scene puts a "1 s" label: just under the time
    // axis, left of the one-second line.
    void placeAtSecondLine();
    // Places the upper-left corner in twips from the interior's corner.
    void placeInTwips(int leftTwips, int topTwips);
    void setCaption(const QString& text);

    // Places it again at a new resolution, where its pixel may round
    // differently.
    void placeAgain();

protected:
    bool event(QEvent* event) override;

private:
    // Moves the upper-left corner to a device pixel of the panel's interior.
    void moveToDevice(double x, double y);

    PlotPanel& panel_;
    int designWidth_;
    // The user point moveTo placed it at, or the "1 s" place.
    std::optional<QPointF> placedAt_;
    bool atSecondLine_ = false;
};
