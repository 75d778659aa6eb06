// What the desktop sees of the window: names a screen reader speaks, the
// program's icon, and the layout at the screen's scale factor (this test
// also runs with QT_SCALE_FACTOR of 2 and 1.5).
#include "display/colours.h"
#include "support/panelpixels.h"
#include "support/runwaiting.h"
#include "support/shownform.h"
#include "window/form/form1.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void accessibleNames_data();
    void accessibleNames();
    void periodIsSpokenWithItsValue();
    void windowHasTheProgramsIcon();
    void panelsScaleWithSharpAxes();
    void frame2PlacedFromTheScreenSize();

private:
    std::unique_ptr<Form1> form;
};

void TestDesktop::init()
{
    form = std::make_unique<Form1>();
    QVERIFY(showAsFound(*form, Activation::ShownOnly));
}

void TestDesktop::cleanup()
{
    form.reset();
}

void TestDesktop::accessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("Text1") << "Text1" << "wave 1 amplitude";
    QTest::newRow("Text2") << "Text2" << "wave 1 frequency";
    QTest::newRow("Text3") << "Text3" << "wave 1 phase";
    QTest::newRow("Text4") << "Text4" << "wave 2 amplitude";
    QTest::newRow("Text5") << "Text5" << "wave 2 frequency";
    QTest::newRow("Text6") << "Text6" << "wave 2 phase";
    QTest::newRow("Command1") << "Command1" << "RUN";
    QTest::newRow("Command2") << "Command2" << "STOP";
    QTest::newRow("Command3") << "Command3" << "QUIT";
    QTest::newRow("Command4") << "Command4" << "RESET";
    QTest::newRow("Picture1") << "Picture1" << "wave 1 phasor";
    QTest::newRow("Picture2") << "Picture2" << "wave 2 phasor";
    QTest::newRow("Picture3") << "Picture3" << "wave 1 against time";
    QTest::newRow("Picture4") << "Picture4" << "wave 2 against time";
    QTest::newRow("Picture5") << "Picture5" << "sum phasor";
    QTest::newRow("Picture6") << "Picture6" << "sum against time";
    QTest::newRow("Label8") << "Label8" << "common period T in seconds";
}

void TestDesktop::accessibleNames()
{
    QFETCH(QString, control);
    QFETCH(QString, spoken);
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
}

void TestDesktop::periodIsSpokenWithItsValue()
{
    untilItsRunEnds(*form, [this] { QTest::mouseClick(form->findChild<QPushButton*>("Command1"), Qt::LeftButton); });
    auto* label8 = form->findChild<QLabel*>("Label8");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label8);
    QCOMPARE(accessible->text(QAccessible::Description), QString("5.00"));
    // Nothing visible changed: the label still shows the number itself.
    QCOMPARE(label8->text(), QString("5.00"));
}

void TestDesktop::windowHasTheProgramsIcon()
{
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(form->windowIcon().availableSizes().contains(QSize(48, 48)));
}

void TestDesktop::panelsScaleWithSharpAxes()
{
    auto* panel = form->findChild<PlotPanel*>("Picture1");
    const double dpr = form->devicePixelRatioF();
    const QImage image = panel->grab().toImage();
    // Laid out in logical pixels; drawn with as many device pixels as the
    // scale gives.
    QCOMPARE(panel->size(), QSize(160, 160));
    QCOMPARE(image.size(), QSize(qRound(160 * dpr), qRound(160 * dpr)));

    // The horizontal axis is a hard black line: black or yellow, no grey.
    const QPoint axis = grabbedPixel(*panel, -5, 0);
    int black = 0;
    for (int y = axis.y() - 5; y <= axis.y() + 5; ++y) {
        const QColor c = image.pixelColor(axis.x(), y);
        QVERIFY2(c == Colours::Black || c == Colours::Yellow, qPrintable(c.name()));
        black += c == Colours::Black;
    }
    QCOMPARE(black, std::max(1, qRound(dpr)));
}

void TestDesktop::frame2PlacedFromTheScreenSize()
{
    // At scale 2 the offscreen screen is narrower than Frame2: its left part
    // then lies outside the window, as placed, and nothing rearranges it.
    const QSize screen = form->screen()->geometry().size();
    auto* frame2 = form->findChild<QWidget*>("Frame2");
    QCOMPARE(frame2->pos(), QPoint(twipsToPixels(static_cast<float>((screen.width() * 15.0 - 11745) / 2)),
                                   twipsToPixels(static_cast<float>((screen.height() * 15.0 - 8490) / 3))));
    QCOMPARE(frame2->x() < 0, screen.width() < 783);
    const QPoint before = frame2->pos();
    form->resize(form->size() / 2);
    QCOMPARE(frame2->pos(), before);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
