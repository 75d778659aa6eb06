// A projector's screen filled: the real program started with --zoom fit on
// a virtual X server of 1920 x 1080, a default run clicked and read back
// from the screen, at the size the zoom gives.
#include "sim/zoomfactor.h"
#include "support/x11driver.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const QColor Magenta(255, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);

// Whether a colour is within two pixels of a point: a pixel of the design
// is two of the screen's.
bool near(const QImage& image, QPoint p, const QColor& colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.pixelColor(p + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

} // namespace

class TestEndToEndZoom : public QObject {
    Q_OBJECT

private slots:
    void fitFillsTheScreenWithADefaultRun();
};

void TestEndToEndZoom::fitFillsTheScreenWithADefaultRun()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(screen, QSize(1920, 1080));
    // Bare or full screen under Weston, the window has no frame: the height
    // decides.
    const double fit = fitZoom(screen.width(), screen.height());
    QVERIFY(fit > 1.9 && fit < 1.91);

    X11Driver user;
    user.setZoom(fit);
    QVERIFY2(user.start(qEnvironmentVariable("KORVANDEL_BINARY", KORVANDEL_BINARY), {"--zoom", "fit"}),
             "the window did not appear with its empty graphs at the zoom");
    user.clickRun();
    QImage shot;
    QVERIFY2(user.waitForRunEnd(100, shot) >= 0, "the run did not end within a minute");

    // The panels are the design's grown by the zoom: the sum against time
    // spans some 1137 of the screen's pixels, and ends where they end.
    const QRect sum = user.panel(6).interior;
    QVERIFY2(std::abs(sum.width() - 596 * fit) <= 2, qPrintable(QString::number(sum.width())));
    const QPoint nearTheRightEdge = user.panel(6).at(49.9, 9.5);
    QCOMPARE(shot.pixelColor(nearTheRightEdge), Yellow);
    QVERIFY(shot.pixelColor(nearTheRightEdge + QPoint(5, 0)) != Yellow);

    // Circles of radius 5 for both waves, with their markers, the sum's
    // rosette, and the curves against time.
    for (int n : {1, 2}) {
        for (double degrees : {90.0, 180.0, 270.0, 135.0}) {
            const double a = degrees * 3.141592654 / 180;
            QVERIFY2(near(shot, user.panel(n).at(5 * std::cos(a), 5 * std::sin(a)), Magenta),
                     qPrintable(QString("Picture%1 at %2 degrees").arg(n).arg(degrees)));
        }
        QVERIFY(!near(shot, user.panel(n).at(0, 2.5), Magenta));
        QVERIFY(countColour(shot, user.panel(n).interior, Red) > 40);
    }
    QVERIFY(countColour(shot, user.panel(5).interior, Magenta) > 4000);
    for (double t : {0.25, 1.05, 2.5, 3.75, 4.6}) {
        const double y1 = 5 * std::sin(2 * 3.141592654 * 2.6 * t);
        const double y2 = 5 * std::sin(2 * 3.141592654 * 1.8 * t);
        QVERIFY2(near(shot, user.panel(3).at(10 * t, y1), Black), qPrintable(QString("wave 1 at t = %1").arg(t)));
        QVERIFY2(near(shot, user.panel(4).at(10 * t, y2), Black), qPrintable(QString("wave 2 at t = %1").arg(t)));
        QVERIFY2(near(shot, user.panel(6).at(10 * t, y1 + y2), Black), qPrintable(QString("sum at t = %1").arg(t)));
    }
    // Traces two of the screen's pixels wide, as on a screen of twice the scale.
    const QPoint axis = user.panel(3).at(1.25, 0);
    int thickness = 0;
    for (int dy = -4; dy <= 4; ++dy)
        thickness += shot.pixelColor(axis + QPoint(0, dy)) == Black;
    QCOMPARE(thickness, 2);

    user.clickQuit();
    QVERIFY2(user.process().waitForFinished(5000), "the program did not end");
    QCOMPARE(user.process().exitCode(), 0);
}

QTEST_MAIN(TestEndToEndZoom)
#include "tst_e2e_zoom.moc"
