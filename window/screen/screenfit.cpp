#include "window/screen/screenfit.h"

#include "sim/mapping.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

ScreenFit::ScreenFit(QWidget& window, QWidget& frame, int frameWidthTwips, int frameHeightTwips)
    : QObject(&window), window_(window), frame_(frame), frameWidthTwips_(frameWidthTwips), frameHeightTwips_(frameHeightTwips)
{
    window_.installEventFilter(this);
}

void ScreenFit::fill()
{
    const QScreen* display = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = display->geometry();
    const QWindow* handle = window_.windowHandle();
    const QRect area = framed_ && handle ? screenArea.marginsRemoved(handle->frameMargins()) : screenArea;
    // After a change of scale the window keeps the size it had in pixels of
    // the old scale, while the widget still believes it has the new one.
    if (handle && handle->geometry().size() != window_.size() && window_.geometry() == area)
        window_.setGeometry(area.adjusted(0, 0, 1, 1));
    window_.setGeometry(area);
    placeFrame();
}

void ScreenFit::keepFrameWhole(bool whole)
{
    keepWhole_ = whole;
}

QMargins ScreenFit::frameMargins() const
{
    return framed_ && window_.windowHandle() ? window_.windowHandle()->frameMargins() : QMargins();
}

void ScreenFit::placeFrame()
{
    // Frame2 is centred across the window and placed a third of the way
    // down, from the window's outer size.
    const QScreen* display = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = display->geometry();
    const double outerWidth = screenArea.width() * TwipsPerPixel;
    const double outerHeight = screenArea.height() * TwipsPerPixel;
    const auto left = static_cast<float>((outerWidth - frameWidthTwips_) / 2.0);
    const auto top = static_cast<float>((outerHeight - frameHeightTwips_) / 3.0);
    int frameTop = twipsToPixels(top);
    if (keepWhole_)
        frameTop = std::max(0, std::min(frameTop, window_.height() - frame_.height()));
    frame_.move(twipsToPixels(left), frameTop);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (framed_ || event->type() != QEvent::Paint || !window_.isVisible() || !window_.windowHandle())
        return QObject::eventFilter(watched, event);
    const QMargins frame = window_.windowHandle()->frameMargins();
    if (!frame.isNull()) {
        // Once only: from now on the window keeps its size, until the scale changes.
        framed_ = true;
        window_.removeEventFilter(this);
        fill();
        emit framed();
    }
    return QObject::eventFilter(watched, event);
}
