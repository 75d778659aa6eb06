/*
 * Drives Form1 through its buttons and fields and checks its layout, focus and drawings by reading
 * pixel colours. Each test gets a newly shown form from init, and cleanup destroys it. A RUN click
 * made through click() returns only after its run has ended. So a test schedules work for the
 * middle of a run with duringRun or afterSteps before it clicks RUN, and those timers fire inside
 * the run's own event-loop turns. Expected trace positions come from ReadParameters and
 * positionsAt and are mapped to raster or grabbed pixels, so the checks test the drawing rather
 * than the arithmetic.
 */
#include "display/colours.h"
#include "sim/waves.h"
#include "support/panelpixels.h"
#include "support/runwaiting.h"
#include "support/shownform.h"
#include "window/form/form1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Runs action at the next turn of the event loop: between two steps of a
// running animation, which takes one step a turn.
void duringRun(std::function<void()> action)
{
    // A zero-delay timer fires only once control is back in an event loop, so an action queued
    // just before RUN is clicked fires inside that run.
    QTimer::singleShot(0, std::move(action));
}

// Runs action after about n turns of the event loop: n steps of a running
// animation.
void afterSteps(int n, std::function<void()> action)
{
    // Any n of 1 or less, zero and negatives included, acts at the next turn.
    if (n <= 1) {
        duringRun(std::move(action));
        return;
    }
    // Each turn queues the rest with n - 1: afterSteps(3, a) hops at turns 1 and 2 and runs a at
    // turn 3; mutable lets the held action be moved on again.
    duringRun([n, action = std::move(action)]() mutable { afterSteps(n - 1, std::move(action)); });
}

// The user points of one colour in a panel's raster.
QList<QPointF> pointsOf(const PlotPanel& panel, const QColor& colour)
{
    QList<QPointF> points;
    // Every pixel is tested for an exact colour match, and each match is turned back into user
    // coordinates by fromRaster.
    const QImage raster = rasterOf(panel);
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.pixelColor(x, y) == colour)
                points.append(fromRaster(panel, QPoint(x, y)));
    return points;
}

// Whether some trace pixel lies in column X of a time panel, off the axis and
// its ticks.
bool traceInColumn(const PlotPanel& panel, double X)
{
    const QImage raster = rasterOf(panel);
    // The column is the one for time X; the row of y = 0 is the time axis.
    const int column = rasterPixel(panel, X, 0).x();
    const int axis = rasterPixel(panel, X, 0).y();
    // Rows within 3 pixels of the axis are skipped, because the axis and its ticks are also black
    // and would pass as trace.
    for (int y = 0; y < raster.height(); ++y)
        if (std::abs(y - axis) > 3 && raster.pixelColor(column, y) == Colours::Black)
            return true;
    return false;
}

// Distance from the origin, used to check that phasor points lie on a circle.
double radius(QPointF p)
{
    return std::hypot(p.x(), p.y());
}

} // namespace

// Each private slot is one test, with init and cleanup run around each.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpLayout();
    void startUpGraphs();
    void tabOrderIsTheDesignedRing();
    void runWithDefaults();
    void stopDuringARun();
    void stopTwiceThenRun();
    void resetDuringARunKeepsTheOldFrequencies();
    void runInsideARunAndStopEndsOnlyTheInnerOne();
    void fieldChangedDuringARunHasNoEffect();
    void tooLargeNumberIsRefused_data();
    void tooLargeNumberIsRefused();
    void refusedRunLeavesTheRunningAnimationRunning();
    void periodCases_data();
    void periodCases();
    void resetShowsTheStartPositions();
    void quitDuringARunStopsAtOnce();
    void closingDuringARunEndsTheRun();

private:
    template<typename T> T* control(const char* name)
    {
        T* found = form->findChild<T*>(name);
        // qFatal ends the whole test process, not only the current test, when a named control is
        // absent.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // text(3) finds the child named "Text3"; picture and command follow the same pattern.
    QLineEdit* text(int n) { return control<QLineEdit>(qPrintable(QString("Text%1").arg(n))); }
    PlotPanel* picture(int n) { return control<PlotPanel>(qPrintable(QString("Picture%1").arg(n))); }
    QPushButton* command(int n) { return control<QPushButton>(qPrintable(QString("Command%1").arg(n))); }
    // A click on RUN returns once the run it started has ended.
    void click(int n) { untilItsRunEnds(*form, [&] { QTest::mouseClick(command(n), Qt::LeftButton); }); }
    // Label8 holds the period shown beside "T =".
    QString period() { return control<QLabel>("Label8")->text(); }

    // Owned here and replaced in every init, so no state carries from one test to the next.
    std::unique_ptr<Form1> form;
};

void TestForm1::init()
{
    form = std::make_unique<Form1>();
    // The test fails at once if the form could not be shown as expected.
    QVERIFY(showAsFound(*form));
}

void TestForm1::cleanup()
{
    form.reset();
}

void TestForm1::startUpLayout()
{
    QCOMPARE(form->windowTitle(), QString("KORVANDEL"));
    // The outer frame is as large as the screen.
    QCOMPARE(form->frameGeometry().size(), form->screen()->geometry().size());

    // Frame2 centred across the screen and a third of the way down.
    const QSize screen = form->screen()->geometry().size();
    const auto* frame2 = control<QGroupBox>("Frame2");
    // Screen pixels are turned into twips at 15 each before the frame's own 11745 by 8490 twips
    // are taken away; those are 783 by 566 pixels, the size checked next.
    QCOMPARE(frame2->pos(), QPoint(twipsToPixels(static_cast<float>((screen.width() * 15.0 - 11745) / 2)),
                                   twipsToPixels(static_cast<float>((screen.height() * 15.0 - 8490) / 3))));
    QCOMPARE(frame2->size(), QSize(783, 566));

    QCOMPARE(command(1)->text(), QString("RUN"));
    QCOMPARE(command(2)->text(), QString("STOP"));
    QCOMPARE(command(3)->text(), QString("QUIT"));
    QCOMPARE(command(4)->text(), QString("RESET"));
    QCOMPARE(command(1)->geometry(), QRect(16, 8, 72, 25));
    QCOMPARE(command(3)->geometry(), QRect(88, 32, 65, 25));
    QCOMPARE(picture(3)->geometry(), QRect(176, 64, 600, 160));
    QCOMPARE(picture(5)->geometry(), QRect(8, 400, 160, 160));

    const auto* frame1 = control<QGroupBox>("Frame1");
    // The length is checked separately because trimmed() hides the padding spaces.
    QCOMPARE(frame1->title().size(), 84);
    QCOMPARE(frame1->title().trimmed(), QString("amplitude - frequency - phase                     amplitude-frequency-phase"));
    QCOMPARE(frame1->font().family(), QString("Arial"));
    QCOMPARE(frame1->font().pointSizeF(), 9.75);
    QVERIFY(frame1->font().bold());
    // QFontInfo reports the font actually resolved, not the family that was asked for.
    QCOMPARE(QFontInfo(text(1)->font()).family(), QString("Liberation Sans"));

    // Amplitude, frequency and phase for wave 1, then the same three for wave 2.
    const QStringList defaults = {"5", "2.6", "0", "5", "1.8", "0"};
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(text(n)->text(), defaults[n - 1]);
    QCOMPARE(control<QLabel>("Label5")->text(), QString("wave 1"));
    QCOMPARE(control<QLabel>("Label6")->text(), QString("wave 2"));
    QCOMPARE(control<QLabel>("Label7")->text(), QString("T ="));
    // No period is shown before the first run.
    QCOMPARE(period(), QString());

    QCOMPARE(QApplication::focusWidget(), command(1));

    // Colours read from the screen: cyan window, cyan buttons, pale yellow
    // behind T even while it is empty.
    const QImage shot = form->grab().toImage();
    // The grab is in device pixels, so widget points are mapped into the form and scaled by the
    // ratio.
    const double dpr = form->devicePixelRatioF();
    auto at = [&](QWidget* w, QPoint p) { return shot.pixelColor(w->mapTo(form.get(), p) * dpr); };
    QCOMPARE(shot.pixelColor(2, 2), Colours::LightCyan);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(at(command(n), QPoint(4, 4)), Colours::LightCyan);
    QCOMPARE(at(control<QLabel>("Label8"), QPoint(10, 5)), Colours::PaleYellow);
}

void TestForm1::startUpGraphs()
{
    // Panels 1, 2 and 5 are phasor panels; panels 3, 4 and 6 plot against time.
    for (int n = 1; n <= 6; ++n) {
        PlotPanel* panel = picture(n);
        const QImage image = panel->grab().toImage();
        // Every marker is red on its origin; every axis is black.
        QCOMPARE(image.pixelColor(grabbedPixel(*panel, 0, 0) + QPoint(n == 3 || n == 4 || n == 6 ? 1 : 0, 0)), Colours::Red);
        const bool phasor = n == 1 || n == 2 || n == 5;
        // The points are chosen on the axis for each kind of panel: -6 for phasors and 30.5 for
        // time.
        QCOMPARE(image.pixelColor(grabbedPixel(*panel, phasor ? -6 : 30.5, 0)), Colours::Black);
        QCOMPARE(image.pixelColor(grabbedPixel(*panel, phasor ? 5 : 7.5, 5)), Colours::Yellow);
        if (!phasor)
            QCOMPARE(image.pixelColor(grabbedPixel(*panel, 45, 5)), Colours::LightGrey);
    }
}

void TestForm1::tabOrderIsTheDesignedRing()
{
    // The list ends with Text2 again, so the tenth Tab checks that focus wraps around the ring.
    const QList<QWidget*> ring = {text(2), text(6), text(5), text(4), text(3), text(1), command(4), command(3), command(1), command(2), text(2)};
    text(2)->setFocus();
    for (int i = 1; i < ring.size(); ++i) {
        // The key goes to whichever widget has focus, so each step follows the form's real tab
        // order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ring[i]);
    }
}

void TestForm1::runWithDefaults()
{
    bool stopHadFocus = false;
    // Queued before the click, it fires during the run and records whether STOP held focus then.
    duringRun([&] { stopHadFocus = QApplication::focusWidget() == command(2); });
    click(1);
    QVERIFY(stopHadFocus);
    QCOMPARE(period(), QString("5.00"));
    QCOMPARE(QApplication::focusWidget(), text(1));

    // Two circles of radius 5 and a rosette within radius 10, in magenta.
    for (int n : {1, 2}) {
        const QList<QPointF> points = pointsOf(*picture(n), Colours::Magenta);
        // More than 300 points means a full circle was drawn, and the 0.2 tolerance allows for
        // rasterising.
        QVERIFY(points.size() > 300);
        for (QPointF p : points)
            QVERIFY2(std::abs(radius(p) - 5) < 0.2, qPrintable(QString("Picture%1 at r = %2").arg(n).arg(radius(p))));
    }
    const QList<QPointF> sum = pointsOf(*picture(5), Colours::Magenta);
    QVERIFY(sum.size() > 1000);
    double farthest = 0;
    for (QPointF p : sum)
        farthest = std::max(farthest, radius(p));
    // With two amplitudes of 5, the sum can reach 10 at most; a farthest point above 9 shows that
    // the rosette came close to it.
    QVERIFY(farthest <= 10.2 && farthest > 9);

    // The time panels follow the formulas over the first five seconds.
    WaveParameters p;
    // The default texts must read without refusal so the expected positions use the form's own
    // values.
    QVERIFY(!ReadParameters(DefaultTexts, p));
    const double w1 = angularFrequency(p.Freq1), w2 = angularFrequency(p.Freq2);
    for (double t : {0.137, 0.9, 1.555, 2.345, 3.002, 4.444, 4.95}) {
        const Positions at = positionsAt(p, w1, w2, t);
        // At each sample time, the pixel at (X, height) on each time panel must be black trace.
        QCOMPARE(rasterOf(*picture(3)).pixelColor(rasterPixel(*picture(3), at.X, at.tip1.y)), Colours::Black);
        QCOMPARE(rasterOf(*picture(4)).pixelColor(rasterPixel(*picture(4), at.X, at.tip2.y)), Colours::Black);
        QCOMPARE(rasterOf(*picture(6)).pixelColor(rasterPixel(*picture(6), at.X, at.sum.y)), Colours::Black);
    }

    // The phasor markers end on the last points, at t = 10 s; the time
    // markers are out of sight.
    const Positions last = positionsAt(p, w1, w2, 10);
    QCOMPARE(picture(1)->grab().toImage().pixelColor(grabbedPixel(*picture(1), last.tip1.x, last.tip1.y)), Colours::Red);
    QCOMPARE(picture(5)->grab().toImage().pixelColor(grabbedPixel(*picture(5), last.sum.x, last.sum.y)), Colours::Red);
    for (int n : {3, 4, 6}) {
        const QImage image = picture(n)->grab().toImage();
        bool red = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red = red || image.pixelColor(x, y) == Colours::Red;
        QVERIFY(!red);
    }
}

void TestForm1::stopDuringARun()
{
    // Queued before RUN, so STOP lands about 100 steps into the run.
    afterSteps(100, [&] { click(2); });
    click(1);
    QCOMPARE(QApplication::focusWidget(), text(1));
    // Stopped after about 0.1 s: nothing drawn at 2 s.
    QVERIFY(traceInColumn(*picture(3), 0.5));
    QVERIFY(!traceInColumn(*picture(3), 20.3));

    // A later run starts again from t = 0 and goes to the end.
    click(4);
    click(1);
    QVERIFY(traceInColumn(*picture(3), 0.5));
    // A trace at 47.3 means the run reached the far end of the panel.
    QVERIFY(traceInColumn(*picture(3), 47.3));
}

void TestForm1::stopTwiceThenRun()
{
    // STOP with no run going, twice, must leave no pending stop that would cut the next run short.
    click(2);
    click(2);
    click(1);
    QVERIFY(traceInColumn(*picture(6), 47.3));
}

void TestForm1::resetDuringARunKeepsTheOldFrequencies()
{
    // About 3000 steps in, new amplitude and frequency texts are entered and RESET is clicked
    // inside the run.
    afterSteps(3000, [&] {
        text(1)->setText("3");
        text(2)->setText("1");
        click(4);
    });
    click(1);

    // The clear erased the radius-5 circle; the run went on at radius 3.
    const QList<QPointF> points = pointsOf(*picture(1), Colours::Magenta);
    // More than 100 magenta points, all near radius 3, remain after the clear.
    QVERIFY(points.size() > 100);
    for (QPointF p : points)
        QVERIFY2(std::abs(radius(p) - 3) < 0.2, qPrintable(QString("r = %1").arg(radius(p))));
    // Late points use the new amplitude with the run's old 2.6 Hz.
    WaveParameters p;
    // Amplitude 3 from the new text but frequency 2.6, the value the run started with, not the 1
    // now typed.
    QVERIFY(!ReadParameters({"3", "2.6", "0", "5", "1.8", "0"}, p));
    const double w1 = angularFrequency(p.Freq1);
    for (double t : {3.5, 4.2, 4.9}) {
        // Only wave 1's tip is checked, so wave 2's frequency is passed as 0.
        const Positions at = positionsAt(p, w1, 0, t);
        QCOMPARE(rasterOf(*picture(3)).pixelColor(rasterPixel(*picture(3), at.X, at.tip1.y)), Colours::Black);
    }
    QVERIFY(!traceInColumn(*picture(3), 1.1)); // the early trace was cleared
    // The period is still the one from the run's starting frequencies.
    QCOMPARE(period(), QString("5.00"));
}

void TestForm1::runInsideARunAndStopEndsOnlyTheInnerOne()
{
    // Becomes 1 when the inner STOP is clicked and 2 only if the nested RUN click returned after
    // it, which proves the inner run ended first.
    int innerRunStopped = 0;
    afterSteps(10, [&] {
        // Inside the outer run: a second RUN, then STOP inside the inner one.
        afterSteps(10, [&] {
            click(2);
            innerRunStopped = 1;
        });
        // This nested click blocks, inside a turn of the outer run, until the inner run has ended.
        click(1);
        // The inner run has ended here; the outer one goes on.
        if (innerRunStopped == 1)
            innerRunStopped = 2;
    });
    click(1);
    QCOMPARE(innerRunStopped, 2);
    // The outer run was not stopped: it drew to the end.
    QVERIFY(traceInColumn(*picture(3), 47.3));
    QCOMPARE(QApplication::focusWidget(), text(1));
}

void TestForm1::fieldChangedDuringARunHasNoEffect()
{
    // The texts change 50 steps into the run; the run must keep the values it read at its start.
    afterSteps(50, [&] {
        text(1)->setText("2");
        text(2)->setText("1");
    });
    click(1);
    const QList<QPointF> points = pointsOf(*picture(1), Colours::Magenta);
    QVERIFY(points.size() > 300);
    for (QPointF p : points)
        QVERIFY(std::abs(radius(p) - 5) < 0.2);
    QCOMPARE(period(), QString("5.00"));
}

void TestForm1::tooLargeNumberIsRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("button");

    // Columns: field number, text typed, button clicked (1 is RUN, 4 is RESET). 1e39 and -1e39 lie
    // beyond single precision's range of about ±3.4e38, and 1e400 beyond double's as well.
    QTest::newRow("RUN with 1e39 as phase 1") << 3 << "1e39" << 1;
    QTest::newRow("RUN with -1e39 as frequency 2") << 5 << "-1e39" << 1;
    QTest::newRow("RESET with 1e400 as amplitude 2") << 4 << "1e400" << 4;
}

void TestForm1::tooLargeNumberIsRefused()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(int, button);

    // A first full run gives a period and a drawing to compare against.
    click(1);
    const QString shownPeriod = period();
    const QImage before = rasterOf(*picture(1)).copy();

    text(field)->setText(typed);
    // Frequency 1 changes too, so any part of the input that was read would change the period.
    text(2)->setText("1"); // would change the period if anything were read
    click(button);

    // After refusal, the offending field keeps focus with all of its text selected, and the period
    // and the drawing stay as they were.
    QCOMPARE(QApplication::focusWidget(), text(field));
    QCOMPARE(text(field)->selectedText(), typed);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Number too large"));
    QCOMPARE(period(), shownPeriod);
    QCOMPARE(rasterOf(*picture(1)), before);
}

void TestForm1::refusedRunLeavesTheRunningAnimationRunning()
{
    // A refused RUN 20 steps into a run must leave the outer run drawing to its end at amplitude
    // 5.
    afterSteps(20, [&] {
        text(1)->setText("1e39");
        click(1);
    });
    click(1);
    QVERIFY(traceInColumn(*picture(3), 47.3));
    const QList<QPointF> points = pointsOf(*picture(1), Colours::Magenta);
    QVERIFY(points.size() > 300);
    for (QPointF p : points)
        QVERIFY(std::abs(radius(p) - 5) < 0.2);
}

void TestForm1::periodCases_data()
{
    QTest::addColumn<QString>("freq1");
    QTest::addColumn<QString>("freq2");
    QTest::addColumn<QString>("shown");

    // An em dash means no period is shown; 400 Hz is 40000 hundredths, above the signed 16-bit
    // limit of 32767.
    QTest::newRow("frequency 1 of zero: no period, still animates") << "0" << "1.8" << QString::fromUtf8("\u2014");
    QTest::newRow("empty frequency 1") << "" << "1.8" << QString::fromUtf8("\u2014");
    QTest::newRow("frequency out of 16-bit hundredths") << "400" << "1.8" << QString::fromUtf8("\u2014");
    QTest::newRow("100.00 shown whole") << "0.26" << "0.13" << "100.00";
    QTest::newRow("1 and 1") << "1" << "1" << "1.00";
}

void TestForm1::periodCases()
{
    QFETCH(QString, freq1);
    QFETCH(QString, freq2);
    QFETCH(QString, shown);

    // Text2 is frequency 1 and Text5 is frequency 2.
    text(2)->setText(freq1);
    text(5)->setText(freq2);
    click(1);
    QCOMPARE(period(), shown);
    auto* label8 = control<QLabel>("Label8");
    // The label must be wide enough for the whole text and never narrower than 33 pixels.
    QVERIFY(label8->width() >= label8->fontMetrics().horizontalAdvance(shown));
    QVERIFY(label8->width() >= 33);
    // The animation ran: wave 2 turned its full circle.
    QVERIFY(pointsOf(*picture(2), Colours::Magenta).size() > 300);
}

void TestForm1::resetShowsTheStartPositions()
{
    // A run first, so there is trace for RESET to clear.
    click(1);
    text(3)->setText("1.57");
    text(4)->setText("");
    click(4);
    // RESET hands focus to RUN.
    QCOMPARE(QApplication::focusWidget(), command(1));
    QCOMPARE(period(), QString("5.00"));
    QVERIFY(pointsOf(*picture(1), Colours::Magenta).isEmpty());
    // Phase 1.57, close to π/2, puts wave 1's marker at height 5 straight above the origin, on
    // both its phasor panel and its time panel.
    QCOMPARE(picture(1)->grab().toImage().pixelColor(grabbedPixel(*picture(1), 0, 5)), Colours::Red);
    QCOMPARE(picture(3)->grab().toImage().pixelColor(grabbedPixel(*picture(3), 0, 5) + QPoint(1, 0)), Colours::Red);
    // Amplitude 2 is empty, so 0: its marker sits on the origin.
    QCOMPARE(picture(2)->grab().toImage().pixelColor(grabbedPixel(*picture(2), 0, 0)), Colours::Red);
}

void TestForm1::quitDuringARunStopsAtOnce()
{
    // QUIT 10 steps in hides the form, and the RUN click returns.
    afterSteps(10, [&] { click(3); });
    click(1);
    QVERIFY(!form->isVisible());
    // Nothing more was drawn after QUIT.
    QVERIFY(!traceInColumn(*picture(3), 1.0));
}

void TestForm1::closingDuringARunEndsTheRun()
{
    // Closing the window must end the run in the same way QUIT does.
    afterSteps(10, [&] { form->close(); });
    click(1);
    QVERIFY(!form->isVisible());
    QVERIFY(!traceInColumn(*picture(3), 1.0));
}

// QTEST_MAIN builds the QApplication that widgets need; the moc include is required because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
