// The commands beyond the four buttons: shortcuts, the context menu, the
// pace and what is remembered of it.
#include "display/colours.h"
#include "sim/pace.h"
#include "sim/record.h"
#include "support/formcontrols.h"
#include "support/shownform.h"
#include "window/form/form1.h"
#include "window/menu/choices.h"
#include "window/menu/settings.h"
#include "window/run/runclock.h"
#include "window/start/commandlinestart.h"
#include "window/worksheet/worksheet.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace {

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/org.korvandel.korvandel/korvandel.ini";
}

// A clock that stands still for 20 ms at a time and then jumps, so that a
// paced run finds many steps due at once when it wakes: at pace 10, the
// 200 steps of the 20 ms just passed.
RunClock::Time jumpingClock()
{
    using namespace std::chrono;
    const auto real = steady_clock::now().time_since_epoch();
    return duration_cast<RunClock::Time>(floor<milliseconds>(real) / 20 * 20);
}

// What a paced run with a jumping clock has drawn at each turn of the event
// loop, among them every yield of the run, and what the clock read then.
struct YieldWatch {
    struct Turn {
        std::size_t drawn = 0;
        RunClock::Time clock {};
    };
    QList<Turn> turns;
    QTimer everyTurn;

    explicit YieldWatch(const Form1& form)
    {
        // A timer of no interval fires at every turn of the event loop.
        QObject::connect(&everyTurn, &QTimer::timeout, [this, &form] {
            if (form.worksheet().latestRun())
                turns.append({form.worksheet().latestRun()->rows().size(), jumpingClock()});
        });
        everyTurn.start(0);
        RunClock::readFrom(jumpingClock);
    }
    ~YieldWatch() { RunClock::readFrom(nullptr); }

    // Whether some turn saw more than one new step: a step drawn without
    // a yield after it.
    bool anyStepWithoutAYield() const
    {
        for (qsizetype i = 1; i < turns.size(); ++i)
            if (turns[i].drawn > turns[i - 1].drawn + 1)
                return true;
        return false;
    }
    // The most steps drawn while the clock stood still: in one wake.
    std::size_t mostInOneWake() const
    {
        std::size_t most = 0;
        qsizetype first = 0;
        for (qsizetype i = 1; i < turns.size(); ++i) {
            if (turns[i].clock != turns[first].clock)
                first = i;
            most = std::max(most, turns[i].drawn - turns[first].drawn);
        }
        return most;
    }
};

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shortcutsDoWhatTheButtonsDo();
    void escapeStopsARunFromAnywhere();
    void quitShortcutEndsARun();
    void typingInAFieldIsNotTaken();
    void rightClickOutsideTheFieldsOpensTheMenu();
    void rightClickOnAFieldKeepsTheFieldsOwnMenu();
    void menuFromTheKeyboard();
    void itemPressedOverTheAccessibilityBusClosesTheMenu();
    void pacedRunDrawsEveryStepAsAnUnpacedOne();
    void aWakeDrawsEveryDueStepWithAYieldAfterEach();
    void stopBetweenTwoStepsOfOneWakeStopsThere();
    void stopBetweenTwoStepsStopsThere_data();
    void stopBetweenTwoStepsStopsThere();
    void paceChangedDuringARunTakesEffect();
    void stopDuringASlowRunEndsItAtOnce();
    void nestedRunsAtAPace();
    void chosenPaceIsRemembered();
    void commandLinePaceGetsAMenuItem();
    void soundItemSaysWhyItCannotBeChosen();
    void damagedSettingsGiveTheDefault_data();
    void damagedSettingsGiveTheDefault();

private:
    template<typename T> T* control(const char* name) { return ::control<T>(*form, name); }
    QLineEdit* text(int n) { return control<QLineEdit>(qPrintable(QString("Text%1").arg(n))); }
    PlotPanel* picture(int n) { return control<PlotPanel>(qPrintable(QString("Picture%1").arg(n))); }
    QString period() { return control<QLabel>("Label8")->text(); }
    QAction* menuItem(const QString& text) { return ::menuItem(*form, text); }
    // F5 pressed on target; returns once the run it started has ended.
    void pressF5(QWidget* target) { untilItsRunEnds(*form, [target] { QTest::keyClick(target, Qt::Key_F5); }); }
    void showForm(std::unique_ptr<Form1> fresh);

    std::unique_ptr<Form1> form;
};

void TestCommands::init()
{
    QFile::remove(settingsFile());
    showForm(std::make_unique<Form1>());
}

void TestCommands::showForm(std::unique_ptr<Form1> fresh)
{
    form = std::move(fresh);
    QVERIFY(showAsFound(*form));
}

void TestCommands::cleanup()
{
    form.reset();
}

void TestCommands::shortcutsDoWhatTheButtonsDo()
{
    // F5 runs, with the focus in a field.
    text(2)->setFocus();
    pressF5(text(2));
    QCOMPARE(period(), QString("5.00"));
    QVERIFY(traceAt(*picture(3), 49));
    QVERIFY(text(1)->hasFocus());

    // Ctrl+R resets: the traces are gone and the focus is on RUN.
    QTest::keyClick(text(1), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!traceAt(*picture(3), 49));
    QVERIFY(control<QPushButton>("Command1")->hasFocus());
    QCOMPARE(period(), QString("5.00"));
}

void TestCommands::escapeStopsARunFromAnywhere()
{
    afterSteps(100, [this] { QTest::keyClick(text(4), Qt::Key_Escape); });
    pressF5(form.get());
    QVERIFY(traceAt(*picture(3), 0.5));
    QVERIFY(!traceAt(*picture(3), 20));
    QVERIFY(text(1)->hasFocus());
}

void TestCommands::quitShortcutEndsARun()
{
    afterSteps(50, [this] { QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier); });
    pressF5(form.get());
    QVERIFY(!form->isVisible());
    QVERIFY(!traceAt(*picture(3), 20));
}

void TestCommands::typingInAFieldIsNotTaken()
{
    QLineEdit* field = text(2);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "2.0");
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, "3");
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "5");
    QCOMPARE(field->text(), QString("3.5"));
    QCOMPARE(period(), QString());
}

void TestCommands::rightClickOutsideTheFieldsOpensTheMenu()
{
    QMenu* menu = form->contextMenu();
    QVERIFY(!menu->isVisible());
    for (QWidget* target : {static_cast<QWidget*>(picture(5)), static_cast<QWidget*>(control<QPushButton>("Command3")),
                            static_cast<QWidget*>(control<QWidget>("Frame2"))}) {
        const QPoint at = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QTRY_VERIFY2(menu->isVisible(), qPrintable(target->objectName()));
        menu->hide();
    }

    QStringList texts;
    QStringList keys;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        keys << action->shortcut().toString();
    }
    QCOMPARE(texts, QStringList({"Run", "Stop", "Reset", "Pause", "Step forward", "As fast as possible", "Real time",
                                 "Slow motion \u00d74", "Slow motion \u00d710", "Sound (paced runs only)", "Envelope", "Measure", "Examples", "Language",
                                 "Fill the screen", "Save picture\u2026", "Save data\u2026", "Quit"}));
    QCOMPARE(keys, QStringList({"F5", "Esc", "Ctrl+R", "Alt+K", "Alt+L", "", "", "", "", "Ctrl+M", "", "Alt+M", "", "", "", "Ctrl+S",
                                "Ctrl+Shift+S", "Ctrl+Q"}));
    QVERIFY(menuItem("As fast as possible")->isChecked());
}

void TestCommands::rightClickOnAFieldKeepsTheFieldsOwnMenu()
{
    QLineEdit* field = text(1);
    const QPoint at = field->rect().center();
    QTimer::singleShot(200, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    QVERIFY(event.isAccepted());
    QVERIFY(!form->contextMenu()->isVisible());
}

void TestCommands::menuFromTheKeyboard()
{
    QTest::keyClick(form.get(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(form->contextMenu()->isVisible());
    QTest::keyClick(form->contextMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!form->contextMenu()->isVisible());

    // The Menu key, pressed as the window system delivers it, on a button.
    control<QPushButton>("Command1")->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_Menu);
    QTRY_VERIFY(form->contextMenu()->isVisible());
    QTest::keyClick(form->contextMenu(), Qt::Key_Escape);
}

void TestCommands::itemPressedOverTheAccessibilityBusClosesTheMenu()
{
    form->choices().choosePace(0.25);
    QMenu* menu = form->contextMenu();
    menu->popup(form->mapToGlobal(QPoint(40, 40)));
    QTRY_VERIFY(menu->isVisible());

    // Voice control and switch access press an item through its
    // accessible action, as a screen reader user's "Press" does.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(access);
    QAccessibleInterface* fastest = nullptr;
    for (int i = 0; i < access->childCount(); ++i)
        if (access->child(i)->text(QAccessible::Name) == "As fast as possible")
            fastest = access->child(i);
    QVERIFY(fastest && fastest->actionInterface());
    fastest->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    // The command ran, the menu closed and let go of the keyboard: the next
    // key reaches the window.
    QCOMPARE(form->choices().pace(), AsFastAsPossible);
    QVERIFY(!menu->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    untilItsRunEnds(*form, [this] { QTest::keyClick(form->windowHandle(), Qt::Key_F5); });
    QVERIFY(traceAt(*picture(3), 49));
}

void TestCommands::pacedRunDrawsEveryStepAsAnUnpacedOne()
{
    pressF5(form.get());
    QImage unpaced[6];
    for (int n = 1; n <= 6; ++n)
        unpaced[n - 1] = rasterOf(*picture(n));

    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    form->choices().choosePace(10);
    QElapsedTimer clock;
    clock.start();
    pressF5(form.get());
    // Ten seconds of simulated time at ten times real time.
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    for (int n = 1; n <= 6; ++n)
        QVERIFY2(rasterOf(*picture(n)) == unpaced[n - 1], qPrintable(QString("Picture%1").arg(n)));
}

void TestCommands::aWakeDrawsEveryDueStepWithAYieldAfterEach()
{
    form->choices().choosePace(10);
    YieldWatch watch(*form);
    pressF5(form.get());
    const auto& rows = form->worksheet().latestRun()->rows();
    QCOMPARE(rows.size(), std::size_t(StepsPerRun));
    for (std::size_t i = 1; i < rows.size(); ++i)
        QVERIFY(rows[i].t > rows[i - 1].t);
    QVERIFY(!watch.anyStepWithoutAYield());
    QVERIFY2(watch.mostInOneWake() >= 150, qPrintable(QString::number(watch.mostInOneWake())));
    QVERIFY(traceAt(*picture(6), 49.5));
}

void TestCommands::stopBetweenTwoStepsOfOneWakeStopsThere()
{
    // The wakes end at multiples of 200 steps; step 777 is in the middle
    // of one, with the steps up to 800 already due.
    form->choices().choosePace(10);
    YieldWatch watch(*form);
    QObject::connect(&watch.everyTurn, &QTimer::timeout, [this] {
        if (form->worksheet().latestRun() && form->worksheet().latestRun()->rows().size() == 777)
            QTest::keyClick(form.get(), Qt::Key_Escape);
    });
    pressF5(form.get());
    QCOMPARE(form->worksheet().latestRun()->rows().size(), std::size_t(777));
    QVERIFY(!watch.anyStepWithoutAYield());
}

void TestCommands::stopBetweenTwoStepsStopsThere_data()
{
    QTest::addColumn<double>("pace");
    QTest::addColumn<int>("stoppedAt");
    QTest::newRow("as fast as possible, after the first step") << AsFastAsPossible << 1;
    QTest::newRow("as fast as possible") << AsFastAsPossible << 4321;
    QTest::newRow("real time") << RealTime << 250;
}

void TestCommands::stopBetweenTwoStepsStopsThere()
{
    QFETCH(double, pace);
    QFETCH(int, stoppedAt);

    form->choices().choosePace(pace);
    atStep(*form, std::size_t(stoppedAt), [this] { QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton); });
    pressF5(form.get());
    // Not one step more.
    QCOMPARE(form->worksheet().latestRun()->rows().size(), std::size_t(stoppedAt));
    QVERIFY(text(1)->hasFocus());
}

void TestCommands::paceChangedDuringARunTakesEffect()
{
    // Slowed to a step a tenth of a second after 100 steps, then let go again
    // by the menu after a while: the run ends complete.
    bool slowSeen = false;
    afterSteps(100, [&] {
        form->choices().choosePace(0.01);
        QTimer::singleShot(500, [&] {
            slowSeen = traceAt(*picture(3), 1.0) && !traceAt(*picture(3), 2.0);
            menuItem("As fast as possible")->trigger();
        });
    });
    pressF5(form.get());
    QVERIFY2(slowSeen, "half a second at a step a tenth of a second drew about 5 steps");
    for (double X : {0.5, 1.5, 10.0, 30.0, 49.5})
        QVERIFY(traceAt(*picture(6), X));
    QCOMPARE(form->choices().pace(), AsFastAsPossible);
}

void TestCommands::stopDuringASlowRunEndsItAtOnce()
{
    form->choices().choosePace(SlowestPace);
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(350, [this] { QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton); });
    pressF5(form.get());
    // A full run at this pace would take a thousand seconds.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // A few steps were drawn, three eighths of a turn of wave 1 were not.
    const QImage wave1 = rasterOf(*picture(1));
    const double angle = 2 * 3.141592654 * 2.6f * 0.001;
    QCOMPARE(wave1.pixelColor(rasterPixel(*picture(1), 5 * std::cos(angle), 5 * std::sin(angle))), Colours::Magenta);
    QCOMPARE(wave1.pixelColor(rasterPixel(*picture(1), -3.54, 3.54)), Colours::Yellow);
    QVERIFY(text(1)->hasFocus());

    // Closing the window during a slow run ends it as well.
    QTimer::singleShot(250, [this] { form->close(); });
    pressF5(form.get());
    QVERIFY(!form->isVisible());
}

void TestCommands::nestedRunsAtAPace()
{
    form->choices().choosePace(10);
    // A run started inside a paced run finishes before the outer one goes on;
    // both reach the end.
    int innerEnded = 0;
    afterSteps(200, [&] {
        pressF5(form.get());
        innerEnded = traceAt(*picture(6), 49.5) ? 1 : -1;
    });
    pressF5(form.get());
    QCOMPARE(innerEnded, 1);
    QVERIFY(text(1)->hasFocus());
}

void TestCommands::chosenPaceIsRemembered()
{
    QCOMPARE(remembered().pace, AsFastAsPossible);
    menuItem("Real time")->trigger();
    QCOMPARE(form->choices().pace(), RealTime);
    QCOMPARE(remembered().pace, RealTime);
    menuItem("Slow motion \u00d710")->trigger();
    QCOMPARE(remembered().pace, 0.1);
    QVERIFY(menuItem("Slow motion \u00d710")->isChecked());
    QVERIFY(!menuItem("Real time")->isChecked());
}

void TestCommands::commandLinePaceGetsAMenuItem()
{
    StartOptions options;
    options.wave1 = std::array<QString, 3> {"4", "2.0", "0"};
    options.wave2 = std::array<QString, 3> {"3", " 2.5", "1e-3"};
    auto fresh = std::make_unique<Form1>();
    new CommandLineStart(options, 0.5, *fresh);
    showForm(std::move(fresh));
    QCOMPARE(form->choices().pace(), 0.5);
    QAction* own = menuItem("0.5 \u00d7 real time");
    QVERIFY(own->isChecked());
    QCOMPARE(text(1)->text(), QString("4"));
    QCOMPARE(text(2)->text(), QString("2.0"));
    QCOMPARE(text(5)->text(), QString(" 2.5"));
    QCOMPARE(text(6)->text(), QString("1e-3"));
    // The command line's pace is not remembered; a choice from the menu is.
    QCOMPARE(remembered().pace, AsFastAsPossible);
    menuItem("Real time")->trigger();
    QVERIFY(!own->isChecked());
    own->trigger();
    QCOMPARE(form->choices().pace(), 0.5);
}

void TestCommands::soundItemSaysWhyItCannotBeChosen()
{
    // This test's environment names a sound server that does not exist.
    QAction* sound = menuItem("Sound (paced runs only)");
    QVERIFY(!sound->isEnabled());
    QVERIFY(sound->toolTip().contains("paced runs only"));
    QCOMPARE(sound->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));

    menuItem("Real time")->trigger();
    QCOMPARE(sound->text(), QString("Sound"));
    QVERIFY(sound->isEnabled());
    sound->trigger();
    QVERIFY(form->choices().sound());
    QCOMPARE(sound->text(), QString("Sound (no output)"));
    QVERIFY(!sound->isEnabled());
    QVERIFY2(sound->toolTip().contains("no sound output was found"), qPrintable(sound->toolTip()));

    // The run goes on without it, to its end.
    form->choices().choosePace(100);
    pressF5(form.get());
    QVERIFY(traceAt(*picture(6), 49.5));
    QVERIFY(text(1)->hasFocus());
}

void TestCommands::damagedSettingsGiveTheDefault_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no pace") << QByteArray("[General]\nother=1\n");
    QTest::newRow("pace out of range") << QByteArray("[General]\npace=1000\n");
    QTest::newRow("pace of words") << QByteArray("[General]\npace=fast please\n");
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[[\npace\x01=\x02\n\x00", 16);
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("huge line") << QByteArray("[General]\npace=") + QByteArray(1 << 20, '9');
}

void TestCommands::damagedSettingsGiveTheDefault()
{
    QFETCH(QByteArray, contents);
    QDir().mkpath(QFileInfo(settingsFile()).path());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    QCOMPARE(remembered().pace, AsFastAsPossible);
    // A later choice is remembered over the damage.
    form->choices().choosePace(0.25);
    QCOMPARE(remembered().pace, 0.25);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
