#pragma once

#include <QObject>

class QWidget;

// Keeps a window that fills the screen at the screen's outer size: a window
// manager adds a title bar and borders, and tells their size only once it
// has framed the window, which is before the first paint. Then the client
// area shrinks, once.
class ScreenFit : public QObject {
    Q_OBJECT

public:
    explicit ScreenFit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};
