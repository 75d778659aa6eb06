/*
 * Watches paints until the window manager reports frame margins, then sets the window to its
 * screen's geometry less those margins, once.
 */
#include "window/screenfit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ScreenFit::ScreenFit(QWidget& window) : QObject(&window), window_(window)
{
    window_.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !window_.isVisible() || !window_.windowHandle())
        return QObject::eventFilter(watched, event);
    const QMargins frame = window_.windowHandle()->frameMargins();
    // Empty margins mean the window is not framed yet; the filter stays and looks again at a later
    // paint.
    if (!frame.isNull()) {
        // Once only: from now on the window keeps its size.
        window_.removeEventFilter(this);
        window_.setGeometry(window_.windowHandle()->screen()->geometry().marginsRemoved(frame));
    }
    return QObject::eventFilter(watched, event);
}
