// Saving what a run drew: the picture of Frame2 and the steps as CSV, whole
// or not at all.
#include "display/colours.h"
#include "sim/record.h"
#include "sim/waves.h"
#include "support/formcontrols.h"
#include "window/form/form1.h"
#include "window/worksheet/worksheet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Gives an empty array for a file that cannot be opened, so a missing file never equals non-empty
// expected content.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A tiny file system, full after a few kilobytes; needs root.
class FullDisk {
public:
    // Without root nothing is mounted and mounted() stays false, letting tests skip; otherwise an
    // 8 KiB tmpfs is laid over the temporary directory, and an exit code of 0 marks success.
    FullDisk()
    {
        if (geteuid() != 0)
            return;
        mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=8k", "tmpfs", dir_.path()}) == 0;
    }
    // Unmounts before dir_ is destroyed, since members go after the destructor body, so the
    // temporary directory is removed from the real disk.
    ~FullDisk()
    {
        if (mounted_)
            QProcess::execute("umount", {dir_.path()});
    }
    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runIsRecordedAsDrawn();
    void stoppedRunKeepsTheStepsItDrew();
    void resetDuringARunShowsInTheData();
    void latestRunIsTheOneStartedLast();
    void saveDataWaitsForARun();
    void pictureIsFrame2AtTheScreensScale();
    void pictureShowsNoCursorNorFocus_data();
    void pictureShowsNoCursorNorFocus();
    void dataFileIsTheRecord();
    void failedSavesLeaveTheFilesAlone_data();
    void failedSavesLeaveTheFilesAlone();
    void failedSaveFromTheMenuSaysWhy();

private:
    template<typename T> T* control(const char* name) { return ::control<T>(*form, name); }
    QLineEdit* text(int n) { return control<QLineEdit>(qPrintable(QString("Text%1").arg(n))); }
    PlotPanel* picture(int n) { return control<PlotPanel>(qPrintable(QString("Picture%1").arg(n))); }
    // Returns once the run has ended.
    void run() { untilItsRunEnds(*form, [this] { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); }); }
    QAction* menuItem(const QString& text) { return ::menuItem(*form, text); }

    std::unique_ptr<Form1> form;
    QTemporaryDir folder;
};

void TestWorksheet::initTestCase()
{
    // Where the file dialog starts.
    QDir().mkpath(QDir::homePath() + "/Documents");
}

void TestWorksheet::init()
{
    form = std::make_unique<Form1>();
    // Waiting for exposure lets later grabs and focus checks see a drawn window.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestWorksheet::cleanup()
{
    form.reset();
}

void TestWorksheet::runIsRecordedAsDrawn()
{
    run();
    const RunRecord* record = form->worksheet().latestRun();
    QVERIFY(record);
    // A full run is 10000 steps.
    QCOMPARE(record->rows().size(), std::size_t(10000));

    WaveParameters p {5, 2.6f, 0, 5, 1.8f, 0};
    const double omega1 = angularFrequency(p.Freq1);
    const double omega2 = angularFrequency(p.Freq2);
    // Time is summed 0.001 at a time, like the row times, because row.t is compared exactly; the
    // first row is at 0.001 s.
    double t = 0;
    for (std::size_t i = 0; i < record->rows().size(); ++i) {
        t += 0.001;
        const StepPoints& row = record->rows()[i];
        // Only rows 0, 997, 1994 and so on, plus the last, row 9999, are checked.
        if (i % 997 != 0 && i != 9999)
            continue;
        const Positions at = positionsAt(p, omega1, omega2, t);
        QCOMPARE(row.t, t);
        // The rows hold floats, so expected values are narrowed the same way before the exact
        // comparison.
        QCOMPARE(row.x1, float(at.tip1.x));
        QCOMPARE(row.y1, float(at.tip1.y));
        QCOMPARE(row.x2, float(at.tip2.x));
        QCOMPARE(row.y2, float(at.tip2.y));
        QCOMPARE(row.xsum, float(at.sum.x));
        QCOMPARE(row.ysum, float(at.sum.y));
    }
    // The last row is where the markers stopped.
    const StepPoints& last = record->rows().back();
    QVERIFY((picture(5)->markerRect().center() - picture(5)->toWidget(last.xsum, last.ysum)).manhattanLength() < 0.1);
}

void TestWorksheet::stoppedRunKeepsTheStepsItDrew()
{
    // STOP is clicked after 150 steps; the bounds below leave room for steps drawn before the
    // click lands.
    afterSteps(150, [this] { QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton); });
    run();
    const auto& rows = form->worksheet().latestRun()->rows();
    QVERIFY(rows.size() > 100 && rows.size() < 1000);
    // With rows starting at 0.001 s and following 1 ms apart without gaps, the last time times
    // 1000 equals the row count.
    QCOMPARE(std::lround(rows.back().t * 1000), long(rows.size()));
    const StepPoints& last = rows.back();
    QVERIFY((picture(1)->markerRect().center() - picture(1)->toWidget(last.x1, last.y1)).manhattanLength() < 0.1);
}

void TestWorksheet::resetDuringARunShowsInTheData()
{
    // After 300 steps amplitude 1 becomes 2 and phase 2 becomes 1.57, then RESET is clicked
    // mid-run; the run still goes on to 10000 rows.
    afterSteps(300, [this] {
        text(1)->setText("2");
        text(6)->setText("1.57");
        QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
    });
    run();
    const auto& rows = form->worksheet().latestRun()->rows();
    QCOMPARE(rows.size(), std::size_t(10000));
    auto length = [](float x, float y) { return std::hypot(double(x), double(y)); };
    // Row 10 still has the default amplitude 5, row 9000 the new 2; scaling by 1000 before
    // rounding compares three decimals.
    QCOMPARE(qRound(length(rows[10].x1, rows[10].y1) * 1000), 5000);
    QCOMPARE(qRound(length(rows[9000].x1, rows[9000].y1) * 1000), 2000);
    // Same frequency, the phase of wave 2 moved by 1.57 rad.
    const double before = std::atan2(rows[10].y2, rows[10].x2) - 2 * 3.141592654 * 1.8f * rows[10].t;
    const double after = std::atan2(rows[9000].y2, rows[9000].x2) - 2 * 3.141592654 * 1.8f * rows[9000].t;
    QCOMPARE(qRound(std::remainder(after - before, 2 * 3.141592654) * 100), 157);
}

void TestWorksheet::latestRunIsTheOneStartedLast()
{
    const RunRecord* outer = nullptr;
    const RunRecord* inner = nullptr;
    // The inner run starts inside the outer run's callback and is stopped after 20 of its own
    // steps; run() there returns when the inner run ends, and the outer run then goes on.
    afterSteps(50, [&] {
        outer = form->worksheet().latestRun();
        afterSteps(20, [this] { QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton); });
        run();
        inner = form->worksheet().latestRun();
    });
    run();
    QVERIFY(outer && inner && outer != inner);
    QCOMPARE(form->worksheet().latestRun(), inner);
    QVERIFY(inner->rows().size() < 100);
}

void TestWorksheet::saveDataWaitsForARun()
{
    QAction* saveData = menuItem("Save data\u2026");
    QVERIFY(!saveData->isEnabled());
    QVERIFY(menuItem("Save picture\u2026")->isEnabled());
    QCOMPARE(menuItem("Save picture\u2026")->shortcut(), QKeySequence(QKeySequence::Save));
    // A failed save returns a message; with no run recorded saveData fails and must write nothing.
    QVERIFY(form->worksheet().saveData(folder.filePath("none.csv")).has_value());
    QVERIFY(!QFile::exists(folder.filePath("none.csv")));
    run();
    QVERIFY(saveData->isEnabled());
}

void TestWorksheet::pictureIsFrame2AtTheScreensScale()
{
    run();
    const QString path = folder.filePath("beats.png");
    QCOMPARE(form->worksheet().savePicture(path), std::nullopt);
    const QImage saved(path);
    auto* frame2 = control<QGroupBox>("Frame2");
    const double dpr = form->devicePixelRatioF();
    // Frame2 is 783 by 566 logical pixels, scaled by the device pixel ratio and rounded: at a
    // ratio of 2 that is 1566 by 1132.
    QCOMPARE(saved.size(), QSize(qRound(783 * dpr), qRound(566 * dpr)));
    // Pixel for pixel what Frame2 shows, with the keyboard focus nowhere.
    QVERIFY(text(1)->hasFocus());
    // The live grab is made without focus so that it can match the saved picture.
    text(1)->clearFocus();
    QImage shown = frame2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shown);
    // The circle of wave 1 in its panel, in magenta.
    const QPoint onCircle = picture(1)->mapTo(frame2, QPoint(0, 0)) * dpr + grabbedPixel(*picture(1), 0, -5);
    QCOMPARE(saved.pixelColor(onCircle), Colours::Magenta);
}

void TestWorksheet::pictureShowsNoCursorNorFocus_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("selectAll");
    QTest::newRow("cursor in a field") << "Text2" << false;
    QTest::newRow("text selected in a field") << "Text3" << true;
    QTest::newRow("button with the focus") << "Command4" << false;
}

void TestWorksheet::pictureShowsNoCursorNorFocus()
{
    QFETCH(QString, focused);
    QFETCH(bool, selectAll);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // A cursor that never blinks, so it is surely drawn while focused.
    QApplication::setCursorFlashTime(0);
    auto* frame2 = control<QGroupBox>("Frame2");
    auto* widget = control<QWidget>(qPrintable(focused));
    auto* field = qobject_cast<QLineEdit*>(widget);
    widget->setFocus();
    if (field && selectAll)
        field->selectAll();
    const QImage withFocus = frame2->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QString path = folder.filePath("figure.png");
    QCOMPARE(form->worksheet().savePicture(path), std::nullopt);
    QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    saved.setDevicePixelRatio(withFocus.devicePixelRatio());
    // The focused grab shows the cursor, selection or focus frame, which the saved picture must
    // leave out.
    QVERIFY(saved != withFocus);

    // The focus and a selection are as they were.
    QVERIFY(widget->hasFocus());
    if (field && selectAll)
        QCOMPARE(field->selectedText(), field->text());
    widget->clearFocus();
    const QImage withoutFocus = frame2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // With the focus gone the live grab equals the saved file, so saving hides focus marks without
    // moving the focus.
    QCOMPARE(saved, withoutFocus);
}

void TestWorksheet::dataFileIsTheRecord()
{
    run();
    const QString path = folder.filePath("beats.csv");
    QCOMPARE(form->worksheet().saveData(path), std::nullopt);
    const QList<QByteArray> lines = contents(path).split('\n');
    // Header plus 10000 rows, plus the empty piece that split leaves after the final line feed:
    // 10002.
    QCOMPARE(lines.size(), 10002); // and the empty rest after the last line feed
    QCOMPARE(lines[0], QByteArray("t,x1,y1,x2,y2,xsum,ysum"));
    const StepPoints& first = form->worksheet().latestRun()->rows().front();
    // The first time is written as "0.001"; the coordinates are compared after parsing back to
    // float.
    QCOMPARE(lines[1].split(',').value(0), QByteArray("0.001"));
    QCOMPARE(lines[1].split(',').value(1).toFloat(), first.x1);
    QCOMPARE(lines[1].split(',').value(6).toFloat(), first.ysum);
    // Row 10000 is at t = 10 s.
    QVERIFY(lines[10000].startsWith("10,"));
    QCOMPARE(lines[10001], QByteArray());
}

void TestWorksheet::failedSavesLeaveTheFilesAlone_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("existing");
    // A missing parent folder, a folder in place of the target file, and a full tmpfs with either
    // a new file or one already there.
    QTest::newRow("no such folder") << "missing/beats" << false;
    QTest::newRow("a folder by that name") << "folder" << false;
    QTest::newRow("full disk, new file") << "full/beats" << false;
    QTest::newRow("full disk, existing file") << "full/beats" << true;
}

void TestWorksheet::failedSavesLeaveTheFilesAlone()
{
    QFETCH(QString, where);
    QFETCH(bool, existing);
    run();
    // Made for every row but used only by the "full" rows; without root it mounts nothing and
    // those rows skip.
    FullDisk disk;
    QTemporaryDir root;
    QString base = root.filePath(where);
    if (where == "folder") {
        // Folders under the target names, so opening either file for writing fails.
        QVERIFY(QDir(root.path()).mkdir("folder.png"));
        QVERIFY(QDir(root.path()).mkdir("folder.csv"));
    }
    if (where.startsWith("full")) {
        if (!disk.mounted())
            QSKIP("mounting a tiny file system needs root");
        base = disk.path() + "/beats";
    }
    const QByteArray old = "kept as it was\n";
    // The same base name is used for both: .png goes to savePicture and .csv to saveData.
    for (const QString suffix : {".png", ".csv"}) {
        const QString path = base + suffix;
        if (existing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        const QString folderOf = QFileInfo(path).absolutePath();
        // Hidden entries are listed too, so a leftover temporary file would change the listing.
        const QStringList before = QDir(folderOf).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const auto failure = suffix == ".png" ? form->worksheet().savePicture(path) : form->worksheet().saveData(path);
        QVERIFY2(failure.has_value(), qPrintable(path));
        // The message names the path and fits on one line.
        QVERIFY2(failure->contains(path), qPrintable(*failure));
        QVERIFY(!failure->contains('\n'));
        // Nothing half written, no temporary file left, an old file intact.
        QCOMPARE(QDir(folderOf).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        if (existing)
            QCOMPARE(contents(path), old);
        else if (where != "folder")
            QVERIFY(!QFile::exists(path));
    }
}

void TestWorksheet::failedSaveFromTheMenuSaysWhy()
{
    FullDisk disk;
    if (!disk.mounted())
        QSKIP("mounting a tiny file system needs root");
    run();
    // A folder the file dialog accepts, on a disk too full for the data.
    const QString path = disk.path() + "/korvandel.csv";
    QString proposed;
    QString said;
    // Fires while the file dialog opened by the menu item runs its own event loop: it notes the
    // proposed name, selects a file on the full disk and accepts; the nested timer then reads the
    // message box shown by the failed save.
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        proposed = dialog->selectedFiles().value(0);
        dialog->selectFile(path);
        QTimer::singleShot(100, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                said = box->text();
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    // Whatever is left open is closed, so a failure cannot hang the test.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        // The file dialog is spared so the first timer can handle it; the 3000 ms timer below
        // closes anything, the dialog included.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && !qobject_cast<QFileDialog*>(modal))
            modal->close();
    });
    closer.start(300);
    QTimer::singleShot(3000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    menuItem("Save data\u2026")->trigger();
    // The dialog proposes a file named korvandel.csv.
    QVERIFY2(proposed.endsWith("/korvandel.csv"), qPrintable(proposed));
    QVERIFY2(said.contains(path), qPrintable(said));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
