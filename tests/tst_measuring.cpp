// Measure in the window: the cursors A and B over the time panels, placed
// with the mouse or the keys of the sum's panel, and what it says.
#include "lesson/measure.h"
#include "support/formcontrols.h"
#include "support/shownform.h"
#include "window/form/measuring.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>
#include <set>

namespace {

// The ink the cursors are drawn in; grabs are compared against it pixel for pixel, so only an
// exact match counts as cursor.
const QColor Cursor = colourOf(CursorInk);

// The columns of a grabbed image of panel where the cursors' ink runs down
// most of the interior (labels over the panel hide some of it).
std::set<int> cursorColumns(PlotPanel& panel)
{
    // Converting to RGB32 reads every pixel in one format before the exact comparison with Cursor.
    const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double dpr = panel.devicePixelRatioF();
    // The grab is in device pixels while contentsRect is in logical ones, so the interior's height
    // is scaled: a 200-pixel interior at a ratio of 2 gives 400 rows.
    const int height = qRound(panel.contentsRect().height() * dpr);
    std::set<int> columns;
    for (int x = 0; x < shot.width(); ++x) {
        int inked = 0;
        for (int y = 0; y < shot.height(); ++y)
            inked += shot.pixelColor(x, y) == Cursor;
        // Three quarters of the interior, not all of it, because labels drawn over the panel cover
        // part of a cursor; with 400 rows a column needs at least 300 inked pixels.
        if (inked >= height * 3 / 4)
            columns.insert(x);
    }
    return columns;
}

// The columns a line at time t covers in a grab of panel, as wide as a trace.
std::set<int> expectedColumns(const PlotPanel& panel, double t)
{
    // The raster gives the trace's pen width and its column count, which decide how wide a cursor
    // line is and where it must stop.
    const Raster& raster = panel.scene().raster(panel.panel());
    const int pen = raster.pen();
    // Whole inside the interior at its right edge.
    const int first = grabbedPixel(panel, Measure::xAt(t), 0).x() - std::max(0, rasterPixel(panel, Measure::xAt(t), 0).x() + pen - raster.columns());
    std::set<int> columns;
    // The line covers exactly pen columns from first, as wide as a trace.
    for (int x = first; x < first + pen; ++x)
        columns.insert(x);
    return columns;
}

} // namespace

// Drives Measure in a shown Form1: placing A and B by code, mouse and keys, checking the grabbed
// pixels, the focus, the Tab ring, tooltips and accessible descriptions.
class TestMeasuring : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh window, shown as the user finds it.
    void init();
    // Destroying the window between tests keeps one test's cursors and focus out of the next.
    void cleanup();

    void offUntilChosenAndThenAsBefore();
    void cursorsAcrossTheTimePanels_data();
    void cursorsAcrossTheTimePanels();
    void pressAndDragPlaceAAndB_data();
    void pressAndDragPlaceAAndB();
    void keysMoveTheActiveCursor_data();
    void keysMoveTheActiveCursor();
    void theBeatPeriodMeasuredFromTheKeyboard();
    void escapeDuringARunStopsIt();
    void theEndOfARunLeavesTheFocus();
    void theKeyboardGoesWhereTheLessonSays();
    void otherPanelsKeepTheirReadouts();
    void withoutAnOutputHSaysSoAndTheRestWorks();

private:
    template<typename T> T* control(const char* name) { return ::control<T>(*form, name); }
    // Panels are found by object name, Picture1 to Picture6.
    PlotPanel* picture(int n) { return control<PlotPanel>(qPrintable(QString("Picture%1").arg(n))); }
    // Panels 3, 4 and 6 are the time panels; 1, 2 and 5 show phasors and never carry cursors.
    QList<PlotPanel*> timePanels() { return {picture(3), picture(4), picture(6)}; }
    // The run state is the window's RunState child, which holds the cursors' times and which
    // cursor is active.
    RunState& state() { return *form->findChild<RunState*>(); }
    QAction* measureItem() { return menuItem(*form, "Measure"); }
    // The fields of both waves, then RUN, until the run has ended.
    void runToTheEnd(const std::array<QString, 3>& wave1, const std::array<QString, 3>& wave2);
    // The widgets Tab visits from Text2 until it comes back.
    QList<QWidget*> tabRing();

    std::unique_ptr<Form1> form;
};

void TestMeasuring::init()
{
    // A new window for every test, so no test sees another's Measure state.
    form = std::make_unique<Form1>();
    QVERIFY(showAsFound(*form));
}

void TestMeasuring::cleanup()
{
    form.reset();
}

void TestMeasuring::runToTheEnd(const std::array<QString, 3>& wave1, const std::array<QString, 3>& wave2)
{
    // Each wave takes three field texts, set before the run so it uses them.
    form->setWaveTexts(1, wave1);
    form->setWaveTexts(2, wave2);
    // untilItsRunEnds returns only after the run started by pressRun has finished.
    untilItsRunEnds(*form, [this] { form->pressRun(); });
}

QList<QWidget*> TestMeasuring::tabRing()
{
    auto* start = control<QLineEdit>("Text2");
    // Text2 is where the ring starts and where it must come back to.
    start->setFocus();
    QList<QWidget*> ring {start};
    // At most 20 presses, so a ring that never returns to Text2 still ends.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The return to Text2 closes the ring and is not added again.
        if (QApplication::focusWidget() == start)
            break;
        ring << QApplication::focusWidget();
    }
    return ring;
}

void TestMeasuring::offUntilChosenAndThenAsBefore()
{
    QVERIFY(!measureItem()->isChecked());
    QVERIFY(!form->measuring().on());
    for (PlotPanel* panel : timePanels())
        QVERIFY2(cursorColumns(*panel).empty(), qPrintable(panel->objectName()));
    QCOMPARE(picture(6)->focusPolicy(), Qt::NoFocus);
    auto* frame2 = control<QGroupBox>("Frame2");
    const QList<QWidget*> ring = tabRing();
    // Without Measure the ring has ten widgets and the sum's panel is not among them.
    QCOMPARE(ring.size(), 10);
    // Focus is on Command1 for both grabs, so a focus frame cannot make them differ.
    control<QPushButton>("Command1")->setFocus();
    const QImage before = frame2->grab().toImage();

    // Alt+M from a field turns it on: the sum's panel has the keyboard.
    control<QLineEdit>("Text1")->setFocus();
    // Alt+M is sent to the field; it must reach the Measure item from there.
    QTest::keyClick(control<QLineEdit>("Text1"), Qt::Key_M, Qt::AltModifier);
    QVERIFY(form->measuring().on());
    QVERIFY(measureItem()->isChecked());
    QCOMPARE(QApplication::focusWidget(), picture(6));
    // Turning on places both cursors at 0 s with A active.
    QCOMPARE(state().measure().a(), 0.0);
    QCOMPARE(state().measure().b(), 0.0);
    QCOMPARE(state().measure().active(), Measure::Cursor::A);
    QVERIFY(!picture(6)->accessibleDescription().isEmpty());
    // In the Tab ring after STOP, where RUN leaves the keyboard.
    const QList<QWidget*> measuringRing = tabRing();
    // Measure adds exactly one stop, the sum's panel, at the ring's end, leaving the first ten in
    // their order.
    QCOMPARE(measuringRing.size(), 11);
    QCOMPARE(measuringRing.mid(0, 10), ring);
    QCOMPARE(measuringRing.last(), picture(6));
    // Text1 is the field the keyboard must return to when Measure goes off.
    control<QLineEdit>("Text1")->setFocus();

    // And off again from the panel: the keyboard back in the field, the
    // window's pixels and its Tab ring as they were.
    QTest::keyClick(picture(6), Qt::Key_M, Qt::AltModifier);
    QVERIFY(!form->measuring().on());
    QVERIFY(!measureItem()->isChecked());
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("Text1"));
    QCOMPARE(picture(6)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(picture(6)->accessibleDescription(), QString());
    // The ring must shrink back to exactly the ten widgets it had.
    QCOMPARE(tabRing(), ring);
    control<QPushButton>("Command1")->setFocus();
    const QImage after = frame2->grab().toImage();
    // An exact image comparison: any leftover cursor pixel or changed layout in Frame2 fails it.
    QCOMPARE(after, before);
}

void TestMeasuring::cursorsAcrossTheTimePanels_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("both at the start") << 0.0 << 0.0;
    // The waves of 2.0 and 2.4 Hz beat at 0.4 Hz, a period of 2.5 s, which is the span from 1.25
    // to 3.75.
    QTest::newRow("a beat period apart") << 1.25 << 3.75;
    // A time panel spans 0 to 5 s, so these put the cursors on both edges, where the right one is
    // shifted inward.
    QTest::newRow("at the panel's edges") << 0.0 << 5.0;
    // B may lie before A; both are still drawn.
    QTest::newRow("B before A") << 4.2 << 0.61;
}

void TestMeasuring::cursorsAcrossTheTimePanels()
{
    QFETCH(double, a);
    QFETCH(double, b);
    runToTheEnd({"5", "2.0", "0"}, {"5", "2.4", "0"});
    form->measuring().turnOnAt(a, b);
    for (PlotPanel* panel : timePanels()) {
        // When A and B are equal the merge adds nothing and a single line is expected.
        std::set<int> expected = expectedColumns(*panel, a);
        expected.merge(expectedColumns(*panel, b));
        QCOMPARE(cursorColumns(*panel), expected);
        // Over the drawing, never in it.
        QVERIFY2(!containsColour(rasterOf(*panel), Cursor), qPrintable(panel->objectName()));
    }
    // The phasor panels show none.
    for (int n : {1, 2, 5})
        QVERIFY(!containsColour(picture(n)->grab().toImage().convertToFormat(QImage::Format_RGB32), Cursor));

    // Turning off must take every cursor column away in all three panels.
    form->measuring().turnOff();
    for (PlotPanel* panel : timePanels())
        QVERIFY2(cursorColumns(*panel).empty(), qPrintable(panel->objectName()));
}

void TestMeasuring::pressAndDragPlaceAAndB_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<double>("press");
    QTest::addColumn<double>("release");
    QTest::newRow("in wave 1's panel") << 3 << 1.0 << 3.0;
    QTest::newRow("in wave 2's panel, leftwards") << 4 << 4.0 << 0.5;
    QTest::newRow("in the sum's panel") << 6 << 2.0 << 2.5;
}

void TestMeasuring::pressAndDragPlaceAAndB()
{
    QFETCH(int, panel);
    QFETCH(double, press);
    QFETCH(double, release);
    form->measuring().turnOn();
    PlotPanel* target = picture(panel);
    // The pixel the time falls on.
    const auto at = [&](double t) {
        const QPointF centre = target->toWidget(Measure::xAt(t), 0);
        return QPoint(int(std::floor(centre.x())), int(std::floor(centre.y())));
    };
    QTest::mousePress(target, Qt::LeftButton, {}, at(press));
    // The press alone places both A and B at the same time.
    QCOMPARE(state().measure().a(), state().measure().b());
    // The drag passes through the midpoint before release, so B follows the mouse.
    QTest::mouseMove(target, at((press + release) / 2));
    QTest::mouseRelease(target, Qt::LeftButton, {}, at(release));
    // Within a pixel's time.
    const double pixel = 1.0 / (target->contentsRect().width() / TimePanelSeconds);
    QVERIFY2(std::abs(state().measure().a() - press) <= pixel, qPrintable(QString::number(state().measure().a())));
    QVERIFY2(std::abs(state().measure().b() - release) <= pixel, qPrintable(QString::number(state().measure().b())));
    // Drawn at the same time in all three.
    for (PlotPanel* shown : timePanels()) {
        std::set<int> expected = expectedColumns(*shown, state().measure().a());
        expected.merge(expectedColumns(*shown, state().measure().b()));
        QCOMPARE(cursorColumns(*shown), expected);
    }
    // The sum's panel describes the measurement with the same line Measuring reports.
    QCOMPARE(picture(6)->accessibleDescription(), form->measuring().line());
}

void TestMeasuring::keysMoveTheActiveCursor_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("said");
    // Left and Right move the active cursor by 0.01 s, Shift with them by 0.1 s.
    QTest::newRow("Left") << 1.0 << int(Qt::Key_Left) << Qt::KeyboardModifiers() << "A = 0.99 s";
    QTest::newRow("Right") << 1.0 << int(Qt::Key_Right) << Qt::KeyboardModifiers() << "A = 1.01 s";
    QTest::newRow("Shift+Left") << 1.0 << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A = 0.90 s";
    QTest::newRow("Shift+Right") << 1.0 << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A = 1.10 s";
    // Home and End jump to the panel's ends, 0 and 5 s.
    QTest::newRow("Home") << 1.0 << int(Qt::Key_Home) << Qt::KeyboardModifiers() << "A = 0.00 s";
    QTest::newRow("End") << 1.0 << int(Qt::Key_End) << Qt::KeyboardModifiers() << "A = 5.00 s";
    // Moves are clamped: 5.00 + 0.01 stays 5.00, and 0.05 − 0.10 gives 0.00, not a negative time.
    QTest::newRow("Right at the right edge") << 5.0 << int(Qt::Key_Right) << Qt::KeyboardModifiers() << "A = 5.00 s";
    QTest::newRow("Shift+Left near the left edge") << 0.05 << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                   << "A = 0.00 s";
    // A key with no meaning leaves A where it was.
    QTest::newRow("a letter that means nothing") << 1.0 << int(Qt::Key_X) << Qt::KeyboardModifiers() << "A = 1.00 s";
}

void TestMeasuring::keysMoveTheActiveCursor()
{
    QFETCH(double, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, said);
    // A is the cursor the key moves; B is set to 2.0 s so the line's second reading is known.
    form->measuring().turnOnAt(from, 2.0);
    QTest::keyClick(picture(6), Qt::Key(key), modifiers);
    const QString line = picture(6)->accessibleDescription();
    // The readout starts with A's new time, then B unchanged, three spaces between them.
    QVERIFY2(line.startsWith(said + "   B = 2.00 s"), qPrintable(line));
    // B stays.
    QCOMPARE(state().measure().b(), 2.0);
}

void TestMeasuring::theBeatPeriodMeasuredFromTheKeyboard()
{
    runToTheEnd({"5", "2.0", "0"}, {"5", "2.4", "0"});
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Alt+M goes to whatever widget holds the keyboard after the run.
    QTest::keyClick(focus, Qt::Key_M, Qt::AltModifier);
    PlotPanel* sum = picture(6);
    QCOMPARE(QApplication::focusWidget(), sum);
    // The keys must leave A at 1.25 s and B at 3.75 s, one beat period apart.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Space, Qt::Key_PageDown, Qt::Key_PageDown})
        QTest::keyClick(QApplication::focusWidget(), key);
    // Δt = 3.75 − 1.25 = 2.50 s, its reciprocal 0.40 Hz, equal to |2.0 − 2.4| Hz.
    const QString expected = QString::fromUtf8("A = 1.25 s   B = 3.75 s   Δt = 2.50 s   1/Δt = 0.40 Hz   |f₁ − f₂| = 0.40 Hz");
    QCOMPARE(sum->accessibleDescription(), expected);
    // On screen where the readout shows.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expected);
    // The cursors where the line says.
    for (PlotPanel* panel : timePanels()) {
        std::set<int> columns = expectedColumns(*panel, 1.25);
        columns.merge(expectedColumns(*panel, 3.75));
        QCOMPARE(cursorColumns(*panel), columns);
    }

    // Esc leaves: no cursors, the item unchecked, the panel out of the ring.
    QTest::keyClick(sum, Qt::Key_Escape);
    QVERIFY(!form->measuring().on());
    QVERIFY(!measureItem()->isChecked());
    QCOMPARE(sum->focusPolicy(), Qt::NoFocus);
    QCOMPARE(sum->accessibleDescription(), QString());
    // Esc gives the keyboard back to the widget that had it before Alt+M.
    QCOMPARE(QApplication::focusWidget(), focus);
    for (PlotPanel* panel : timePanels())
        QVERIFY(cursorColumns(*panel).empty());
}

void TestMeasuring::escapeDuringARunStopsIt()
{
    form->measuring().turnOn();
    PlotPanel* sum = picture(6);
    untilItsRunEnds(*form, [&] {
        form->pressRun();
        // Esc is pressed after 100 steps of the run, from the focused sum's panel.
        afterSteps(100, [sum] {
            sum->setFocus();
            QTest::keyClick(sum, Qt::Key_Escape);
        });
    });
    // Fewer than 1000 rows in the latest run is how the test tells the run was cut short.
    QVERIFY(form->worksheet().latestRun()->rows().size() < 1000);
    // Only the run ended.
    QVERIFY(form->measuring().on());
    QVERIFY(measureItem()->isChecked());
}

// The lesson's script of what a user does and where the keyboard is after
// each, which the page follows too.
void TestMeasuring::theKeyboardGoesWhereTheLessonSays()
{
    // KEYBOARD_SCRIPT names the lesson's script: a JSON array of steps, each with "do" and
    // "holder".
    QFile file(KEYBOARD_SCRIPT);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray script = QJsonDocument::fromJson(file.readAll()).array();
    QVERIFY(!script.isEmpty());
    // A fresh window, not yet opened: "open" is its first step.
    form = std::make_unique<Form1>();
    for (const QJsonValue& step : script) {
        const QString action = step["do"].toString();
        // The widget holding the keyboard before the step is the one keys are sent to.
        QWidget* holder = QApplication::focusWidget();
        if (action == "open") {
            QVERIFY(showAsFound(*form));
        } else if (action == "measure") {
            QTest::keyClick(holder, Qt::Key_M, Qt::AltModifier);
        } else if (action == "run") {
            QTest::keyClick(holder, Qt::Key_F5);
        } else if (action == "run ends") {
            // A run may take long; the wait for its end is up to 60 s.
            QTRY_VERIFY_WITH_TIMEOUT(!state().lesson().running(), 60000);
        } else if (action.startsWith("focus ")) {
            // "focus " and "click " are both six characters; what follows is a widget's object
            // name.
            control<QWidget>(qPrintable(action.mid(6)))->setFocus(Qt::MouseFocusReason);
        } else if (action.startsWith("click ")) {
            QTest::mouseClick(control<QPushButton>(qPrintable(action.mid(6))), Qt::LeftButton);
        } else if (action == "Tab" || action == "Shift+Tab" || action == "Escape") {
            // QKeySequence parses each of the three names into its key and modifiers.
            QTest::keyClick(holder, QKeySequence(action)[0].key(), QKeySequence(action)[0].keyboardModifiers());
        } else {
            QFAIL(qPrintable("no such step: " + action));
        }
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(now, qPrintable(action));
        // The step's action is added to both sides so a failing comparison names the step.
        QCOMPARE(now->objectName() + " after " + action, step["holder"].toString() + " after " + action);
    }
}

void TestMeasuring::theEndOfARunLeavesTheFocus()
{
    form->measuring().turnOn();
    PlotPanel* sum = picture(6);
    untilItsRunEnds(*form, [&] {
        form->pressRun();
        // Focus is moved to the sum's panel during the run, after 10 steps.
        afterSteps(10, [sum] { sum->setFocus(); });
    });
    QCOMPARE(QApplication::focusWidget(), sum);
    // The keys go on working.
    QTest::keyClick(sum, Qt::Key_End);
    // End still works after the run: A goes to 5.00 s.
    QVERIFY2(sum->accessibleDescription().startsWith("A = 5.00 s"), qPrintable(sum->accessibleDescription()));

    // A RUN from the sum's panel leaves the keyboard there throughout.
    untilItsRunEnds(*form, [&] {
        QTest::keyClick(sum, Qt::Key_F5);
        // The check runs during the run, so focus must stay on the panel throughout, not only at
        // the end.
        afterSteps(10, [sum] { QCOMPARE(QApplication::focusWidget(), sum); });
    });
    QCOMPARE(QApplication::focusWidget(), sum);

    // Without Measure the end of a run goes to the first field, as ever.
    form->measuring().turnOff();
    untilItsRunEnds(*form, [this] { form->pressRun(); });
    // With Measure off the end of a run puts the keyboard in Text1.
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("Text1"));
}

void TestMeasuring::otherPanelsKeepTheirReadouts()
{
    form->measuring().turnOnAt(1, 2);
    for (int n : {3, 6}) {
        PlotPanel* panel = picture(n);
        // The point at 3.0 s and level 5 in each panel's coordinates, floored to a pixel.
        const QPointF centre = panel->toWidget(Measure::xAt(3.0), 5);
        const QPoint at(int(std::floor(centre.x())), int(std::floor(centre.y())));
        // A tooltip help event is sent directly, as the pointer resting there would cause.
        QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
        QApplication::sendEvent(panel, &help);
        QVERIFY(QToolTip::isVisible());
        // Only the sum's panel shows the measurement line; wave 1's panel keeps its own time
        // readout.
        if (n == 6)
            QCOMPARE(QToolTip::text(), form->measuring().line());
        else
            QVERIFY2(QToolTip::text().startsWith("t = 3.00 s"), qPrintable(QToolTip::text()));
        // Hiding the tip makes the next panel's visibility check its own.
        QToolTip::hideText();
    }
    // The pointer leaving keeps the line as the sum's description.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picture(6), &leave);
    // Leaving must not clear the line from the sum's accessible description.
    QCOMPARE(picture(6)->accessibleDescription(), form->measuring().line());
}

void TestMeasuring::withoutAnOutputHSaysSoAndTheRestWorks()
{
    form->measuring().turnOn();
    PlotPanel* sum = picture(6);
    // H asks to hear the graph; without an output the description says so in one sentence.
    QTest::keyClick(sum, Qt::Key_H);
    const QString said = sum->accessibleDescription();
    QVERIFY2(said.startsWith("The graph cannot be heard: ") && said.endsWith('.') && !said.contains('\n'), qPrintable(said));
    QTest::keyClick(sum, Qt::Key_Right);
    // The keys still work after that message: Right moves A from 0 to 0.01 s.
    QVERIFY2(sum->accessibleDescription().startsWith("A = 0.01 s"), qPrintable(sum->accessibleDescription()));
}

QTEST_MAIN(TestMeasuring)
#include "tst_measuring.moc"
