// The zoom for a projector: the whole window drawn larger, sharp, on a
// screen of the size the test is run with (an offscreen screen of
// 1280 x 1024 or 1920 x 1080), and what it draws at a zoom against what the
// program draws on a screen of that scale.
#include "sim/record.h"
#include "support/formcontrols.h"
#include "window/form/form1.h"
#include "window/menu/settings.h"
#include "window/screen/zoom.h"
#include "window/worksheet/worksheet.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(ZoomChoice)

namespace {

// The design's picture: Frame2, 11745 x 8490 twips.
const QSize DesignPicture(783, 566);

struct ProgramEnd {
    int exitCode = -1;
    QString standardError;
};

// The real program with settings of its own, on the same offscreen screen
// as the test or on one of those in tests/screens.
ProgramEnd runProgram(const QStringList& arguments, const QString& configHome, const QString& screen = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome);
    environment.insert("LANGUAGE", "en");
    if (!screen.isEmpty())
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS "/" + screen + ".json");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(KORVANDEL_BINARY, arguments);
    if (!program.waitForFinished(60000))
        return {};
    QString errors = QString::fromUtf8(program.readAllStandardError());
    // Qt's own note about a runtime folder is not the program's.
    errors.remove(QRegularExpression("QStandardPaths: [^\n]*\n"));
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, errors};
}

QImage comparable(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeWindowScales_data();
    void wholeWindowScales();
    void zoomDrawsAsAScreenOfThatMuchHigherRatio_data();
    void zoomDrawsAsAScreenOfThatMuchHigherRatio();
    void zoomTwoPictureWhereTheScreenShowsLess();
    void changeMidRunKeepsTheWholeTrace_data();
    void changeMidRunKeepsTheWholeTrace();
    void windowWorksZoomed_data();
    void windowWorksZoomed();
    void drawingBeyondWhatAPanelRemembersIsScaled();
    void keysStepTheZoom();
    void zoomIsRemembered();
    void damagedRememberedZoomGivesTheDesignsSize();
    void badZoomOptionEndsBeforeAnyWindow_data();
    void badZoomOptionEndsBeforeAnyWindow();

private:
    PlotPanel* picture(int n) const { return ::control<PlotPanel>(*form, qPrintable(QString("Picture%1").arg(n))); }
    template<typename T> T* control(const char* name) const { return ::control<T>(*form, name); }
    void runToTheEnd();
    double fit() const;

    std::unique_ptr<Form1> form;
    QTemporaryDir config;
    // The largest zoom at which the design's window and its frame fit the screen.
    double fitHere = 1;
};

void TestZoom::initTestCase()
{
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
}

void TestZoom::init()
{
    QFile::remove(config.path() + "/korvandel/korvandel.conf");
    QFile::remove(config.path() + "/org.korvandel.korvandel/korvandel.ini");
    form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRect area = form->screen()->availableGeometry();
    const QSize frame = form->frameGeometry().size() - form->geometry().size();
    fitHere = fitZoom(area.width() - frame.width(), area.height() - frame.height());
}

void TestZoom::cleanup()
{
    // Back to the design's size before the window goes: the scale is the
    // whole program's.
    form->zoom().beginWith({false, DesignZoom});
    form.reset();
}

void TestZoom::runToTheEnd()
{
    QSignalSpy ended(form.get(), &Form1::runEnded);
    form->pressRun();
    if (ended.isEmpty())
        QVERIFY(ended.wait(30000));
}

double TestZoom::fit() const
{
    return fitHere;
}

void TestZoom::wholeWindowScales_data()
{
    QTest::addColumn<ZoomChoice>("choice");
    QTest::newRow("1") << ZoomChoice {false, 1};
    QTest::newRow("1.5") << ZoomChoice {false, 1.5};
    QTest::newRow("2") << ZoomChoice {false, 2};
    QTest::newRow("fit") << ZoomChoice {true, 1};
}

void TestZoom::wholeWindowScales()
{
    QFETCH(ZoomChoice, choice);
    const QSize screen = form->screen()->geometry().size() * form->screen()->devicePixelRatio();
    QVERIFY(fitHere > 1.5);
    QList<QSize> atDesign;
    for (int n = 1; n <= 6; ++n)
        atDesign << rasterOf(*picture(n)).size();
    const double fitHere = fit();
    form->zoom().beginWith(choice);
    runToTheEnd();

    // Shown at the zoom asked for, or at the fit where that is smaller.
    const double shown = choice.fit ? fitHere : std::min(choice.factor, fitHere);
    QCOMPARE(form->zoom().shown(), shown);
    QVERIFY(qAbs(form->devicePixelRatioF() - shown) < 1e-4);

    // The panels' interiors, in device pixels, grow by the zoom.
    for (int n = 1; n <= 6; ++n) {
        const QSize raster = rasterOf(*picture(n)).size();
        const QSizeF expected = QSizeF(atDesign[n - 1]) * shown;
        QVERIFY2(std::abs(raster.width() - expected.width()) <= 1 && std::abs(raster.height() - expected.height()) <= 1,
                 qPrintable(QString("Picture%1: %2 x %3").arg(n).arg(raster.width()).arg(raster.height())));
    }

    // The window fills the screen and no more; Frame2 is centred across it
    // and lies wholly inside it.
    const auto* frame = control<QGroupBox>("Frame2");
    // Within the pixel that rounding to the zoom's pixels may add.
    const QRect outer = form->windowHandle()->frameGeometry();
    QVERIFY2(outer.width() * shown <= screen.width() + shown && outer.height() * shown <= screen.height() + shown,
             qPrintable(QString("%1 x %2").arg(outer.width()).arg(outer.height())));
    const QRect placed = frame->geometry();
    QVERIFY(form->rect().contains(placed));
    QVERIFY(std::abs(placed.left() - (form->screen()->geometry().width() - frame->width()) / 2) <= 1);

    // T and every caption fit their controls.
    const QString period = control<PanelLabel>("Label8")->text();
    QCOMPARE(period, QString("5.00"));
    for (const char* name : {"Label7", "Label8"}) {
        const auto* label = control<QLabel>(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
        const auto* button = control<QPushButton>(name);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->contentsRect().width(), name);
    }
    for (const char* name : {"Label5", "Label6"}) {
        const auto* label = control<QLabel>(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }

    // The pointer is read through the zoom: the value under it is the one
    // at that time, as at the design's size.
    PlotPanel* sum = picture(6);
    const QPointF at = sum->toWidget(25, 0);
    const QPoint pointer(int(std::floor(at.x())), int(std::floor(at.y())));
    QHelpEvent help(QEvent::ToolTip, pointer, sum->mapToGlobal(pointer));
    QApplication::sendEvent(sum, &help);
    QVERIFY2(QToolTip::text().startsWith("t = 2.50 s"), qPrintable(QToolTip::text()));
    QToolTip::hideText();

    // A picture saved is at the zoom chosen, also where the screen shows
    // less.
    const double pictured = choice.fit ? shown : choice.factor;
    const QString path = config.path() + "/picture.png";
    QVERIFY(!form->worksheet().savePicture(path));
    const QSize saved = QImage(path).size();
    QVERIFY2(std::abs(saved.width() - DesignPicture.width() * pictured) <= 1
                 && std::abs(saved.height() - DesignPicture.height() * pictured) <= 1,
             qPrintable(QString("%1 x %2").arg(saved.width()).arg(saved.height())));
    // And the screen is as it was.
    QVERIFY(qAbs(form->devicePixelRatioF() - shown) < 1e-4);
}

void TestZoom::zoomDrawsAsAScreenOfThatMuchHigherRatio_data()
{
    // A zoom z on a screen of device pixel ratio d against the program on a
    // screen of ratio z d, both 1920 x 1080 of the design's pixels.
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("higherScreen");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    const QStringList run {"--run"};
    const QStringList envelope {"--envelope", "--wave1", "5,2.0,0", "--wave2", "5,2.2,0"};
    QTest::newRow("2 on ratio 1 after a default run") << "2" << "1920x1080" << "1920x1080-ratio2" << run << DesignPicture * 2;
    QTest::newRow("2 on ratio 1 with the envelope") << "2" << "1920x1080" << "1920x1080-ratio2" << envelope << DesignPicture * 2;
    QTest::newRow("1.5 on ratio 2 after a default run") << "1.5" << "1920x1080-ratio2" << "1920x1080-ratio3" << run
                                                        << QSize(2349, 1698);
}

void TestZoom::zoomDrawsAsAScreenOfThatMuchHigherRatio()
{
    QFETCH(QString, zoom);
    QFETCH(QString, screen);
    QFETCH(QString, higherScreen);
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString zoomed = dir.filePath("zoomed.png");
    const QString higher = dir.filePath("higher.png");
    QCOMPARE(runProgram(options + QStringList {"--zoom", zoom, "--save-picture", zoomed}, dir.path(), screen).exitCode, 0);
    QCOMPARE(runProgram(options + QStringList {"--save-picture", higher}, dir.path(), higherScreen).exitCode, 0);

    const QImage atZoom = comparable(zoomed);
    const QImage atRatio = comparable(higher);
    QCOMPARE(atZoom.size(), size);
    QCOMPARE(atRatio.size(), size);
    QVERIFY(atZoom == atRatio);
}

void TestZoom::zoomTwoPictureWhereTheScreenShowsLess()
{
    // This screen shows less than 2; the picture is made at 2 all the same,
    // as the program makes it on a screen of ratio 2.
    QTemporaryDir dir;
    const QString zoomed = dir.filePath("zoomed.png");
    const QString higher = dir.filePath("higher.png");
    QCOMPARE(runProgram({"--run", "--zoom", "2", "--save-picture", zoomed}, dir.path()).exitCode, 0);
    QCOMPARE(runProgram({"--run", "--save-picture", higher}, dir.path(), "1920x1080-ratio2").exitCode, 0);
    QCOMPARE(comparable(zoomed).size(), DesignPicture * 2);
    QVERIFY(comparable(zoomed) == comparable(higher));
}

void TestZoom::changeMidRunKeepsTheWholeTrace_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("during the run") << false;
    QTest::newRow("while paused") << true;
}

void TestZoom::changeMidRunKeepsTheWholeTrace()
{
    QFETCH(bool, paused);
    // The same run drawn at zoom 2 from its start ...
    form->zoom().beginWith({false, 2});
    const double shown = form->zoom().shown();
    runToTheEnd();
    QList<QImage> throughout;
    for (int n = 1; n <= 6; ++n)
        throughout << rasterOf(*picture(n));
    form->zoom().beginWith({false, 1});
    form->findChild<QPushButton*>("Command4")->click();

    // ... and zoomed in a third of the way through: the steps drawn before
    // are drawn again at the new resolution, and the run goes on to its end.
    const auto pressPause = [this] { QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier); };
    const auto stepsDrawn = [this] { return int(form->worksheet().latestRun()->rows().size()); };
    int atZoom = -1;
    int atContinue = -1;
    afterSteps(StepsPerRun / 3, [&] {
        if (!paused) {
            form->zoom().beginWith({false, 2});
            return;
        }
        // Held, zoomed while held, and continued.
        pressPause();
        QTimer::singleShot(50, form.get(), [&] {
            atZoom = stepsDrawn();
            form->zoom().beginWith({false, 2});
            QTimer::singleShot(50, form.get(), [&] {
                atContinue = stepsDrawn();
                pressPause();
            });
        });
    });
    runToTheEnd();
    if (paused) {
        QVERIFY(atZoom > 0 && atZoom < StepsPerRun);
        QCOMPARE(atContinue, atZoom);
    }
    QCOMPARE(form->zoom().shown(), shown);
    QCOMPARE(int(form->worksheet().latestRun()->rows().size()), StepsPerRun);
    for (int n = 1; n <= 6; ++n)
        QVERIFY2(rasterOf(*picture(n)) == throughout[n - 1], qPrintable(QString("Picture%1").arg(n)));
}

void TestZoom::windowWorksZoomed_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2, or the fit") << 2.0;
}

void TestZoom::windowWorksZoomed()
{
    QFETCH(double, zoom);
    form->zoom().beginWith({false, zoom});
    const QRect screen = form->screen()->geometry();

    // A click on RUN where the button is shown runs.
    QSignalSpy ended(form.get(), &Form1::runEnded);
    auto* run = control<QPushButton>("Command1");
    QTest::mouseClick(run, Qt::LeftButton, {}, run->rect().center());
    QVERIFY(ended.count() == 1 || ended.wait(30000));
    QCOMPARE(control<PanelLabel>("Label8")->text(), QString("5.00"));

    // The designed Tab ring.
    QList<QWidget*> ring;
    for (const char* name : {"Text2", "Text6", "Text5", "Text4", "Text3", "Text1", "Command4", "Command3", "Command1", "Command2", "Text2"})
        ring << control<QWidget>(name);
    ring.first()->setFocus();
    for (int i = 1; i < ring.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ring[i]);
    }

    // The menu opens where it is asked for, moved up as far as it must to
    // stay whole on the screen.
    const QPoint at = form->mapToGlobal(form->rect().center());
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, form->rect().center(), at);
    QApplication::sendEvent(form.get(), &menuAsked);
    QMenu* menu = form->contextMenu();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->x(), at.x());
    QVERIFY(menu->geometry().contains(at));
    QVERIFY(screen.contains(menu->geometry()));
    menu->hide();

    // A number too large is refused beside its field.
    auto* field = control<QLineEdit>("Text4");
    field->setText("1e39");
    QTest::mouseClick(run, Qt::LeftButton, {}, run->rect().center());
    QCOMPARE(QApplication::focusWidget(), field);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Number too large"));
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    QVERIFY(tip);
    const QPoint underTheField = field->mapToGlobal(QPoint(0, field->height()));
    QVERIFY2((tip->geometry().topLeft() - underTheField).manhattanLength() < 40,
             qPrintable(QString("tooltip at %1, %2").arg(tip->x()).arg(tip->y())));
    QToolTip::hideText();
}

void TestZoom::drawingBeyondWhatAPanelRemembersIsScaled()
{
    // Some twenty runs without a RESET: the panel stops remembering and a
    // change of zoom scales what it shows rather than losing it.
    PlotPanel* panel = picture(3);
    StepTaken step;
    step.points.y1 = 5;
    for (int i = 0; i < 210000; ++i) {
        step.at.X = static_cast<float>(i % 5000) / 100;
        panel->scene().drawStep(step);
    }
    form->zoom().beginWith({false, 2});
    // Within a pixel of where it was drawn, as scaling puts it.
    const auto blackNear = [panel](double x, double y) {
        const QPoint at = rasterPixel(*panel, x, y);
        for (int dy = -2; dy <= 2; ++dy)
            if (rasterOf(*panel).pixelColor(at + QPoint(0, dy)) == Colours::Black)
                return true;
        return false;
    };
    QVERIFY(blackNear(25, 5));
    QVERIFY(blackNear(25, 0));
    QVERIFY(!blackNear(25, 7));
}

void TestZoom::keysStepTheZoom()
{
    const double fitHere = fit();
    QList<double> shown;
    const auto press = [&](int key) {
        QTest::keyClick(form.get(), Qt::Key(key), Qt::ControlModifier);
        shown << form->zoom().shown();
    };
    press(Qt::Key_Plus);
    press(Qt::Key_Plus);
    press(Qt::Key_Equal);
    press(Qt::Key_Minus);
    press(Qt::Key_0);
    QCOMPARE(shown, (QList<double> {1.25, 1.5, std::min(2.0, fitHere), 1.5, 1}));
    // While typing in a field, too.
    control<QLineEdit>("Text1")->setFocus();
    QTest::keyClick(control<QLineEdit>("Text1"), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form->zoom().shown(), 1.25);
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString("5"));
}

void TestZoom::zoomIsRemembered()
{
    QAction* fill = menuItem(*form, "Fill the screen");
    fill->trigger();
    QVERIFY(fill->isChecked());
    QCOMPARE(form->zoom().shown(), fit());
    QCOMPARE(remembered().zoom, (ZoomChoice {true, 1}));

    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    QVERIFY(!fill->isChecked());
    QCOMPARE(remembered().zoom, (ZoomChoice {false, 1}));
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(remembered().zoom, (ZoomChoice {false, 1.25}));

    // The next start shows it.
    QTemporaryDir dir;
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "org.korvandel.korvandel", "korvandel");
    QVERIFY(QFile::copy(settings.fileName(), dir.filePath("korvandel.ini")));
    QDir().mkpath(dir.filePath("org.korvandel.korvandel"));
    QVERIFY(QFile::rename(dir.filePath("korvandel.ini"), dir.filePath("org.korvandel.korvandel/korvandel.ini")));
    const QString path = dir.filePath("picture.png");
    QCOMPARE(runProgram({"--save-picture", path}, dir.path()).exitCode, 0);
    QCOMPARE(QImage(path).size(), DesignPicture * 1.25);
}

void TestZoom::damagedRememberedZoomGivesTheDesignsSize()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("org.korvandel.korvandel"));
    QFile file(dir.filePath("org.korvandel.korvandel/korvandel.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nzoom=40\n");
    file.close();
    const QString path = dir.filePath("picture.png");
    const ProgramEnd started = runProgram({"--save-picture", path}, dir.path());
    QCOMPARE(started.exitCode, 0);
    QCOMPARE(started.standardError.count('\n'), 1);
    QVERIFY2(started.standardError.contains("zoom '40'"), qPrintable(started.standardError));
    QCOMPARE(QImage(path).size(), DesignPicture);
}

void TestZoom::badZoomOptionEndsBeforeAnyWindow_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("below the design") << "0.5";
    QTest::newRow("beyond 4") << "5";
    QTest::newRow("a word") << "huge";
    QTest::newRow("empty") << "";
}

void TestZoom::badZoomOptionEndsBeforeAnyWindow()
{
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    const ProgramEnd started = runProgram({"--zoom", value, "--save-picture", path}, dir.path());
    QCOMPARE(started.exitCode, 2);
    QCOMPARE(started.standardError.count('\n'), 1);
    QVERIFY2(started.standardError.contains("--zoom"), qPrintable(started.standardError));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
