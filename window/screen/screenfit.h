#pragma once

#include <QMargins>
#include <QObject>

class QWidget;

// The one place the window's size is decided: as large as its screen, with
// Frame2 across it as the design places it. At load, again whenever the
// screen's scale changes (a zoom), and once more when a window manager has
// framed the window: it adds a title bar and borders and tells their size
// only then, which is before the first paint. Then the client area shrinks.
class ScreenFit : public QObject {
    Q_OBJECT

public:
    // frame is Frame2, of its designed size in twips.
    ScreenFit(QWidget& window, QWidget& frame, int frameWidthTwips, int frameHeightTwips);

    // Makes the window as large as its screen and places the frame in it.
    void fill();
    // Zoomed, the frame is kept whole inside the window: a title bar must
    // not cut off the bottom of a window as large as the screen allows.
    void keepFrameWhole(bool whole);
    // The window manager's title bar and borders, once it has framed the window.
    QMargins frameMargins() const;

signals:
    // The window manager has framed the window and told the size of its frame.
    void framed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFrame();

    QWidget& window_;
    QWidget& frame_;
    int frameWidthTwips_;
    int frameHeightTwips_;
    bool framed_ = false;
    bool keepWhole_ = false;
};
