#pragma once

#include "sim/mapping.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// One panel of the real window as seen on the screen, with its user
// coordinate system.
struct ScreenPanel {
    QRect interior;
    UserCoordinates user;

    QPoint at(double x, double y) const;
};

// Starts the real program on the current X display and works it as a user
// would: xdotool moves the pointer and clicks, the screen is read back.
class X11Driver {
public:
    X11Driver();
    ~X11Driver();

    // Starts the binary with arguments and waits until its empty graphs are
    // painted, at a place that has stopped moving, looking every pollMs.
    // Returns false after 20 s.
    bool start(const QString& binary, const QStringList& arguments = {}, int pollMs = 50);
    // The zoom the program shows (--zoom), set before start(): the places
    // of its controls on the screen grow by it.
    void setZoom(double zoom) { zoom_ = zoom; }
    // An environment variable for the program, set before start().
    void setEnvironment(const QString& name, const QString& value) { environment_.insert(name, value); }
    // Milliseconds from the start to the first look that showed the graphs.
    qint64 firstPaintMs() const { return firstPaintMs_; }
    // When the window was shown, in ms from the start, or a little earlier:
    // under X11 its mapping, seen as it happens. Nothing of a Wayland client
    // is seen from X before its first frame, so there it is the start.
    qint64 shownMs() const { return shownMs_; }
    // Milliseconds from the start to now.
    qint64 sinceStartMs() const { return started_.elapsed(); }
    QProcess& process() { return *app_; }
    QString window() const { return window_; }

    // Centres of the buttons, in pixels from Frame2's corner.
    static constexpr QPoint Run {16 + 36, 8 + 12};
    static constexpr QPoint Stop {88 + 32, 8 + 12};
    static constexpr QPoint Reset {16 + 36, 32 + 12};
    static constexpr QPoint Quit {88 + 32, 32 + 12};

    // Clicks a button, times times in quick succession.
    void click(QPoint button, int times = 1);
    void clickRun() { click(Run); }
    void clickQuit() { click(Quit); }
    void clickReset() { click(Reset); }
    void clickStop() { click(Stop); }
    // Presses keys, as xdotool names them ("alt+k"), with the pointer
    // over the window so that it has the keyboard.
    void pressKeys(const QString& keys);
    // Asks the window to close, as a window manager's close button does.
    void closeWindow();

    ScreenPanel panel(int n) const;
    QImage grab() const;
    // Polls every pollMs until the run has ended: the sum's trace has reached
    // the right edge and the panels no longer change. Returns when the final
    // picture was first seen, in ms from the call, or -1 after the timeout,
    // and leaves the last grab in shot.
    qint64 waitForRunEnd(int pollMs, QImage& shot, qint64 timeoutMs = 60000);
    // Polls every pollMs until two looks at the panels agree, wherever the
    // drawing got to. The same returns and shot as waitForRunEnd.
    qint64 waitUntilStill(int pollMs, QImage& shot, qint64 timeoutMs = 60000);

private:
    QPoint clientOrigin() const;
    qint64 waitForStillPanels(int pollMs, QImage& shot, qint64 timeoutMs, const std::function<bool(const QImage&)>& finished);

    std::unique_ptr<QTemporaryDir> runtime_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<QProcess> app_;
    QString window_;
    // A point given in pixels of the design from Frame2's corner, on the screen.
    QPoint onScreen(QPoint inFrame2) const;

    QPoint frame2_;
    QPoint client_;
    QPoint frame2Offset_;
    double zoom_ = 1;
    QElapsedTimer started_;
    qint64 firstPaintMs_ = -1;
    qint64 shownMs_ = 0;
};

// Runs xdotool and returns what it printed.
QString xdotool(const QStringList& arguments);
int countColour(const QImage& image, const QRect& area, const QColor& colour);
