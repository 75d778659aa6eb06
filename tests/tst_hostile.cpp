// Whatever a student types, RUN and RESET keep the window working: no crash,
// a period that is a number or a dash, and nothing drawn outside the panels.
#include "display/colours.h"
#include "sim/record.h"
#include "sim/step.h"
#include "support/formcontrols.h"
#include "support/shownform.h"
#include "window/form/form1.h"
#include "window/worksheet/worksheet.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <memory>

class TestHostile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typedIntoTheFields_data();
    void typedIntoTheFields();
    void lessonCommandsAbused_data();
    void lessonCommandsAbused();

private:
    QLineEdit* text(int n) { return form->findChild<QLineEdit*>(QString("Text%1").arg(n)); }
    // A click on RUN returns once the run it started has ended.
    void click(int n)
    {
        untilItsRunEnds(*form, [&] { QTest::mouseClick(form->findChild<QPushButton*>(QString("Command%1").arg(n)), Qt::LeftButton); });
    }
    // Frame2 without its panels and fields: what no drawing may touch.
    QImage outsideThePanels();

    std::unique_ptr<Form1> form;
};

void TestHostile::init()
{
    form = std::make_unique<Form1>();
    QVERIFY(showAsFound(*form, Activation::ShownOnly));
}

void TestHostile::cleanup()
{
    form.reset();
}

QImage TestHostile::outsideThePanels()
{
    auto* frame2 = form->findChild<QGroupBox*>("Frame2");
    QImage image = frame2->grab().toImage();
    const double dpr = frame2->devicePixelRatioF();
    QPainter blank(&image);
    blank.scale(1 / dpr, 1 / dpr);
    for (auto* panel : frame2->findChildren<PlotPanel*>())
        blank.fillRect(QRectF(panel->geometry().topLeft() * dpr, panel->size() * dpr), Qt::white);
    blank.fillRect(QRectF(form->findChild<QGroupBox*>("Frame1")->geometry().topLeft() * dpr,
                          form->findChild<QGroupBox*>("Frame1")->size() * dpr), Qt::white);
    // The buttons show their focus, which moves.
    for (auto* button : frame2->findChildren<QPushButton*>())
        blank.fillRect(QRectF(button->geometry().topLeft() * dpr, button->size() * dpr), Qt::white);
    return image;
}

void TestHostile::typedIntoTheFields_data()
{
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");

    const QList<int> all = {1, 2, 3, 4, 5, 6};
    QTest::newRow("empty fields") << all << "" << false;
    QTest::newRow("letters") << all << "abc" << false;
    QTest::newRow("1e39 as amplitude") << QList<int> {1} << "1e39" << true;
    QTest::newRow("-1e39 as frequency") << QList<int> {5} << "-1e39" << true;
    QTest::newRow("1e400 as phase") << QList<int> {6} << "1e400" << true;
    QTest::newRow("amplitudes 3e38: the sum leaves single precision") << QList<int> {1, 4} << "3e38" << false;
    QTest::newRow("frequency 1e30") << QList<int> {2} << "1e30" << false;
    QTest::newRow("frequency 0") << QList<int> {2} << "0" << false;
    QTest::newRow("frequency 400") << QList<int> {5} << "400" << false;
    QTest::newRow("phase 1e38") << QList<int> {3} << "1e38" << false;
    QTest::newRow("nan") << all << "nan" << false;
    QTest::newRow("inf") << all << "inf" << false;
    QTest::newRow("0x1A") << all << "0x1A" << false;
    QTest::newRow("100000 digits pasted") << QList<int> {4} << QString(100000, '7') << true;
    QTest::newRow("100000 blanks and a digit pasted") << QList<int> {2} << QString(99999, ' ') + "3" << false;
    QTest::newRow("non-ASCII") << all << QString::fromUtf8("π≈3,14 ünïcødé 日本") << false;
    QTest::newRow("control characters") << all << QString::fromLatin1("\x01\x02\x1b[2J\t\x7f" "5") << false;
}

void TestHostile::typedIntoTheFields()
{
    QFETCH(QList<int>, fields);
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    const QImage untouched = outsideThePanels();
    for (int n : fields) {
        // As a paste: through the field's own insertion, with its limits.
        text(n)->selectAll();
        text(n)->insert(typed);
    }

    auto* label8 = form->findChild<QLabel*>("Label8");
    const QRegularExpression periodShape(QString::fromUtf8("^(\\d+\\.\\d\\d|\u2014)$"));
    click(1);
    if (refused) {
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(label8->text(), QString());
    } else {
        QVERIFY2(periodShape.match(label8->text()).hasMatch(), qPrintable(label8->text()));
    }
    // RESET reads the same texts: refused where RUN refused them, or the
    // panels cleared and RUN given the focus.
    QToolTip::hideText();
    click(4);
    auto* phasor = control<PlotPanel>(*form, "Picture1");
    if (refused) {
        QVERIFY(QToolTip::isVisible());
        QVERIFY(fields.contains(form->focusWidget()->objectName().mid(4).toInt()));
    } else {
        QVERIFY(!containsColour(rasterOf(*phasor), Colours::Magenta));
        QCOMPARE(form->focusWidget(), control<QPushButton>(*form, "Command1"));
    }
    // STOP with no run going leaves nothing pending for the next run.
    click(2);

    // Still answering: back to the defaults, a run draws the usual period,
    // to its end.
    const QStringList defaults = {"5", "2.6", "0", "5", "1.8", "0"};
    for (int n = 1; n <= 6; ++n)
        text(n)->setText(defaults[n - 1]);
    QCOMPARE(outsideThePanels(), untouched);
    click(1);
    QCOMPARE(label8->text(), QString("5.00"));
    QVERIFY(traceAt(*control<PlotPanel>(*form, "Picture3"), 49.5));
}

void TestHostile::lessonCommandsAbused_data()
{
    QTest::addColumn<QString>("abuse");
    for (const char* abuse : {"pause spam", "step spam at the end of a run", "pause during a nested run",
                              "huge amplitudes and an example while paused", "envelope of huge waves"})
        QTest::newRow(abuse) << QString(abuse);
}

void TestHostile::lessonCommandsAbused()
{
    QFETCH(QString, abuse);

    const QImage untouched = outsideThePanels();
    auto pause = [this] { QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier); };
    auto step = [this] { QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier); };
    auto drawn = [this] { return form->worksheet().latestRun() ? form->worksheet().latestRun()->rows().size() : std::size_t(0); };
    QAction* envelope = nullptr;
    for (QAction* action : form->contextMenu()->actions())
        if (action->text() == "Envelope")
            envelope = action;
    QVERIFY(envelope);

    // Every turn of the event loop, in and out of runs, pauses held ones
    // included, the abuse goes on.
    int turn = 0;
    QTimer everyTurn;
    connect(&everyTurn, &QTimer::timeout, this, [&] {
        ++turn;
        if (abuse == "pause spam") {
            if (turn < 400)
                pause();
            if (turn % 3 == 0)
                step();
        } else if (abuse == "step spam at the end of a run") {
            if (drawn() == StepsPerRun - 30)
                pause();
            step();
        } else if (abuse == "pause during a nested run") {
            if (turn == 200) {
                pause();
                QTimer::singleShot(0, [&] {
                    // The outer run is held; one inside it is paused too,
                    // and both are continued one after the other.
                    QTimer::singleShot(0, [&] {
                        pause();
                        QTimer::singleShot(20, [&] { pause(); });
                    });
                    click(1);
                    pause();
                });
            }
        } else if (abuse == "huge amplitudes and an example while paused") {
            if (turn == 100) {
                pause();
                QTimer::singleShot(0, [&] {
                    text(1)->setText("3e38");
                    text(4)->setText("-3e38");
                    click(4);
                    // The first example.
                    for (QAction* action : form->contextMenu()->actions())
                        if (action->menu())
                            action->menu()->actions().first()->trigger();
                    step();
                    pause();
                });
            }
        } else if (turn == 1) {
            envelope->trigger();
            for (int n : {1, 4})
                text(n)->setText("3e38");
            text(2)->setText("1e30");
            click(4);
        }
    });
    everyTurn.start(0);
    click(1);
    everyTurn.stop();
    if (envelope->isChecked())
        envelope->trigger();

    // Still answering: the defaults run to their end, nothing was drawn
    // outside the panels.
    const QStringList defaults = {"5", "2.6", "0", "5", "1.8", "0"};
    for (int n = 1; n <= 6; ++n)
        text(n)->setText(defaults[n - 1]);
    click(4);
    QCOMPARE(outsideThePanels(), untouched);
    click(1);
    QCOMPARE(form->findChild<QLabel*>("Label8")->text(), QString("5.00"));
    QCOMPARE(drawn(), std::size_t(StepsPerRun));
    QVERIFY(traceAt(*control<PlotPanel>(*form, "Picture3"), 49.5));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
