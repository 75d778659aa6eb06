// Drives the real program on a virtual X server as a user would: xdotool
// moves the pointer and clicks, and the screen is read back as pixels.
#include "sim/step.h"
#include "support/busyprocesses.h"
#include "support/runprogress.h"
#include "support/x11driver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const QColor Magenta(255, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// Whether a colour is within one pixel of a point.
bool near(const QImage& image, QPoint p, const QColor& colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(p + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

// An installed program can be tested in place of the one just built.
QString binary()
{
    return qEnvironmentVariable("KORVANDEL_BINARY", KORVANDEL_BINARY);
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
    void fiftyRunClicksThenQuit();
    void hammeredResetStopAndRunThenQuit();
    void realTimeRunFromTheCommandLineTakesTenSeconds();
    void stopDuringARealTimeRunAnswersAtOnce();
    void pauseHoldsARealTimeRun();
    void realTimeKeepsUpBesideBusyProcesses();
    void desktopMatchesTheWindowToItsEntry();
    void noGraphicsDriverForAWindowTheProcessorDraws();

private:
    void expectCleanExit();

    std::unique_ptr<X11Driver> user;
    QElapsedTimer startedAt;
};

void TestEndToEnd::init()
{
    user = std::make_unique<X11Driver>();
    QStringList arguments;
    const QByteArray test = QTest::currentTestFunction();
    // Started by the test itself, once the machine is busy.
    if (test == "realTimeKeepsUpBesideBusyProcesses")
        return;
    if (test == "desktopMatchesTheWindowToItsEntry")
        user->setEnvironment("WAYLAND_DEBUG", "client");
    if (test == "realTimeRunFromTheCommandLineTakesTenSeconds" || test == "stopDuringARealTimeRunAnswersAtOnce"
        || test == "pauseHoldsARealTimeRun")
        arguments = QStringList {"--pace", "1", "--run"};
    startedAt.start();
    QVERIFY2(user->start(binary(), arguments), "the window did not appear with its empty graphs");
}

void TestEndToEnd::cleanup()
{
    user.reset();
}

void TestEndToEnd::expectCleanExit()
{
    QProcess& app = user->process();
    QVERIFY2(app.waitForFinished(5000), "the program did not end");
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(app.readAllStandardError()), QString());
}

void TestEndToEnd::defaultRunDrawsTheWaves()
{
    QElapsedTimer clock;
    clock.start();
    user->clickRun();
    const qint64 clicked = clock.elapsed();
    QImage shot;
    const qint64 waited = user->waitForRunEnd(100, shot);
    QVERIFY2(waited >= 0, "the run did not end within a minute");
    const qint64 ended = clicked + waited;
    qInfo("default run under Xvfb (%s): ended within %lld ms of the RUN click", qgetenv("KORVANDEL_WINDOW_MANAGER").constData(),
          static_cast<long long>(ended));

    // Circles of radius 5 for both waves, in magenta, with the red markers.
    for (int n : {1, 2}) {
        for (double degrees : {90.0, 180.0, 270.0, 135.0}) {
            const double a = degrees * 3.141592654 / 180;
            QVERIFY2(near(shot, user->panel(n).at(5 * std::cos(a), 5 * std::sin(a)), Magenta),
                     qPrintable(QString("Picture%1 at %2 degrees").arg(n).arg(degrees)));
        }
        QVERIFY(!near(shot, user->panel(n).at(0, 2.5), Magenta));
        QVERIFY(countColour(shot, user->panel(n).interior, Red) > 10);
    }
    // The sum's rosette fills the disc of radius 10.
    QVERIFY(countColour(shot, user->panel(5).interior, Magenta) > 1000);
    QVERIFY(countColour(shot, user->panel(5).interior, Red) > 10);

    // Sine curves of 2.6 Hz and 1.8 Hz against time, and their beating sum.
    for (double t : {0.25, 1.05, 2.5, 3.75, 4.6}) {
        const double y1 = 5 * std::sin(2 * 3.141592654 * 2.6 * t);
        const double y2 = 5 * std::sin(2 * 3.141592654 * 1.8 * t);
        QVERIFY2(near(shot, user->panel(3).at(10 * t, y1), Black), qPrintable(QString("wave 1 at t = %1").arg(t)));
        QVERIFY2(near(shot, user->panel(4).at(10 * t, y2), Black), qPrintable(QString("wave 2 at t = %1").arg(t)));
        QVERIFY2(near(shot, user->panel(6).at(10 * t, y1 + y2), Black), qPrintable(QString("sum at t = %1").arg(t)));
    }

    const QByteArray screenshot = qgetenv("KORVANDEL_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        const QRect frame(user->panel(1).interior.topLeft() - QPoint(14, 70), QSize(783 + 8, 566 + 8));
        QVERIFY(shot.copy(frame).save(QString::fromLocal8Bit(screenshot)));
    }

    user->clickQuit();
    expectCleanExit();
}

void TestEndToEnd::quitDuringNestedRunsEndsAtOnce()
{
    user->clickRun();
    QTest::qWait(100);
    user->clickRun();
    QTest::qWait(100);
    user->clickRun();
    QTest::qWait(100);
    user->clickQuit();
    expectCleanExit();
}

void TestEndToEnd::closingTheWindowDuringNestedRunsEndsTheProgram()
{
    if (qEnvironmentVariable("KORVANDEL_WINDOW_MANAGER") == "weston")
        QSKIP("a kiosk compositor offers no way to close a window");
    user->clickRun();
    QTest::qWait(100);
    user->clickRun();
    QTest::qWait(100);
    user->closeWindow();
    expectCleanExit();
}

void TestEndToEnd::fiftyRunClicksThenQuit()
{
    user->clickRun();
    user->click(X11Driver::Run, 50);
    user->clickQuit();
    expectCleanExit();
}

void TestEndToEnd::hammeredResetStopAndRunThenQuit()
{
    user->clickRun();
    for (int i = 0; i < 10; ++i) {
        user->click(X11Driver::Reset, 3);
        user->click(X11Driver::Stop, 3);
        user->click(X11Driver::Run, 2);
    }
    // Still answering: a full run after the storm draws the waves.
    user->click(X11Driver::Stop, 20);
    QTest::qWait(300);
    user->clickReset();
    QTest::qWait(300);
    user->clickRun();
    QImage shot;
    QVERIFY(user->waitForRunEnd(100, shot) >= 0);
    user->clickQuit();
    expectCleanExit();
}

void TestEndToEnd::realTimeRunFromTheCommandLineTakesTenSeconds()
{
    // Three seconds in, the sum has been drawn to about t = 3 s, not to 5 s.
    QTest::qWait(3000 - static_cast<int>(startedAt.elapsed()));
    const QImage early = user->grab();
    const ScreenPanel sum = user->panel(6);
    QVERIFY(countColour(early, QRect(sum.at(10, 10), sum.at(20, 1)), Black) > 40);
    QCOMPARE(countColour(early, QRect(sum.at(40, 10), sum.at(49.5, 1)), Black), 0);

    QImage shot;
    QVERIFY2(user->waitForRunEnd(100, shot, 30000) >= 0, "the run did not end within 30 s");
    const qint64 ended = startedAt.elapsed();
    qInfo("real-time run ended %lld ms after the program was started", static_cast<long long>(ended));
    // Steps are never drawn early: ten seconds of simulated time take at
    // least ten seconds.
    QVERIFY2(ended >= 10000, qPrintable(QString::number(ended)));
    QVERIFY(near(shot, user->panel(1).at(0, 5), Magenta));

    user->clickQuit();
    expectCleanExit();
}

void TestEndToEnd::stopDuringARealTimeRunAnswersAtOnce()
{
    QTest::qWait(1000);
    QElapsedTimer clock;
    clock.start();
    user->clickStop();
    QImage shot;
    const qint64 still = user->waitUntilStill(200, shot, 10000);
    QVERIFY2(still >= 0, "the drawing went on after STOP");
    qInfo("the drawing stood still %lld ms after the STOP click", static_cast<long long>(clock.elapsed()));
    // It stopped where it was: well short of the sum's third second.
    const ScreenPanel sum = user->panel(6);
    QCOMPARE(countColour(shot, QRect(sum.at(30, 10), sum.at(49.5, 1)), Black), 0);

    // Still answering: a RESET clears the panels.
    user->clickReset();
    QTRY_COMPARE(countColour(user->grab(), QRect(sum.at(0.5, 10), sum.at(4.5, 1)), Black), 0);
    user->clickQuit();
    expectCleanExit();
}

void TestEndToEnd::pauseHoldsARealTimeRun()
{
    QTest::qWait(2000 - static_cast<int>(startedAt.elapsed()));
    user->pressKeys("alt+k");
    QElapsedTimer paused;
    paused.start();
    QImage held;
    QVERIFY2(user->waitUntilStill(200, held, 5000) >= 0, "the drawing went on after Alt+K");
    // A second later nothing has moved, neither a trace nor a marker.
    QTest::qWait(1000);
    const QImage later = user->grab();
    for (int n = 1; n <= 6; ++n) {
        const QRect interior = user->panel(n).interior;
        QVERIFY2(held.copy(interior) == later.copy(interior), qPrintable(QString("Picture%1 changed while paused").arg(n)));
    }
    // Held near t = 2 s: the sum is drawn past 1 s, not past 3 s.
    const ScreenPanel sum = user->panel(6);
    QVERIFY(countColour(later, QRect(sum.at(10, 10), sum.at(15, 1)), Black) > 10);
    QCOMPARE(countColour(later, QRect(sum.at(30, 10), sum.at(49.5, 1)), Black), 0);

    user->pressKeys("alt+k");
    const qint64 pause = paused.elapsed();
    QImage shot;
    QVERIFY2(user->waitForRunEnd(100, shot, 30000) >= 0, "the run did not end after Alt+K again");
    const qint64 ended = startedAt.elapsed();
    qInfo("paused for %lld ms; the run ended %lld ms after the program was started", static_cast<long long>(pause),
          static_cast<long long>(ended));
    // The pause is not made up: ten seconds of the run plus the pause.
    QVERIFY2(ended >= 10000 + pause - 250, qPrintable(QString::number(ended)));
    user->clickQuit();
    expectCleanExit();
}

void TestEndToEnd::realTimeKeepsUpBesideBusyProcesses()
{
    // A school machine busy with other work: two processes per core that
    // never rest, there before the program starts and until the test ends.
    const BusyProcesses busy(2);
    const RunProgress progress = realTimeRunProgress(*user, binary());
    QVERIFY2(progress.failure.isEmpty(), qPrintable(progress.failure));
    qInfo("beside %d busy processes: shown %lld ms after the start, %lld steps saved %.0f ms after RUN, %.3f simulated s per s",
          busy.count(), static_cast<long long>(progress.shownMs), static_cast<long long>(progress.rows), progress.wallMs,
          progress.simulatedPerWallSecond());
    QCOMPARE(progress.rows, qint64(StepsPerRun));
    // Loose, for a machine shared with others: a run that falls behind by a
    // frame at every frame keeps a small fraction of this.
    QVERIFY2(progress.simulatedPerWallSecond() >= 0.9, qPrintable(QString::number(progress.simulatedPerWallSecond())));
    QCOMPARE(progress.exitCode, 0);
    QCOMPARE(progress.said, QString());
}

void TestEndToEnd::desktopMatchesTheWindowToItsEntry()
{
    // What the desktop entry declares...
    QFile entry(KORVANDEL_DESKTOP_ENTRY);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QString wmClass;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n'))
        if (line.startsWith("StartupWMClass="))
            wmClass = line.section('=', 1);
    QVERIFY(!wmClass.isEmpty());

    // ...is what the running window says: its Wayland app id is the entry's
    // name, its X11 class the entry's StartupWMClass.
    if (qEnvironmentVariable("KORVANDEL_WINDOW_MANAGER") == "weston") {
        user->clickQuit();
        QVERIFY(user->process().waitForFinished(5000));
        const QString log = QString::fromUtf8(user->process().readAllStandardError());
        QVERIFY2(log.contains("set_app_id(\"org.korvandel.korvandel\")"), qPrintable(log.right(2000)));
        return;
    }
    QProcess xprop;
    xprop.start("xprop", {"-id", user->window(), "WM_CLASS"});
    QVERIFY(xprop.waitForFinished(5000));
    const QString classes = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    QVERIFY2(classes.endsWith(", \"" + wmClass + "\""), qPrintable(classes + " against " + wmClass));
    user->clickQuit();
    expectCleanExit();
}

void TestEndToEnd::noGraphicsDriverForAWindowTheProcessorDraws()
{
    // Every pixel is drawn by the program itself: an OpenGL driver (a
    // software renderer with LLVM where there is no graphics card) would
    // only take memory and start-up time.
    user->clickRun();
    QImage shot;
    QVERIFY(user->waitForRunEnd(100, shot) >= 0);
    QFile maps(QString("/proc/%1/maps").arg(user->process().processId()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QStringList drivers;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("_dri.so") || line.contains("libLLVM"))
            drivers << QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
    drivers.removeDuplicates();
    QVERIFY2(drivers.isEmpty(), qPrintable(drivers.join(", ")));
    user->clickQuit();
    expectCleanExit();
}

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
