#include "support/x11driver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

namespace {

const QColor Yellow(255, 255, 0);
const QColor Black(0, 0, 0);

int pixels(double twips)
{
    return qRound(static_cast<float>(twips) / 15.0f);
}

xcb_connection_t* connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    xcb_atom_t found = XCB_ATOM_NONE;
    if (reply)
        found = reply->atom;
    std::free(reply);
    return found;
}

// Tells when a window is first mapped, or framed by a window manager, on the
// display once it watches: the moment a program's window is shown, as it
// happens. A look with xdotool can take a tenth of a second and more on a
// busy machine.
class MapWatch {
public:
    explicit MapWatch(const QElapsedTimer& clock) : clock_(clock), c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // Waited for, so nothing the program does is missed.
        std::free(xcb_request_check(c_, xcb_change_window_attributes_checked(c_, root, XCB_CW_EVENT_MASK, &mask)));
        thread_ = std::thread([this] { watch(); });
    }
    ~MapWatch()
    {
        stop();
        xcb_disconnect(c_);
    }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // When the window was mapped, in ms on the clock, or -1. Asked once the
    // window is seen, when the server has told this watch already.
    qint64 stop()
    {
        stopping_ = true;
        if (thread_.joinable())
            thread_.join();
        return mapped_;
    }

private:
    void watch()
    {
        pollfd connection {xcb_get_file_descriptor(c_), POLLIN, 0};
        while (mapped_ < 0 && !xcb_connection_has_error(c_)) {
            // Everything that had come was read by now, so a window mapped
            // is mapped after it: the moment is never late, however long
            // this thread then waits for the processor.
            const qint64 nothingYet = clock_.elapsed();
            const bool last = stopping_;
            poll(&connection, 1, 2);
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                const int type = event->response_type & ~0x80;
                if (mapped_ < 0 && (type == XCB_MAP_NOTIFY || type == XCB_REPARENT_NOTIFY))
                    mapped_ = nothingYet;
                std::free(event);
            }
            if (last)
                break;
        }
    }

    const QElapsedTimer& clock_;
    xcb_connection_t* c_;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<qint64> mapped_ = -1;
};

} // namespace

QPoint ScreenPanel::at(double x, double y) const
{
    const double px = (x - user.x1) / (user.x2 - user.x1) * (interior.width() - 1);
    const double py = (y - user.y1) / (user.y2 - user.y1) * (interior.height() - 1);
    return interior.topLeft() + QPoint(int(std::floor(px + 0.5)), int(std::floor(py + 0.5)));
}

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

X11Driver::X11Driver() : runtime_(std::make_unique<QTemporaryDir>()), app_(std::make_unique<QProcess>()) {}

X11Driver::~X11Driver()
{
    if (app_->state() != QProcess::NotRunning) {
        app_->kill();
        app_->waitForFinished(5000);
    }
}

bool X11Driver::start(const QString& binary, const QStringList& arguments, int pollMs)
{
    QProcessEnvironment environment = environment_;
    environment.insert("XDG_RUNTIME_DIR", runtime_->path());
    // No remembered pace from whoever runs the tests.
    environment.insert("XDG_CONFIG_HOME", runtime_->path());
    // Under Weston the program is its Wayland client, and what X shows of
    // it is Weston's output window.
    const bool wayland = qEnvironmentVariable("KORVANDEL_WINDOW_MANAGER") == "weston";
    if (wayland)
        environment.insert("QT_QPA_PLATFORM", "wayland");
    const QStringList findWindow = wayland ? QStringList {"--class", "^Weston Compositor$"} : QStringList {"--name", "^KORVANDEL$"};
    app_->setProcessEnvironment(environment);
    const QElapsedTimer& clock = started_;
    started_.start();
    std::optional<MapWatch> mapping;
    if (!wayland)
        mapping.emplace(started_);
    app_->start(binary, arguments);
    if (!app_->waitForStarted(10000))
        return false;

    while (clock.elapsed() < 20000 && window_.isEmpty()) {
        window_ = xdotool(QStringList {"search", "--onlyvisible"} + findWindow).section('\n', 0, 0);
        if (window_.isEmpty())
            QTest::qWait(pollMs);
    }
    if (window_.isEmpty())
        return false;
    if (mapping)
        shownMs_ = std::max<qint64>(0, mapping->stop());

    // A window manager frames the window after it appears, so the place is
    // trusted only once two looks agree. Zoomed, the screen is as many
    // pixels of the window as the zoom leaves, and Frame2 is kept whole.
    const QSize screen = (QSizeF(QGuiApplication::primaryScreen()->geometry().size()) / zoom_).toSize();
    int top = pixels((screen.height() * 15.0 - 8490) / 3);
    if (zoom_ != 1)
        top = std::max(0, std::min(top, screen.height() - pixels(8490)));
    frame2Offset_ = QPoint(pixels((screen.width() * 15.0 - 11745) / 2), top);
    QPoint settled(-1, -1);
    while (clock.elapsed() < 20000) {
        client_ = clientOrigin();
        frame2_ = onScreen(QPoint(0, 0));
        const qint64 lookedAt = clock.elapsed();
        const QImage shot = grab();
        const bool painted = shot.pixelColor(panel(1).at(5, 5)) == Yellow && shot.pixelColor(panel(6).at(7.5, 5)) == Yellow;
        if (painted && firstPaintMs_ < 0)
            firstPaintMs_ = lookedAt;
        if (painted && frame2_ == settled)
            return true;
        settled = painted ? frame2_ : QPoint(-1, -1);
        QTest::qWait(pollMs);
    }
    return false;
}

QPoint X11Driver::onScreen(QPoint inFrame2) const
{
    return client_ + (QPointF(frame2Offset_ + inFrame2) * zoom_).toPoint();
}

void X11Driver::click(QPoint button, int times)
{
    const QPoint p = onScreen(button);
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "--repeat", QString::number(times),
             "--delay", "15", "1"});
}

void X11Driver::pressKeys(const QString& keys)
{
    // Without a window manager nobody gives a window the keyboard focus,
    // so it is given here, as a click would under one.
    const QPoint p = frame2_ + QPoint(400, 300);
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "windowfocus", window_, "key", keys});
}

void X11Driver::closeWindow()
{
    xcb_connection_t* c = connection();
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_.toUInt();
    message.type = atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

QPoint X11Driver::clientOrigin() const
{
    xcb_connection_t* c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto cookie = xcb_translate_coordinates(c, window_.toUInt(), root, 0, 0);
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(c, cookie, nullptr);
    QPoint origin;
    if (reply)
        origin = QPoint(reply->dst_x, reply->dst_y);
    else
        qWarning("window %s is gone", qPrintable(window_));
    std::free(reply);
    return origin;
}

ScreenPanel X11Driver::panel(int n) const
{
    const bool phasor = n == 1 || n == 2 || n == 5;
    int row = 2;
    if (n == 1 || n == 3)
        row = 0;
    else if (n == 2 || n == 4)
        row = 1;
    const QPoint corner(phasor ? 8 : 176, 64 + 168 * row);
    const QPoint topLeft = onScreen(corner + QPoint(2, 2));
    const QRect interior(topLeft, onScreen(corner + QPoint(2, 2) + QPoint(phasor ? 156 : 596, 156)) - QPoint(1, 1));
    return {interior, phasor ? PhasorCoordinates : TimeCoordinates};
}

QImage X11Driver::grab() const
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

qint64 X11Driver::waitForRunEnd(int pollMs, QImage& shot, qint64 timeoutMs)
{
    const ScreenPanel sum = panel(6);
    const QRect lastHalfSecondAboveTheAxis(sum.at(45.5, 10), sum.at(49.5, 1));
    return waitForStillPanels(pollMs, shot, timeoutMs, [&](const QImage& image) {
        return countColour(image, lastHalfSecondAboveTheAxis, Black) > 5;
    });
}

qint64 X11Driver::waitUntilStill(int pollMs, QImage& shot, qint64 timeoutMs)
{
    return waitForStillPanels(pollMs, shot, timeoutMs, [](const QImage&) { return true; });
}

qint64 X11Driver::waitForStillPanels(int pollMs, QImage& shot, qint64 timeoutMs, const std::function<bool(const QImage&)>& finished)
{
    QElapsedTimer clock;
    clock.start();
    const QRect panels = panel(1).interior.united(panel(6).interior);
    // A paced run on a busy machine shows as few as ten frames a second, so
    // two equal looks may fall within one frame: still means still for more
    // than two such frames.
    const qint64 stillFor = std::max<qint64>(pollMs, 250);
    QImage previous;
    qint64 firstUnchanged = -1;
    while (clock.elapsed() < timeoutMs) {
        const qint64 now = clock.elapsed();
        shot = grab();
        const QImage area = shot.copy(panels);
        // The run ended before the first of the equal looks.
        if (firstUnchanged < 0 || area != previous)
            firstUnchanged = now;
        else if (finished(shot) && now - firstUnchanged >= stillFor)
            return firstUnchanged;
        previous = area;
        QTest::qWait(pollMs);
    }
    return -1;
}
