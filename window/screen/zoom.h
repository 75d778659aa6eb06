#pragma once

#include "sim/zoomfactor.h"

#include <QObject>

#include <functional>

class Commands;
class QWidget;
class QWindow;
class ScreenFit;

// How large the whole window is drawn: fields, buttons, captions, panels,
// markers and fonts, as the program draws on a screen of a higher scale,
// so that the back of a classroom can read it off a projector. The screen
// never shows more than fits; a zoom larger than that is shown at fit, and
// pictures are still made at the zoom chosen.
class Zoom : public QObject {
    Q_OBJECT

public:
    // Shown and chosen through commands, placed on the screen by fit.
    Zoom(QWidget& window, ScreenFit& fit, Commands& commands, QObject* parent);

    // The zoom this start begins with, not remembered.
    void beginWith(const ZoomChoice& choice);
    // A zoom chosen in the window: at once, and remembered.
    void choose(const ZoomChoice& choice);
    void stepUp();
    void stepDown();
    void toDesign();
    void fillScreen(bool on);

    ZoomChoice chosen() const { return chosen_; }
    // The zoom the screen shows now.
    double shown() const { return shown_; }
    // The largest zoom at which the design's window fits its screen.
    double fit() const;

    // Runs work while the window is drawn at the zoom chosen, where the
    // screen shows less: a picture is made at the zoom asked for.
    void atChosenZoom(const std::function<void()>& work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const ZoomChoice& choice);
    // Shows the zoom chosen again when the window's screen changes.
    void followScreen();
    // Every window of the program is drawn at zoom times the screen's own
    // scale, and every widget learns its new resolution.
    void scaleBy(double zoom);

    QWidget& window_;
    ScreenFit& fit_;
    Commands& commands_;
    ZoomChoice chosen_;
    double shown_ = DesignZoom;
    // Qt's own scale factor from the environment, which a zoom multiplies.
    double environmentScale_ = 1;
    QWindow* followed_ = nullptr;
    bool scaling_ = false;
    QMetaObject::Connection screenWatch_;
};
