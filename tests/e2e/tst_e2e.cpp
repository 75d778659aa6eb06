// Drives the real program on a virtual X server as a user would: xdotool
// moves the pointer and clicks, and the screen is read back as pixels.
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const QColor Yellow(255, 255, 0);
const QColor Magenta(255, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

int pixels(double twips)
{
    return qRound(static_cast<float>(twips) / 15.0f);
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// One panel on the screen, with its user coordinate system.
struct Panel {
    QRect interior;
    double x1, y1, x2, y2;

    QPoint at(double x, double y) const
    {
        const double px = (x - x1) / (x2 - x1) * (interior.width() - 1);
        const double py = (y - y1) / (y2 - y1) * (interior.height() - 1);
        return interior.topLeft() + QPoint(int(std::floor(px + 0.5)), int(std::floor(py + 0.5)));
    }
};

// Whether a colour is within one pixel of a point.
bool near(const QImage& image, QPoint p, const QColor& colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(p + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

int count(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultRunDrawsTheWaves();
    void quitDuringNestedRunsEndsAtOnce();
    void closingTheWindowDuringNestedRunsEndsTheProgram();

private:
    void start();
    void click(QPoint designPixels);
    void clickRun() { click({16 + 36, 8 + 12}); }
    void clickQuit() { click({88 + 32, 32 + 12}); }
    Panel panel(int n) const;
    QPoint clientOrigin() const;
    void expectCleanExit();

    std::unique_ptr<QTemporaryDir> runtime;
    std::unique_ptr<QProcess> app;
    QString window;
    QPoint frame2; // on the screen
};

void TestEndToEnd::init()
{
    runtime = std::make_unique<QTemporaryDir>();
    app = std::make_unique<QProcess>();
    window.clear();
}

void TestEndToEnd::cleanup()
{
    if (app->state() != QProcess::NotRunning) {
        app->kill();
        app->waitForFinished(5000);
    }
    app.reset();
}

void TestEndToEnd::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime->path());
    app->setProcessEnvironment(environment);
    app->start(KORVANDEL_BINARY, {});
    QVERIFY(app->waitForStarted(10000));

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000 && window.isEmpty()) {
        window = xdotool({"search", "--onlyvisible", "--name", "^KORVANDEL$"}).section('\n', 0, 0);
        QTest::qWait(100);
    }
    QVERIFY2(!window.isEmpty(), "the window did not appear");

    // Wait for the first paint, the empty graph paper, at a place that has
    // stopped moving: a window manager frames the window after it appears.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QPoint offset(pixels((screen.width() * 15.0 - 11745) / 2), pixels((screen.height() * 15.0 - 8490) / 3));
    QPoint settled(-1, -1);
    while (clock.elapsed() < 20000) {
        frame2 = clientOrigin() + offset;
        const QImage shot = grabScreen();
        const bool painted = shot.pixelColor(panel(1).at(5, 5)) == Yellow && shot.pixelColor(panel(6).at(7.5, 5)) == Yellow;
        if (painted && frame2 == settled)
            return;
        settled = painted ? frame2 : QPoint(-1, -1);
        QTest::qWait(150);
    }
    QFAIL("the empty graphs were not painted");
}

QPoint TestEndToEnd::clientOrigin() const
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_translate_coordinates(connection, window.toUInt(), root, 0, 0);
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(connection, cookie, nullptr);
    QPoint origin;
    if (reply)
        origin = QPoint(reply->dst_x, reply->dst_y);
    else
        qWarning("window %s is gone", qPrintable(window));
    std::free(reply);
    return origin;
}

void TestEndToEnd::click(QPoint designPixels)
{
    const QPoint p = frame2 + designPixels;
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
}

Panel TestEndToEnd::panel(int n) const
{
    const bool phasor = n == 1 || n == 2 || n == 5;
    int row = 2;
    if (n == 1 || n == 3)
        row = 0;
    else if (n == 2 || n == 4)
        row = 1;
    const QPoint corner = frame2 + QPoint(phasor ? 8 : 176, 64 + 168 * row);
    const QRect interior(corner + QPoint(2, 2), QSize(phasor ? 156 : 596, 156));
    if (phasor)
        return {interior, -10, 10, 10, -10};
    return {interior, 0, 10, 50, -10};
}

void TestEndToEnd::expectCleanExit()
{
    QVERIFY2(app->waitForFinished(5000), "the program did not end");
    QCOMPARE(app->exitStatus(), QProcess::NormalExit);
    QCOMPARE(app->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(app->readAllStandardError()), QString());
}

void TestEndToEnd::defaultRunDrawsTheWaves()
{
    start();
    QElapsedTimer clock;
    clock.start();
    clickRun();

    // The run has ended when the sum's trace has reached the right edge and
    // nothing in the panels moves any more.
    const QRect panels = panel(1).interior.united(panel(6).interior);
    QImage previous;
    QImage shot;
    qint64 ended = 0;
    while (clock.elapsed() < 60000) {
        shot = grabScreen();
        const QImage now = shot.copy(panels);
        const Panel sum = panel(6);
        const QRect lastHalfSecondAboveTheAxis(sum.at(45.5, 10), sum.at(49.5, 1));
        if (now == previous && count(shot, lastHalfSecondAboveTheAxis, Black) > 5) {
            ended = clock.elapsed();
            break;
        }
        previous = now;
        QTest::qWait(100);
    }
    QVERIFY2(ended > 0, "the run did not end within a minute");
    qInfo("default run under Xvfb (%s): ended within %lld ms of the RUN click", qgetenv("KORVANDEL_WINDOW_MANAGER").constData(),
          static_cast<long long>(ended));

    // Circles of radius 5 for both waves, in magenta, with the red markers.
    for (int n : {1, 2}) {
        for (double degrees : {90.0, 180.0, 270.0, 135.0}) {
            const double a = degrees * 3.141592654 / 180;
            QVERIFY2(near(shot, panel(n).at(5 * std::cos(a), 5 * std::sin(a)), Magenta),
                     qPrintable(QString("Picture%1 at %2 degrees").arg(n).arg(degrees)));
        }
        QVERIFY(!near(shot, panel(n).at(0, 2.5), Magenta));
        QVERIFY(count(shot, panel(n).interior, Red) > 10);
    }
    // The sum's rosette fills the disc of radius 10.
    QVERIFY(count(shot, panel(5).interior, Magenta) > 1000);
    QVERIFY(count(shot, panel(5).interior, Red) > 10);

    // Sine curves of 2.6 Hz and 1.8 Hz against time, and their beating sum.
    for (double t : {0.25, 1.05, 2.5, 3.75, 4.6}) {
        const double y1 = 5 * std::sin(2 * 3.141592654 * 2.6 * t);
        const double y2 = 5 * std::sin(2 * 3.141592654 * 1.8 * t);
        QVERIFY2(near(shot, panel(3).at(10 * t, y1), Black), qPrintable(QString("wave 1 at t = %1").arg(t)));
        QVERIFY2(near(shot, panel(4).at(10 * t, y2), Black), qPrintable(QString("wave 2 at t = %1").arg(t)));
        QVERIFY2(near(shot, panel(6).at(10 * t, y1 + y2), Black), qPrintable(QString("sum at t = %1").arg(t)));
    }

    const QByteArray screenshot = qgetenv("KORVANDEL_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        const QRect frame(frame2 - QPoint(4, 4), QSize(783 + 8, 566 + 8));
        QVERIFY(shot.copy(frame).save(QString::fromLocal8Bit(screenshot)));
    }

    clickQuit();
    expectCleanExit();
}

void TestEndToEnd::quitDuringNestedRunsEndsAtOnce()
{
    start();
    clickRun();
    QTest::qWait(100);
    clickRun();
    QTest::qWait(100);
    clickRun();
    QTest::qWait(100);
    clickQuit();
    expectCleanExit();
}

void TestEndToEnd::closingTheWindowDuringNestedRunsEndsTheProgram()
{
    start();
    clickRun();
    QTest::qWait(100);
    clickRun();
    QTest::qWait(100);

    // What a window manager sends when its close button is pressed.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    xcb_connection_t* connection = x11->connection();
    auto atom = [&](const char* name) {
        const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        xcb_atom_t found = XCB_ATOM_NONE;
        if (reply)
            found = reply->atom;
        std::free(reply);
        return found;
    };
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window.toUInt();
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    expectCleanExit();
}

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
