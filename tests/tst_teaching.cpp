// What a teacher uses beyond the four buttons: Pause and Continue, Step
// forward, the values under the pointer, the envelope and the examples.
#include "display/colours.h"
#include "sim/examples.h"
#include "sim/pace.h"
#include "sim/record.h"
#include "sim/step.h"
#include "sim/waves.h"
#include "support/formcontrols.h"
#include "support/shownform.h"
#include "window/form/form1.h"
#include "window/menu/choices.h"
#include "window/menu/settings.h"
#include "window/worksheet/worksheet.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The default waves, as the fields hold them at start.
constexpr float A = 5;
constexpr float F1 = 2.6f;
constexpr float F2 = 1.8f;
constexpr double TwoPiHere = 2 * 3.141592654;

// Whether anything of the window has a timer running, that is whether
// anything will wake the program without a command.
bool timerRunsIn(const QObject& window)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QList<QObject*> objects = window.findChildren<QObject*>();
    objects << const_cast<QObject*>(&window);
    for (QObject* object : objects)
        if (!dispatcher->registeredTimers(object).isEmpty())
            return true;
    return false;
}

// Calls action once the event loop has turned for ms milliseconds.
void later(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, std::move(action));
}

// Whether some magenta point of a phasor panel lies farther than r from the centre.
bool magentaBeyond(const PlotPanel& panel, double r)
{
    const QImage raster = rasterOf(panel);
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.pixelColor(x, y) == Colours::Magenta) {
                const QPointF p = fromRaster(panel, QPoint(x, y));
                if (std::hypot(p.x(), p.y()) > r)
                    return true;
            }
    return false;
}

// The pixel the pointer is on when it is over user point (x, y).
QPoint pointerOver(const PlotPanel& panel, double x, double y)
{
    const QPointF at = panel.toWidget(x, y);
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

QString fixed(double value, int decimals = 2)
{
    const QString text = QString::number(value, 'f', decimals);
    return text == "-" + QString::number(0.0, 'f', decimals) ? text.mid(1) : text;
}

} // namespace

class TestTeaching : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pauseHoldsTheRunAndContinueGoesOn_data();
    void pauseHoldsTheRunAndContinueGoesOn();
    void stepForwardMovesByTwentyMilliseconds_data();
    void stepForwardMovesByTwentyMilliseconds();
    void stepForwardAtTheEndEndsTheRun();
    void heldRunWakesNothing_data();
    void heldRunWakesNothing();
    void buttonsKeepTheirMeaningWhilePaused_data();
    void buttonsKeepTheirMeaningWhilePaused();
    void stepAndPauseWithoutAPausedRunDoNothing();
    void pausedAndContinuedManyTimes();
    void timePanelsReadTheFormulas_data();
    void timePanelsReadTheFormulas();
    void phasorPanelsReadTheMarkers();
    void envelopeFollowsTheFormula_data();
    void envelopeFollowsTheFormula();
    void envelopeLiesBeneathTheTraceAndIsSaved();
    void examplesFillTheFieldsAndReset();

private:
    template<typename T> T* control(const char* name) { return ::control<T>(*form, name); }
    QLineEdit* text(int n) { return control<QLineEdit>(qPrintable(QString("Text%1").arg(n))); }
    PlotPanel* picture(int n) { return control<PlotPanel>(qPrintable(QString("Picture%1").arg(n))); }
    // A click on RUN, and F5, return once the run they started has ended.
    void click(int n)
    {
        untilItsRunEnds(*form, [&] { QTest::mouseClick(control<QPushButton>(qPrintable(QString("Command%1").arg(n))), Qt::LeftButton); });
    }
    QAction* shortcutItem(const QKeySequence& key);
    QAction* pauseItem() { return shortcutItem(QKeySequence(Qt::ALT | Qt::Key_K)); }
    QAction* stepItem() { return shortcutItem(QKeySequence(Qt::ALT | Qt::Key_L)); }
    void pressPause() { QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier); }
    void pressStep() { QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier); }
    void run() { untilItsRunEnds(*form, [this] { QTest::keyClick(form.get(), Qt::Key_F5); }); }
    // What a tooltip over the panel at a pixel says; the same is then the
    // panel's accessible description.
    QString readout(PlotPanel* panel, QPoint at);
    // The marker of the panel where the formulas put it at t with the defaults.
    QRectF markerAt(int n, double t);
    std::array<QImage, 6> rasters();

    std::unique_ptr<Form1> form;
};

void TestTeaching::init()
{
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                  + "/org.korvandel.korvandel/korvandel.ini");
    form = std::make_unique<Form1>();
    QVERIFY(showAsFound(*form));
}

void TestTeaching::cleanup()
{
    form.reset();
}

QAction* TestTeaching::shortcutItem(const QKeySequence& key)
{
    for (QAction* action : form->contextMenu()->actions())
        if (action->shortcut() == key)
            return action;
    qFatal("no menu item for %s", qPrintable(key.toString()));
}

QString TestTeaching::readout(PlotPanel* panel, QPoint at)
{
    QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
    QApplication::sendEvent(panel, &help);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown == panel->accessibleDescription() ? shown : "tooltip '" + shown + "' but described as '" + panel->accessibleDescription() + "'";
}

QRectF TestTeaching::markerAt(int n, double t)
{
    const Positions at = positionsAt({A, F1, 0, A, F2, 0}, angularFrequency(F1), angularFrequency(F2), t);
    const PlanePoint tip = n == 1 ? at.tip1 : n == 2 ? at.tip2 : at.sum;
    return markerRectCentredOn(*picture(n), tip.x, tip.y);
}

std::array<QImage, 6> TestTeaching::rasters()
{
    std::array<QImage, 6> images;
    for (int n = 1; n <= 6; ++n)
        images[n - 1] = rasterOf(*picture(n));
    return images;
}

void TestTeaching::pauseHoldsTheRunAndContinueGoesOn_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<double>("paceWhilePaused");

    QTest::newRow("as fast as possible") << AsFastAsPossible << 0.0;
    QTest::newRow("ten times real time") << 10.0 << 0.0;
    QTest::newRow("slowed while paused") << 10.0 << 5.0;
}

void TestTeaching::pauseHoldsTheRunAndContinueGoesOn()
{
    QFETCH(double, pace);
    QFETCH(double, paceWhilePaused);

    run();
    const auto uninterrupted = rasters();
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);

    form->choices().choosePace(pace);
    constexpr std::size_t pausedAt = 2000;
    std::size_t drawnWhilePaused = 0;
    QRectF markerWhilePaused;
    QString itemWhilePaused;
    bool stepOfferedWhilePaused = false;
    QElapsedTimer sinceContinue;
    atStep(*form, pausedAt, [&] {
        pressPause();
        later(300, [&] {
            drawnWhilePaused = form->worksheet().latestRun()->rows().size();
            markerWhilePaused = picture(5)->markerRect();
            itemWhilePaused = pauseItem()->text();
            stepOfferedWhilePaused = stepItem()->isEnabled();
            if (paceWhilePaused > 0)
                form->choices().choosePace(paceWhilePaused);
            sinceContinue.start();
            pressPause();
        });
    });
    run();

    // Held for 300 ms after step 2000, where the formulas put it.
    QCOMPARE(drawnWhilePaused, pausedAt);
    QVERIFY2(samePlace(markerWhilePaused, markerAt(5, 2.0)), qPrintable(QString("the marker at (%1, %2), not (%3, %4)").arg(markerWhilePaused.x()).arg(markerWhilePaused.y()).arg(markerAt(5, 2.0).x()).arg(markerAt(5, 2.0).y())));
    QCOMPARE(itemWhilePaused, QString("Continue"));
    QVERIFY(stepOfferedWhilePaused);

    // Then on from the next step, every step once: the same picture as a
    // run never paused.
    const auto& rows = form->worksheet().latestRun()->rows();
    QCOMPARE(rows.size(), std::size_t(StepsPerRun));
    for (std::size_t i = 1; i < rows.size(); ++i)
        QVERIFY(std::abs(rows[i].t - rows[i - 1].t - StepSeconds) < 1e-9);
    const auto paused = rasters();
    for (int n = 0; n < 6; ++n)
        QVERIFY2(paused[n] == uninterrupted[n], qPrintable(QString("Picture%1").arg(n + 1)));

    // The 8000 steps after Continue take their time at the pace then
    // chosen: the pause is not made up by a sprint.
    const double paceAfter = paceWhilePaused > 0 ? paceWhilePaused : pace;
    if (paceAfter > 0) {
        const double atLeastMs = (StepsPerRun - pausedAt) * StepSeconds / paceAfter * 1000 - 20;
        QVERIFY2(sinceContinue.elapsed() >= atLeastMs, qPrintable(QString("%1 ms").arg(sinceContinue.elapsed())));
    }
    QCOMPARE(pauseItem()->text(), QString("Pause"));
    QVERIFY(!pauseItem()->isEnabled());
    QVERIFY(!stepItem()->isEnabled());
    QVERIFY(text(1)->hasFocus());
}

void TestTeaching::stepForwardMovesByTwentyMilliseconds_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<int>("pausedAt");

    QTest::newRow("as fast as possible") << AsFastAsPossible << 1000;
    QTest::newRow("real time") << RealTime << 300;
    QTest::newRow("slow motion x10") << 0.1 << 30;
}

void TestTeaching::stepForwardMovesByTwentyMilliseconds()
{
    QFETCH(double, pace);
    QFETCH(int, pausedAt);

    form->choices().choosePace(pace);
    QList<std::size_t> drawn;
    QList<QRectF> markers;
    auto look = [&] {
        drawn << form->worksheet().latestRun()->rows().size();
        markers << picture(1)->markerRect();
    };
    atStep(*form, pausedAt, [&] {
        pressPause();
        later(100, [&] {
            look();
            pressStep();
            later(200, [&] {
                look();
                pressStep();
                later(200, [&] {
                    look();
                    click(2);
                });
            });
        });
    });
    run();

    QCOMPARE(drawn, QList<std::size_t>({std::size_t(pausedAt), std::size_t(pausedAt + 20), std::size_t(pausedAt + 40)}));
    for (int i = 0; i < 3; ++i) {
        const double t = (pausedAt + 20 * i) * StepSeconds;
        QVERIFY2(samePlace(markers[i], markerAt(1, t)), qPrintable(QString("the marker at (%1, %2) after step %3").arg(markers[i].x()).arg(markers[i].y()).arg(t)));
    }
    // Every step of a step forward was drawn, not jumped over.
    QCOMPARE(form->worksheet().latestRun()->rows().size(), std::size_t(pausedAt + 40));
}

void TestTeaching::stepForwardAtTheEndEndsTheRun()
{
    bool runEnded = false;
    connect(form.get(), &Form1::runEnded, this, [&] { runEnded = true; });
    atStep(*form, StepsPerRun - 10, [&] {
        pressPause();
        later(50, [&] { pressStep(); });
    });
    run();
    QVERIFY(runEnded);
    QCOMPARE(form->worksheet().latestRun()->rows().size(), std::size_t(StepsPerRun));
    QVERIFY(text(1)->hasFocus());
    QVERIFY(!pauseItem()->isEnabled());
    // More steps asked for after the end change nothing.
    pressStep();
    pressStep();
    QCOMPARE(form->worksheet().latestRun()->rows().size(), std::size_t(StepsPerRun));
}

void TestTeaching::heldRunWakesNothing_data()
{
    QTest::addColumn<double>("pace");
    QTest::newRow("as fast as possible") << AsFastAsPossible;
    QTest::newRow("real time") << RealTime;
    QTest::newRow("slow motion x10") << 0.1;
}

void TestTeaching::heldRunWakesNothing()
{
    QFETCH(double, pace);

    form->choices().choosePace(pace);
    bool tickingWhileRunning = false;
    bool tickingWhileHeld = true;
    bool tickingAfterStepForward = true;
    atStep(*form, 100, [&] {
        tickingWhileRunning = timerRunsIn(*form);
        pressPause();
        later(100, [&] {
            tickingWhileHeld = timerRunsIn(*form);
            pressStep();
            later(200, [&] {
                tickingAfterStepForward = timerRunsIn(*form);
                click(2);
            });
        });
    });
    run();

    // The run's clock ticks while it goes on, and nothing does while it is
    // held, before and after a step forward: a class can stay paused for
    // long, and the program sleeps until a command comes.
    QVERIFY(tickingWhileRunning);
    QVERIFY(!tickingWhileHeld);
    QVERIFY(!tickingAfterStepForward);
    QCOMPARE(form->worksheet().latestRun()->rows().size(), std::size_t(120));
}

void TestTeaching::buttonsKeepTheirMeaningWhilePaused_data()
{
    QTest::addColumn<QString>("command");
    for (const char* command : {"STOP", "RESET", "nested RUN", "QUIT", "close"})
        QTest::newRow(command) << QString(command);
}

void TestTeaching::buttonsKeepTheirMeaningWhilePaused()
{
    QFETCH(QString, command);

    constexpr std::size_t pausedAt = 2000;
    std::size_t innerDrawn = 0;
    QString itemAfterInner;
    bool resetCleared = false;
    atStep(*form, pausedAt, [&] {
        pressPause();
        later(50, [&] {
            if (command == "STOP") {
                click(2);
            } else if (command == "RESET") {
                text(1)->setText("8");
                click(4);
                resetCleared = !containsColour(rasterOf(*picture(1)), Colours::Magenta) && !traceAt(*picture(3), 10);
                pressPause();
            } else if (command == "nested RUN") {
                // Runs to its end inside the paused run, which is still
                // paused after it.
                click(1);
                innerDrawn = form->worksheet().latestRun()->rows().size();
                itemAfterInner = pauseItem()->text();
                pressPause();
            } else if (command == "QUIT") {
                click(3);
            } else {
                form->close();
            }
        });
    });
    QElapsedTimer clock;
    clock.start();
    run();

    if (command == "STOP") {
        QCOMPARE(form->worksheet().latestRun()->rows().size(), pausedAt);
        QVERIFY(text(1)->hasFocus());
        QVERIFY(!pauseItem()->isEnabled());
    } else if (command == "RESET") {
        QVERIFY(resetCleared);
        // Continued on the cleared panels with the new amplitude.
        QCOMPARE(form->worksheet().latestRun()->rows().size(), std::size_t(StepsPerRun));
        QVERIFY(!traceAt(*picture(3), 10));
        QVERIFY(traceAt(*picture(3), 30));
        QVERIFY(magentaBeyond(*picture(1), 7.5));
    } else if (command == "nested RUN") {
        QCOMPARE(innerDrawn, std::size_t(StepsPerRun));
        QCOMPARE(itemAfterInner, QString("Continue"));
        QVERIFY(!pauseItem()->isEnabled());
    } else {
        QVERIFY(!form->isVisible());
        QVERIFY(form->ending());
    }
}

void TestTeaching::stepAndPauseWithoutAPausedRunDoNothing()
{
    // With no run, neither takes a character from the field being typed in.
    QLineEdit* field = text(2);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(field->text(), QString("2.6"));
    QCOMPARE(form->worksheet().latestRun(), nullptr);

    // During a run that is not paused, Step forward does nothing to it.
    atStep(*form, 100, [&] { pressStep(); });
    run();
    QCOMPARE(form->worksheet().latestRun()->rows().size(), std::size_t(StepsPerRun));
    QCOMPARE(pauseItem()->text(), QString("Pause"));
}

void TestTeaching::pausedAndContinuedManyTimes()
{
    run();
    const auto uninterrupted = rasters();
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);

    // Paused every 97 steps, continued at once, with a step forward at
    // every other pause.
    int pauses = 0;
    QTimer everyTurn;
    std::size_t lastPause = 0;
    connect(&everyTurn, &QTimer::timeout, this, [&] {
        if (!form->worksheet().latestRun())
            return;
        const std::size_t drawn = form->worksheet().latestRun()->rows().size();
        if (pauseItem()->text() == "Continue") {
            if (pauses % 2 == 0)
                pressStep();
            pressPause();
        } else if (drawn >= lastPause + 97 && pauseItem()->isEnabled()) {
            lastPause = drawn;
            ++pauses;
            pressPause();
        }
    });
    everyTurn.start(0);
    run();
    everyTurn.stop();

    QVERIFY2(pauses > 90, qPrintable(QString::number(pauses)));
    const auto& rows = form->worksheet().latestRun()->rows();
    QCOMPARE(rows.size(), std::size_t(StepsPerRun));
    const auto paused = rasters();
    for (int n = 0; n < 6; ++n)
        QVERIFY2(paused[n] == uninterrupted[n], qPrintable(QString("Picture%1").arg(n + 1)));
}

void TestTeaching::timePanelsReadTheFormulas_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<double>("t");
    for (int panel : {3, 4, 6})
        for (double t : {0.5, 2.5, 4.37})
            QTest::addRow("Picture%d at %.2f s", panel, t) << panel << t;
}

void TestTeaching::timePanelsReadTheFormulas()
{
    QFETCH(int, panel);
    QFETCH(double, t);

    // The parameters are those read at RESET.
    click(4);
    const double y1 = A * std::sin(TwoPiHere * double(F1) * t);
    const double y2 = A * std::sin(TwoPiHere * double(F2) * t);
    const double y = panel == 3 ? y1 : panel == 4 ? y2 : y1 + y2;
    QString expected = "t = " + fixed(t) + " s   y = " + fixed(y);
    if (panel == 6) {
        const double x1 = A * std::cos(TwoPiHere * double(F1) * t);
        const double x2 = A * std::cos(TwoPiHere * double(F2) * t);
        expected += "   envelope " + fixed(std::hypot(x1 + x2, y1 + y2)) + "   beats 0.80 Hz";
    }
    // Anywhere in the column of t: the height of the pointer does not matter.
    for (double height : {7.0, 0.0, -9.0})
        QCOMPARE(readout(picture(panel), pointerOver(*picture(panel), 10 * t, height)), expected);
}

void TestTeaching::phasorPanelsReadTheMarkers()
{
    // Before a run, after RESET: both waves along the axis, the sum as
    // long as it can be.
    click(4);
    const QPoint centre = picture(1)->rect().center();
    QCOMPARE(readout(picture(1), centre), QString::fromUtf8("length 5.00   angle 0.0°"));
    QCOMPARE(readout(picture(5), centre), QString::fromUtf8("length 10.00   angle 0.0°   1.00 of |a1| + |a2|"));

    // Paused at t = 1.234 s, where the markers are.
    QString wave2;
    QString sum;
    atStep(*form, 1234, [&] {
        pressPause();
        later(50, [&] {
            wave2 = readout(picture(2), centre);
            sum = readout(picture(5), centre);
            click(2);
        });
    });
    run();
    const double t = 1.234;
    const double angle2 = TwoPiHere * double(F2) * t;
    const double x = A * std::cos(TwoPiHere * double(F1) * t) + A * std::cos(angle2);
    const double y = A * std::sin(TwoPiHere * double(F1) * t) + A * std::sin(angle2);
    const double degrees2 = std::atan2(std::sin(angle2), std::cos(angle2)) * 180 / 3.141592654;
    QCOMPARE(wave2, "length 5.00   angle " + fixed(degrees2, 1) + QString::fromUtf8("°"));
    QCOMPARE(sum, "length " + fixed(std::hypot(x, y)) + "   angle " + fixed(std::atan2(y, x) * 180 / 3.141592654, 1)
                      + QString::fromUtf8("°   ") + fixed(std::hypot(x, y) / 10) + " of |a1| + |a2|");
}

void TestTeaching::envelopeFollowsTheFormula_data()
{
    QTest::addColumn<float>("a2");
    QTest::addRow("equal amplitudes") << 5.0f;
    QTest::addRow("unequal amplitudes") << 2.0f;
}

void TestTeaching::envelopeFollowsTheFormula()
{
    QFETCH(float, a2);

    form->setWaveTexts(1, {"5", "2.0", "0"});
    form->setWaveTexts(2, {QString::number(a2), "2.2", "0"});
    // Off, RESET draws none.
    click(4);
    QVERIFY(!containsColour(rasterOf(*picture(6)), Colours::Blue));

    ::menuItem(*form, "Envelope")->trigger();
    QVERIFY(remembered().envelope);
    click(4);
    PlotPanel& sum = *picture(6);
    const QImage raster = rasterOf(sum);
    const double dOmega = TwoPiHere * (double(2.0f) - double(2.2f));
    for (double t = 0; t <= 5; t += 0.25) {
        const double height = std::sqrt(25 + a2 * a2 + 2 * 5 * a2 * std::cos(dOmega * t));
        for (double sign : {1.0, -1.0})
            QVERIFY2(raster.pixelColor(rasterPixel(sum, 10 * t, sign * height)) == Colours::Blue,
                     qPrintable(QString("t = %1, %2").arg(t).arg(sign * height)));
    }
    // Equal waves fall silent at 2.5 s, where the envelope meets the axis;
    // unequal ones never do: nothing of it comes nearer than |a1 - a2|.
    const double nearest = std::abs(5 - a2);
    if (nearest == 0) {
        QCOMPARE(raster.pixelColor(rasterPixel(sum, 25, 0)), Colours::Blue);
    } else {
        const int above = rasterPixel(sum, 0, nearest - 0.2).y();
        const int below = rasterPixel(sum, 0, -(nearest - 0.2)).y();
        for (int y = above + 1; y < below; ++y)
            for (int x = 0; x < raster.width(); ++x)
                QVERIFY2(raster.pixelColor(x, y) != Colours::Blue, qPrintable(QString("at %1, %2").arg(x).arg(y)));
    }
    // The other panels have none.
    for (int n = 1; n <= 5; ++n)
        QVERIFY(!containsColour(rasterOf(*picture(n)), Colours::Blue));
}

void TestTeaching::envelopeLiesBeneathTheTraceAndIsSaved()
{
    form->choices().beginWith(AsFastAsPossible, false, true);
    // For this start only: nothing was remembered.
    QVERIFY(!remembered().envelope);
    QVERIFY(::menuItem(*form, "Envelope")->isChecked());

    run();
    QVERIFY(containsColour(rasterOf(*picture(6)), Colours::Blue));
    // Where the trace touches the envelope, at its crests, the trace is seen.
    PlotPanel& sum = *picture(6);
    int crestsSeen = 0;
    for (const StepPoints& row : form->worksheet().latestRun()->rows()) {
        if (row.t > 5)
            break;
        const double x = A * std::cos(TwoPiHere * double(F1) * row.t) + A * std::cos(TwoPiHere * double(F2) * row.t);
        if (std::abs(x) < 0.05 && std::abs(row.ysum) > 1) {
            ++crestsSeen;
            QCOMPARE(rasterOf(sum).pixelColor(rasterPixel(sum, 10 * row.t, row.ysum)), Colours::Black);
        }
    }
    QVERIFY(crestsSeen > 3);

    QTemporaryDir dir;
    const QString path = dir.filePath("envelope.png");
    QCOMPARE(form->worksheet().savePicture(path), std::nullopt);
    QVERIFY(containsColour(QImage(path), Colours::Blue));
}

void TestTeaching::examplesFillTheFieldsAndReset()
{
    QMenu* list = ::menuItem(*form, "Examples")->menu();
    QVERIFY(list);
    QCOMPARE(list->actions().size(), qsizetype(examples().size()));
    QVERIFY(examples().size() >= 6);
    for (std::size_t i = 0; i < examples().size(); ++i) {
        const Example& example = examples()[i];
        // A run's traces, then the example: cleared, not run.
        run();
        const RunRecord* before = form->worksheet().latestRun();
        QAction* item = list->actions()[int(i)];
        QCOMPARE(item->text(), QString(example.name));
        QVERIFY(!item->toolTip().isEmpty() && !item->toolTip().contains('\n'));
        item->trigger();
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(text(n)->text(), QString(example.texts[n - 1]));
        QVERIFY(!containsColour(rasterOf(*picture(1)), Colours::Magenta));
        QVERIFY(!traceAt(*picture(3), 10));
        QCOMPARE(form->worksheet().latestRun(), before);
        QVERIFY(control<QPushButton>("Command1")->hasFocus());
    }
}

QTEST_MAIN(TestTeaching)
#include "tst_teaching.moc"
