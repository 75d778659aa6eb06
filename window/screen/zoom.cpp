#include "window/screen/zoom.h"

#include "window/menu/commands.h"
#include "window/menu/settings.h"
#include "window/screen/screenfit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt warns that its scale factor is meant to be set before any window
// exists. Here every window is placed and drawn again right after.
void withoutScaleWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("QHighDpiScaling::setFactor"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

Zoom::Zoom(QWidget& window, ScreenFit& fit, Commands& commands, QObject* parent)
    : QObject(parent), window_(window), fit_(fit), commands_(commands)
{
    connect(&commands_, &Commands::zoomInAsked, this, &Zoom::stepUp);
    connect(&commands_, &Commands::zoomOutAsked, this, &Zoom::stepDown);
    connect(&commands_, &Commands::designSizeAsked, this, &Zoom::toDesign);
    connect(&commands_, &Commands::fillScreenChosen, this, &Zoom::fillScreen);
    // A title bar leaves less room than the screen had.
    connect(&fit_, &ScreenFit::framed, this, [this] {
        if (shown_ != DesignZoom)
            show(chosen_);
    });
    window_.installEventFilter(this);
    bool valid = false;
    const double environment = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    if (valid && environment > 0)
        environmentScale_ = environment;
}

double Zoom::fit() const
{
    const QScreen* display = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    // The available area less the window's frame, from the platform's own
    // pixels into those of the unzoomed window: pixels of the zoom shown
    // are rounded, and the fit would move a little with every zoom.
    QRect area = display->handle()->availableGeometry();
    const QWindow* handle = window_.windowHandle();
    if (!fit_.frameMargins().isNull() && handle && handle->handle())
        area = area.marginsRemoved(handle->handle()->frameMargins());
    const double perPixel = QHighDpiScaling::factor(display) / shown_;
    return fitZoom(area.width() / perPixel, area.height() / perPixel);
}

void Zoom::beginWith(const ZoomChoice& choice)
{
    show(choice);
}

void Zoom::choose(const ZoomChoice& choice)
{
    show(choice);
    rememberZoom(choice);
}

void Zoom::stepUp()
{
    choose({false, zoomStepUp(shown_)});
}

void Zoom::stepDown()
{
    choose({false, zoomStepDown(shown_)});
}

void Zoom::toDesign()
{
    choose({false, DesignZoom});
}

void Zoom::fillScreen(bool on)
{
    choose(on ? ZoomChoice {true, DesignZoom} : ZoomChoice {false, DesignZoom});
}

void Zoom::followScreen()
{
    QWindow* handle = window_.windowHandle();
    if (!handle || handle == followed_)
        return;
    followed_ = handle;
    // A projector plugged in, or the screen's resolution changed: the fit
    // is worked out again for the screen the window is on. A change of
    // scale moves the screen's geometry in the window's pixels too, which
    // is no new screen.
    const auto refit = [this] {
        if (!scaling_ && (shown_ != DesignZoom || chosen_.fit || chosen_.factor != DesignZoom))
            show(chosen_);
    };
    const auto watch = [this, refit](QScreen* screen) {
        disconnect(screenWatch_);
        if (screen)
            screenWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, refit);
    };
    connect(handle, &QWindow::screenChanged, this, [watch, refit](QScreen* screen) {
        watch(screen);
        refit();
    });
    watch(handle->screen());
}

bool Zoom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        followScreen();
    return QObject::eventFilter(watched, event);
}

void Zoom::show(const ZoomChoice& choice)
{
    chosen_ = choice;
    const double zoom = shownZoom(choice, fit());
    if (zoom != shown_) {
        shown_ = zoom;
        scaleBy(zoom);
        fit_.keepFrameWhole(zoom != DesignZoom);
        fit_.fill();
    }
    commands_.refresh();
}

void Zoom::atChosenZoom(const std::function<void()>& work)
{
    const double wanted = chosen_.fit ? shown_ : chosen_.factor;
    if (wanted == shown_) {
        work();
        return;
    }
    // The window is neither placed nor shown at this scale: it is drawn
    // once at it, and back at the one shown before anything is painted.
    scaleBy(wanted);
    work();
    scaleBy(shown_);
}

void Zoom::scaleBy(double zoom)
{
    scaling_ = true;
    previousHandler = qInstallMessageHandler(withoutScaleWarning);
    QHighDpiScaling::setGlobalFactor(environmentScale_ * zoom);
    qInstallMessageHandler(previousHandler);
    scaling_ = false;
    // Panels draw their rasters again at the new resolution, labels find
    // their pixels again, fonts are resolved anew.
    QList<QWidget*> widgets = window_.findChildren<QWidget*>();
    widgets.prepend(&window_);
    for (QWidget* widget : widgets) {
        QEvent changed(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(widget, &changed);
    }
}
