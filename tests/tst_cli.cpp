// The real program's command line: what it prints and how it ends when an
// option is wrong, before any window.
#include "support/soundcheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Code stays -1 when the program had to be killed after the 20 s wait or did not exit normally, as
// after a crash; out and err are then empty on a timeout.
struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// The program's environment in the C locale, with a home of its own: no
// remembered settings, and no warning about a missing runtime folder on
// stderr, which is read here.
QProcessEnvironment plainEnvironment()
{
    // LC_ALL, LC_MESSAGES and LANGUAGE are removed because they would override LANG, so LANG=C
    // alone picks the locale unless a caller puts LANGUAGE back.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", "C");
    // Static, so one folder serves every start in the whole test run and is removed only at exit;
    // settings one start writes there would be seen by the next, which envelopeForOneStart relies
    // on to show that --envelope is not remembered.
    static QTemporaryDir home;
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    return environment;
}

// Output is read only after the program has finished; a program still running after 20 s is killed
// and reaped, and the default Outcome is returned.
Outcome runIn(const QProcessEnvironment& environment, const QStringList& arguments, const QString& binary)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(binary, arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    // A crash gives QProcess::CrashExit, whose exit code means nothing, so it is reported as -1
    // like a timeout.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// In the C locale unless a language is given, so that its texts are the
// program's own English.
Outcome runProgram(const QStringList& arguments, const QString& binary = KORVANDEL_BINARY, const QString& language = {})
{
    // The offscreen platform lets the program make its window with no display at all. An empty
    // language still sets LANGUAGE, with an empty value, which the "none: the C locale" rows
    // expect to leave the C locale's English.
    QProcessEnvironment environment = plainEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LANGUAGE", language);
    return runIn(environment, arguments, binary);
}

// As over SSH or in a package's build: no platform chosen and no display,
// or a display named that is not there.
Outcome runWithoutDisplay(const QStringList& arguments, const QString& display)
{
    // All three are removed so that Qt has to choose a platform itself, as it does when none is
    // set.
    QProcessEnvironment environment = plainEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    // An empty display means no DISPLAY at all; any other value names a display the program will
    // try and fail to reach.
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    return runIn(environment, arguments, KORVANDEL_BINARY);
}

// The program copied alone into folder/bin, without the libraries of its
// own that the build puts beside it; "" where it could not be copied.
QString programAlone(const QTemporaryDir& folder)
{
    // The copy goes into a bin folder of its own, away from the build folder and the libraries
    // there; QFile::copy fails if the target already exists, so each call needs a fresh folder.
    const QString binary = folder.filePath("bin/korvandel");
    if (!QDir().mkpath(folder.filePath("bin")) || !QFile::copy(KORVANDEL_BINARY, binary))
        return {};
    return binary;
}

// Columns of a terminal: Chinese characters and fullwidth punctuation take
// two, as a terminal draws them.
int columns(const QString& text)
{
    // Wide ranges are CJK Symbols and Punctuation, CJK Unified Ideographs and the fullwidth forms;
    // any other code point counts as one column. For example "两个简谐" is 8 columns and "--pace" is
    // 6.
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += (c >= 0x3000 && c <= 0x303F) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF60) ? 2 : 1;
    return width;
}

} // namespace

// Each private slot is one test, and QTest feeds every row that a slot's _data function adds to
// the slot of the same name, read back with QFETCH.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpListsTheOptions();
    void versionIsTheProjects();
    void theDesktopsLanguageIsSpoken_data();
    void theDesktopsLanguageIsSpoken();
    void helpKeepsItsColumns_data();
    void helpKeepsItsColumns();
    void refusedOptions_data();
    void refusedOptions();
    void worksheetCommandSavesPictureAndData();
    void pictureWithoutARunShowsTheEmptyGraphs();
    void envelopeForOneStart();
    void measureForOneStart();
    void unwritableFileEndsWithAReason();
    void soundOfARunAsWav();
    void withoutTheSoundLibraryARunGoesOnSilently();
    void withoutADisplay_data();
    void withoutADisplay();
    void fitOfARecording_data();
    void fitOfARecording();
    void recordingThatGivesNoFit_data();
    void recordingThatGivesNoFit();
    void recordingFillsTheFields();
    void withoutTheSoundFileLibraryOnlyCsvsOpen();
};

void TestCommandLine::helpListsTheOptions()
{
    // All three spellings must print the same help: exit 0, every listed option named on stdout
    // and nothing at all on stderr.
    for (const char* help : {"--help", "-h", "-?"}) {
        const Outcome outcome = runProgram({help});
        QCOMPARE(outcome.code, 0);
        for (const char* option : {"--pace", "--wave1", "--wave2", "--run", "--envelope", "--version"})
            QVERIFY2(outcome.out.contains(option), option);
        QCOMPARE(outcome.err, QString());
    }
}

void TestCommandLine::versionIsTheProjects()
{
    // Both spellings must print exactly the program's name, the build's version and one newline.
    for (const char* version : {"--version", "-v"}) {
        const Outcome outcome = runProgram({version});
        QCOMPARE(outcome.code, 0);
        QCOMPARE(outcome.out, QString("korvandel " KORVANDEL_VERSION "\n"));
    }
}

void TestCommandLine::theDesktopsLanguageIsSpoken_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("translated");
    QTest::newRow("none: the C locale") << QString() << "Two harmonic oscillations and their sum" << "Unexpected argument 'x'." << false;
    QTest::newRow("German") << "de" << "Zwei harmonische Schwingungen" << "Unerwartetes Argument 'x'." << true;
    QTest::newRow("Spanish") << "es" << QString::fromUtf8("Dos oscilaciones armónicas") << "Argumento inesperado 'x'." << true;
    QTest::newRow("the first the program has") << "sv:fr:de" << "Deux oscillations harmoniques" << QString::fromUtf8("Argument inattendu « x ».") << true;
    QTest::newRow("Brazilian") << "pt_BR" << QString::fromUtf8("Duas oscilações harmônicas") << "Argumento inesperado 'x'." << true;
    QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("两个简谐振动") << QString::fromUtf8("意外的参数“x”。") << true;
    QTest::newRow("English before German") << "en:de" << "Two harmonic oscillations and their sum" << "Unexpected argument 'x'." << false;
    QTest::newRow("one the program lacks") << "sv" << "Two harmonic oscillations and their sum" << "Unexpected argument 'x'." << false;
}

void TestCommandLine::theDesktopsLanguageIsSpoken()
{
    QFETCH(QString, language);
    QFETCH(QString, description);
    QFETCH(QString, refusal);
    QFETCH(bool, translated);
    const Outcome help = runProgram({"--help"}, KORVANDEL_BINARY, language);
    QCOMPARE(help.code, 0);
    QVERIFY2(help.out.contains(description), qPrintable(help.out));
    // Qt's own lines around the options: its descriptions of help and
    // version, untranslated in some languages, are never shown; in a
    // translated --help neither are its English words around the options.
    QStringList english = {"Displays help on commandline options.", "Displays help including Qt specific options.",
                           "Displays version information.", "Displays this help."};
    // Only a translated help must also drop Qt's English "Usage:" and "Options:"; in English they
    // are expected to stay.
    if (translated)
        english << "Usage:" << "Options:";
    for (const QString& line : english)
        QVERIFY2(!help.out.contains(line), qPrintable(line + " in\n" + help.out));
    // A stray argument is a usage error: exit code 2 and exactly one line on stderr, prefixed with
    // the program's name.
    const Outcome refused = runProgram({"x"}, KORVANDEL_BINARY, language);
    QCOMPARE(refused.code, 2);
    QCOMPARE(refused.err, "korvandel: " + refusal + "\n");
}

void TestCommandLine::helpKeepsItsColumns_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"", "de", "es", "fr", "pt_BR", "zh_CN"})
        QTest::newRow(*language ? language : "none: the C locale") << QString(language);
}

void TestCommandLine::helpKeepsItsColumns()
{
    QFETCH(QString, language);
    const Outcome help = runProgram({"--help"}, KORVANDEL_BINARY, language);
    QCOMPARE(help.code, 0);
    // SkipEmptyParts drops blank lines, so the three lines skipped below are the usage, the
    // description and the heading whatever the blank lines between them.
    const QStringList lines = help.out.split('\n', Qt::SkipEmptyParts);
    // After the usage, the description and the heading: an option's names,
    // then its description, which goes on in the lines below it.
    QSet<int> starts;
    int options = 0;
    for (const QString& line : lines.mid(3)) {
        // Width is measured in terminal columns, so a Chinese line of 40 characters already fills
        // 80.
        QVERIFY2(columns(line) <= 80, qPrintable(QString("%1 columns: %2").arg(columns(line)).arg(line)));
        QVERIFY2(line.startsWith("  "), qPrintable(line));
        const bool names = line.startsWith("  -");
        if (names)
            ++options;
        // The names hold single blanks ("-h, -?, --help", "--pace <VALUE>");
        // two at least end them.
        static const QRegularExpression nonBlank("\\S");
        // A names line is searched from the first double blank after its two-space indent, a
        // continuation line from its start. For "  -h, -?, --help    Displays…" the double blank
        // after "--help" is found and the next non-blank is the description's first letter; that
        // column is what every line must share.
        const qsizetype at = line.indexOf(nonBlank, names ? line.indexOf("  ", 2) : 0);
        starts.insert(columns(line.left(at)));
    }
    // Sixteen lines begin with "  -", one names line for each option; the single entry in starts
    // means every description begins in the same column.
    QCOMPARE(options, 16);
    QVERIFY2(starts.size() == 1, qPrintable(help.out));
}

void TestCommandLine::refusedOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    QTest::newRow("pace of zero") << QStringList {"--pace", "0"} << "--pace";
    QTest::newRow("pace below the slowest") << QStringList {"--pace", "0.001"} << "--pace";
    QTest::newRow("pace above the fastest") << QStringList {"--pace", "101"} << "--pace";
    QTest::newRow("pace of a word") << QStringList {"--pace", "fast"} << "--pace";
    QTest::newRow("pace without a value") << QStringList {"--pace"} << "pace";
    QTest::newRow("pace given as =") << QStringList {"--pace=-1"} << "--pace";
    QTest::newRow("wave of two numbers") << QStringList {"--wave1", "5,2"} << "--wave1";
    QTest::newRow("wave of four numbers") << QStringList {"--wave2", "5,2,0,1"} << "--wave2";
    QTest::newRow("wave with a number too large") << QStringList {"--wave1", "5,1e39,0"} << "--wave1";
    QTest::newRow("wave with an infinity") << QStringList {"--wave2", "5,2,-1e400"} << "--wave2";
    QTest::newRow("unknown option") << QStringList {"--speed", "2"} << "speed";
    QTest::newRow("stray argument") << QStringList {"beats.png"} << "beats.png";
    QTest::newRow("data without a run") << QStringList {"--save-data", "beats.csv"} << "--save-data";
    QTest::newRow("picture of an empty name") << QStringList {"--save-picture", ""} << "--save-picture";
    QTest::newRow("sound without a run") << QStringList {"--pace", "1", "--save-sound", "beats.wav"} << "--save-sound";
    QTest::newRow("sound of a run as fast as possible") << QStringList {"--pace", "max", "--save-sound", "b.wav", "--run"} << "--save-sound";
    QTest::newRow("sound with a picture") << QStringList {"--pace", "1", "--save-sound", "b.wav", "--save-picture", "b.png", "--run"}
                                          << "--save-sound";
    QTest::newRow("cursors of one time") << QStringList {"--measure-at", "1.25"} << "--measure-at";
    QTest::newRow("cursors of three times") << QStringList {"--measure-at", "1,2,3"} << "--measure-at";
    QTest::newRow("cursor of a word") << QStringList {"--measure-at", "1,late"} << "'late'";
    QTest::newRow("cursor beyond the panel") << QStringList {"--measure-at", "1,5.01"} << "5.01";
    QTest::newRow("cursor before the panel") << QStringList {"--measure-at", "-0.5,2"} << "-0.5";
    QTest::newRow("cursor of an infinity") << QStringList {"--measure-at", "inf,2"} << "--measure-at";
    QTest::newRow("cursors without a value") << QStringList {"--measure-at"} << "measure-at";
    QTest::newRow("measure given a value") << QStringList {"--measure=1,2"} << "measure";
    QTest::newRow("fit without a recording") << QStringList {"--fit"} << "--fit";
    QTest::newRow("recording of an empty name") << QStringList {"--open-sound", ""} << "--open-sound";
    QTest::newRow("recording and waves") << QStringList {"--open-sound", "forks.wav", "--wave2", "5,2,0"} << "--open-sound";
    // "out/beats" and "out/./beats" are one path once "." is dropped, and the refusal must say so.
    QTest::newRow("picture and data in one file")
        << QStringList {"--save-picture", "out/beats", "--save-data", "out/./beats", "--run"} << "same file";
}

void TestCommandLine::refusedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // --run would start a run if the window came up; none must.
    if (!arguments.contains("--save-data") && !arguments.contains("--save-sound"))
        arguments << "--run";
    const Outcome outcome = runProgram(arguments);
    // Refusals exit with 2 and print nothing on stdout; stderr holds exactly one line, ending in a
    // newline.
    QCOMPARE(outcome.code, 2);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.startsWith("korvandel: "), qPrintable(outcome.err));
    QVERIFY2(outcome.err.contains(named), qPrintable(outcome.err));
    QCOMPARE(outcome.err.count('\n'), 1);
    QVERIFY(outcome.err.endsWith('\n'));
}

namespace {

// Frame2's panels as saved, at scale 1: the sum's phasor panel interior.
const QRect SumPhasor(10, 402, 156, 156);

// Only pure magenta pixels count. The interior's 156 pixels span 155 steps over 20 units, so one
// pixel is 20/155 ≈ 0.129 units: the left column maps to x = -10, the right one to +10, and y is
// flipped so the top row is +10.
QList<QPointF> magentaInSumPhasor(const QImage& picture)
{
    QList<QPointF> points;
    const double unitsPerPixel = 20.0 / (SumPhasor.width() - 1);
    for (int y = SumPhasor.top(); y <= SumPhasor.bottom(); ++y)
        for (int x = SumPhasor.left(); x <= SumPhasor.right(); ++x)
            if (picture.pixelColor(x, y) == QColor(255, 0, 255))
                points.append({(x - SumPhasor.left()) * unitsPerPixel - 10, 10 - (y - SumPhasor.top()) * unitsPerPixel});
    return points;
}

} // namespace

void TestCommandLine::worksheetCommandSavesPictureAndData()
{
    QTemporaryDir out;
    const QString png = out.filePath("beats.png");
    const QString csv = out.filePath("beats.csv");
    // One start runs the simulation and writes both the picture and the data, with nothing on
    // stderr.
    const Outcome outcome = runProgram({"--wave1", "5,2.0,0", "--wave2", "5,2.5,0", "--run", "--save-picture", png, "--save-data", csv});
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.code, 0);

    const QImage picture(png);
    // 783 by 566 is the saved window at scale 1, whose panel places SumPhasor assumes.
    QCOMPARE(picture.size(), QSize(783, 566));
    // The sum's rosette, within radius 10.
    const QList<QPointF> rosette = magentaInSumPhasor(picture);
    // More than 300 points keep an empty or nearly empty panel from passing; the 10.2 limit leaves
    // 0.2 units, under two pixels, for the line's width and rounding.
    QVERIFY(rosette.size() > 300);
    for (const QPointF& p : rosette)
        QVERIFY2(std::hypot(p.x(), p.y()) < 10.2, qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));

    QFile data(csv);
    QVERIFY(data.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = data.readAll().split('\n');
    // Splitting leaves an empty piece after the final newline, so 10002 pieces are the header,
    // 10000 rows and that empty piece.
    QCOMPARE(lines.size(), 10002);
    QCOMPARE(lines.first(), QByteArray("t,x1,y1,x2,y2,xsum,ysum"));
    // t = 2 s is a whole period: wave 1 and wave 2 are back at their start.
    QVERIFY2(lines[2000].startsWith("2,5,"), lines[2000].constData());
}

void TestCommandLine::measureForOneStart()
{
    QTemporaryDir out;
    const QStringList waves {"--wave1", "5,2.0,0", "--wave2", "5,2.4,0", "--run"};
    // Runs the same waves with the given measure options and saves both files; on failure it logs
    // stderr and returns whatever could be read, so the comparisons below fail visibly. The
    // picture is converted to RGB32 so that pixelColor compares exact colours.
    const auto save = [&](const QString& name, const QStringList& measure) {
        const QString png = out.filePath(name + ".png");
        const QString csv = out.filePath(name + ".csv");
        const Outcome outcome = runProgram(waves + measure + QStringList {"--save-picture", png, "--save-data", csv});
        QFile data(csv);
        if (outcome.code != 0 || !data.open(QIODevice::ReadOnly))
            qWarning("%s", qPrintable(outcome.err));
        return std::pair {QImage(png).convertToFormat(QImage::Format_RGB32), data.readAll()};
    };
    // The columns of the picture the cursors' ink runs down, and how far.
    const auto cursorColumns = [](const QImage& picture) {
        // Counts, for each column, the pixels of the cursors' exact red, so a column's count is
        // how far a cursor line runs down it.
        QMap<int, int> columns;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == QColor(220, 0, 0))
                    ++columns[x];
        return columns;
    };
    const auto [plain, plainData] = save("plain", {});
    // Without a measure option no cursor ink may appear anywhere.
    QVERIFY(cursorColumns(plain).isEmpty());

    // --measure: both at 0 s, one line down the three time panels (of 150
    // rows each) in their first column.
    const auto [atStart, atStartData] = save("at-start", {"--measure"});
    const QMap<int, int> start = cursorColumns(atStart);
    QCOMPARE(start.size(), 1);
    // Both cursors fall in one column; 3 * 140 allows ten rows short of 150 in each of the three
    // panels.
    QVERIFY2(start.first() >= 3 * 140, qPrintable(QString::number(start.first())));

    // At a beat period apart, a quarter and three quarters of the way across
    // the panels (some 600 columns wide); the data saved are the run's alone.
    const auto [measured, measuredData] = save("measured", {"--measure-at", "1.25,3.75"});
    const QMap<int, int> columns = cursorColumns(measured);
    QCOMPARE(columns.size(), 2);
    // The cursors are 2.5 s apart, half the panel's width, so some 300 columns of about 600.
    const int half = columns.lastKey() - columns.firstKey();
    QVERIFY2(half >= 290 && half <= 305, qPrintable(QString::number(half)));
    // The first cursor must lie half of that from the 0 s column, within 2 pixels: with the 0 s
    // column at 100 and cursors at 250 and 550, half is 300 and 2 * (250 - 100) - 300 is 0.
    QVERIFY2(std::abs(2 * (columns.firstKey() - start.firstKey()) - half) <= 2, qPrintable(QString::number(columns.firstKey())));
    for (const int rows : columns)
        QVERIFY2(rows >= 3 * 140, qPrintable(QString::number(rows)));
    QVERIFY(!plainData.isEmpty());
    // Cursors change only the picture: the data file must match the plain run byte for byte.
    QCOMPARE(measuredData, plainData);
}

void TestCommandLine::pictureWithoutARunShowsTheEmptyGraphs()
{
    QTemporaryDir out;
    const QString png = out.filePath("empty.png");
    // No --run: the picture shows the graphs before any run.
    const Outcome outcome = runProgram({"--save-picture", png});
    QCOMPARE(outcome.code, 0);
    const QImage picture(png);
    QCOMPARE(picture.size(), QSize(783, 566));
    QVERIFY(magentaInSumPhasor(picture).isEmpty());
    // Twenty pixels right and down of the interior's corner must be pure yellow, the empty panel's
    // colour there.
    QCOMPARE(picture.pixelColor(SumPhasor.topLeft() + QPoint(20, 20)), QColor(255, 255, 0));
}

void TestCommandLine::envelopeForOneStart()
{
    // Drawn in the picture of a run with --envelope only, and not
    // remembered for the next start.
    QTemporaryDir out;
    const QStringList beats = {"--wave1", "5,2.0,0", "--wave2", "5,2.2,0", "--run", "--save-picture"};
    for (const bool envelope : {true, false}) {
        const QString png = out.filePath(envelope ? "with.png" : "without.png");
        // The picture file goes after --save-picture, and --envelope is appended only in the first
        // start.
        const Outcome outcome = runProgram(beats + QStringList {png} + (envelope ? QStringList {"--envelope"} : QStringList {}));
        QCOMPARE(outcome.code, 0);
        const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
        int blue = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                blue += picture.pixelColor(x, y) == QColor(0, 64, 255);
        // The envelope is counted in pure blue (0, 64, 255) anywhere in the picture; the second
        // start, sharing the first one's settings folder, must draw none.
        QVERIFY2(envelope ? blue > 500 : blue == 0, qPrintable(QString::number(blue)));
    }
}

void TestCommandLine::unwritableFileEndsWithAReason()
{
    QTemporaryDir out;
    const QString png = out.filePath("no such folder/beats.png");
    const QString csv = out.filePath("beats.csv");
    // The picture's folder does not exist, while the data's folder does.
    const Outcome outcome = runProgram({"--run", "--save-picture", png, "--save-data", csv});
    // A failure while saving exits with 1, apart from the 2 of a refused option, and names the
    // file in one line.
    QCOMPARE(outcome.code, 1);
    QVERIFY2(outcome.err.startsWith("korvandel: cannot save " + png), qPrintable(outcome.err));
    QCOMPARE(outcome.err.count('\n'), 1);
    QVERIFY(!QFile::exists(png));
    // The first failure ends it: nothing else is written either.
    QVERIFY(!QFile::exists(csv));
}

void TestCommandLine::soundOfARunAsWav()
{
    QTemporaryDir out;
    const QString wav = out.filePath("beats.wav");
    QElapsedTimer clock;
    clock.start();
    // Pace 0.5 plays the ten simulated seconds over twenty seconds of sound.
    const Outcome outcome = runProgram({"--pace", "0.5", "--run", "--save-sound", wav});
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.code, 0);
    qInfo("twenty seconds of sound written in %lld ms", static_cast<long long>(clock.elapsed()));

    QFile file(wav);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 16-bit mono PCM at 48 kHz, twenty seconds: the run's ten simulated
    // seconds at half speed.
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    // Offsets follow the canonical 44-byte WAV header: at 20 the format tag and channel count, at
    // 24 the sample rate, at 34 the bits per sample and at 36 the data chunk.
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(bytes.mid(20, 4), QByteArray("\x01\x00\x01\x00", 4));
    QCOMPARE(bytes.mid(24, 4), QByteArray("\x80\xbb\x00\x00", 4));
    QCOMPARE(bytes.mid(34, 2), QByteArray("\x10\x00", 2));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    // 44 header bytes plus 20 * 48000 two-byte samples make 1 920 044 bytes; anything more or less
    // fails here.
    QCOMPARE(bytes.size(), 44 + 20 * 48000 * 2);
    std::vector<std::int16_t> samples(20 * 48000);
    // Raw little-endian bytes are copied straight into int16 samples, which assumes a
    // little-endian host.
    std::memcpy(samples.data(), bytes.constData() + 44, samples.size() * 2);

    // Loudness is the length of the sum phasor: 10 |cos(pi 0.8 t)| out of
    // 10 for the defaults, at simulated time t = tau / 2.
    const std::vector<double> envelope = rmsEnvelope(samples, 480);
    for (std::size_t i = 1; i + 1 < envelope.size(); ++i) {
        const double t = (double(i) + 0.5) * 0.01 * 0.5;
        const double expected = 0.8 / std::sqrt(2.0) * std::abs(std::cos(3.141592654 * 0.8 * t));
        QVERIFY2(std::abs(envelope[i] - expected) < 0.03, qPrintable(QString("at %1 s: %2, not %3").arg(t).arg(envelope[i]).arg(expected)));
    }
    // |cos(π 0.8 t)| dips every 1.25 simulated seconds, 2.5 s of sound at half pace, so the dips
    // must come at 0.4 Hz within 1 %.
    QVERIFY(std::abs(beatFrequency(envelopeDips(samples, 48000)) - 0.4) < 0.004);
}

void TestCommandLine::withoutTheSoundLibraryARunGoesOnSilently()
{
    // The program alone, as if its sound library had not been installed.
    QTemporaryDir folder;
    const QString binary = programAlone(folder);
    QVERIFY(!binary.isEmpty());
    const QString data = folder.filePath("run.csv");
    // Pace 100 keeps the run short; --sound asks for the missing library.
    const Outcome outcome = runProgram({"--pace", "100", "--sound", "--run", "--save-data", data}, binary);
    QCOMPARE(outcome.code, 0);
    // The missing library is reported in exactly this one line, and the run still exits 0.
    QCOMPARE(outcome.err, QString("korvandel: the sound library libkorvandel_sound.so is not installed; running without sound\n"));
    QFile csv(data);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // 10001 newlines are the header and the 10000 rows, so the whole run was written.
    QCOMPARE(csv.readAll().count('\n'), 10001);
}

void TestCommandLine::withoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // A display number nobody uses here.
    const QString absent = ":251";
    const QString noDisplay = "korvandel: cannot show the window: there is no display (set DISPLAY or WAYLAND_DISPLAY, "
                              "or start with -platform offscreen)\n";
    // --version, --help and refusals need no display, even with an unreachable one named; only a
    // start that would show the window exits 1.
    QTest::newRow("--version") << QStringList {"--version"} << QString() << 0 << "korvandel " KORVANDEL_VERSION "\n" << QString();
    QTest::newRow("--help") << QStringList {"--help"} << QString() << 0 << "--wave1" << QString();
    QTest::newRow("--help with a display named that is not there") << QStringList {"--help"} << absent << 0 << "--pace" << QString();
    QTest::newRow("a wrong option") << QStringList {"--pace", "fast"} << QString() << 2 << QString()
                                    << "korvandel: --pace takes max, 1, realtime or a number from 0.01 to 100, not 'fast'.\n";
    QTest::newRow("a run") << QStringList {"--run"} << QString() << 1 << QString() << noDisplay;
    QTest::newRow("a display named that is not there") << QStringList {"--run"} << absent << 1 << QString() << noDisplay;
}

void TestCommandLine::withoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Outcome outcome = runWithoutDisplay(arguments, display);
    QCOMPARE(outcome.code, code);
    QCOMPARE(outcome.err, err);
    // An empty expected text demands an empty stdout; otherwise stdout need only contain it.
    if (out.isEmpty())
        QCOMPARE(outcome.out, QString());
    else
        QVERIFY2(outcome.out.contains(out), qPrintable(outcome.out));
}

namespace {

// A tone of frequency Hz at amplitude, and its phase at 0 s.
struct Tone {
    double frequency = 0;
    double amplitude = 0;
    double phase = 0;
};

// Each sample is the plain sum of the tones' sines, unclamped; the count is rate * seconds
// truncated, 240 000 for 48 kHz over 5 s.
std::vector<double> sound(const std::vector<Tone>& tones, int rate, double seconds)
{
    std::vector<double> samples(std::size_t(rate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (const Tone& tone : tones)
            samples[i] += tone.amplitude * std::sin(2 * M_PI * tone.frequency * double(i) / rate + tone.phase);
    return samples;
}

// A 16-bit mono WAV, as any recorder writes one.
void writeWav(const QString& path, const std::vector<double>& samples, int rate)
{
    QByteArray data;
    for (const double sample : samples) {
        // Values beyond ±1 are clamped before scaling, so -1 becomes -32767, never -32768; the low
        // byte is written first.
        const auto value = static_cast<qint16>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        data.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    }
    // Writes v little-endian in the given number of bytes.
    const auto word = [](quint32 v, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
        return out;
    };
    // The fields follow the 44-byte PCM WAV header: RIFF size as data size plus 36, a 16-byte fmt
    // chunk, format 1, one channel, the rate, rate * 2 bytes a second, 2-byte blocks and 16 bits,
    // then the data chunk.
    QByteArray wav = "RIFF" + word(36 + quint32(data.size()), 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(quint32(rate), 4)
                     + word(quint32(rate) * 2, 4) + word(2, 2) + word(16, 2) + "data" + word(quint32(data.size()), 4) + data;
    QFile file(path);
    // A failing QVERIFY returns only from this helper; the failure is recorded and the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

// A phone app's export: a quoted header, semicolons and decimal commas.
void writeCsv(const QString& path, const std::vector<double>& samples, int rate)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\"Time (s)\";\"Sound pressure (Pa)\"\n");
    for (std::size_t i = 0; i < samples.size(); ++i)
        file.write(QString("%1;%2\n").arg(double(i) / rate, 0, 'f', 6).arg(samples[i], 0, 'f', 5).replace('.', ',').toUtf8());
}

// The quantities --fit printed, by name: value and uncertainty.
QMap<QString, QPair<double, double>> fitted(const QString& out)
{
    QMap<QString, QPair<double, double>> values;
    // A lowercase name, " = ", a value, optionally " ± " and its uncertainty, and optionally one
    // trailing word such as a unit; lines that do not match are skipped.
    static const QRegularExpression line("^([a-z0-9 ]+) = (\\S+)(?: ± (\\S+))?(?: \\S+)?$");
    for (const QString& text : out.split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            values[match.captured(1)] = {match.captured(2).toDouble(), match.captured(3).toDouble()};
    }
    return values;
}

} // namespace

void TestCommandLine::fitOfARecording_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("two forks recorded as WAV") << "forks.wav" << 440.0 << 442.0;
    QTest::newRow("a phone's CSV with decimal commas") << "phone.csv" << 256.0 << 258.5;
}

// One quantity a line, the lower tone first, the beat within 2 %, with or
// without a display.
void TestCommandLine::fitOfARecording()
{
    QFETCH(QString, name);
    QFETCH(double, low);
    QFETCH(double, high);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The higher tone is given first, with phase 0.5, so the program has to order the tones
    // itself. Each amplitude is 0.3, so the sum stays within ±0.6 and is never clamped; the CSV is
    // sampled at 4000 a second, the WAV at 48 kHz, both for 5 s.
    const std::vector<double> samples = sound({{high, 0.3, 0.5}, {low, 0.3, 0}}, name.endsWith(".wav") ? 48000 : 4000, 5);
    if (name.endsWith(".wav"))
        writeWav(path, samples, 48000);
    else
        writeCsv(path, samples, 4000);
    for (const bool display : {true, false}) {
        // The second start has no display at all, so --fit must work without a window.
        const Outcome outcome = display ? runProgram({"--open-sound", path, "--fit"}) : runWithoutDisplay({"--open-sound", path, "--fit"}, {});
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.code, 0);
        const auto values = fitted(outcome.out);
        for (const char* quantity : {"f1", "f2", "a1", "a2", "phase1", "phase2", "beat frequency", "beat period", "residual"})
            QVERIFY2(values.contains(quantity), qPrintable(outcome.out));
        // The tones within 0.05 Hz, and the beat within 2 % of their difference: 1.96 to 2.04 Hz
        // for forks at 440 and 442 Hz.
        QVERIFY2(std::fabs(values["f1"].first - low) < 0.05 && std::fabs(values["f2"].first - high) < 0.05, qPrintable(outcome.out));
        QVERIFY2(std::fabs(values["beat frequency"].first / (high - low) - 1) < 0.02, qPrintable(outcome.out));
        // An uncertainty must be printed and positive, not missing or zero.
        QVERIFY(values["beat frequency"].second > 0);
    }
}

void TestCommandLine::recordingThatGivesNoFit_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");

    // A fixed byte pattern, the same on every run, so the row's outcome cannot vary from run to
    // run.
    QByteArray noise(100000, 0);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    // QByteArray() is null while QByteArray("") is empty but not null, which keeps "no such file"
    // apart from "an empty file".
    QTest::newRow("no such file") << QByteArray() << 2 << "no such file";
    QTest::newRow("an empty file") << QByteArray("") << 2 << "empty";
    QTest::newRow("bytes that are neither sound nor text") << noise << 2 << "not a sound";
    QTest::newRow("a CSV with a word among its numbers") << QByteArray("t,v\n0,1\n0.001,loud\n") << 2 << "line 3";
    QTest::newRow("a CSV of one column") << QByteArray("0\n0.001\n0.002\n") << 2 << "one column";
    QTest::newRow("silence") << QByteArray("silence") << 2 << "too quiet";
    QTest::newRow("one tone") << QByteArray("tone") << 2 << "one tone at 440.0 Hz: no beats";
}

// One line that says why, and no fit printed.
void TestCommandLine::recordingThatGivesNoFit()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, code);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath("recording");
    // Two seconds at 48 kHz, of zeros or of one 440 Hz tone at amplitude 0.5.
    if (contents == "silence")
        writeWav(path, std::vector<double>(48000 * 2, 0.0), 48000);
    else if (contents == "tone")
        writeWav(path, sound({{440, 0.5, 0}}, 48000, 2), 48000);
    else if (!contents.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    // The file is named "recording", with no ending, so the program cannot go by its name.
    const Outcome outcome = runProgram({"--open-sound", path, "--fit"});
    QCOMPARE(outcome.code, code);
    QCOMPARE(outcome.out, QString());
    // The reason is one line on stderr, and nothing of a fit reaches stdout.
    QVERIFY2(outcome.err.startsWith("korvandel: ") && outcome.err.contains(said), qPrintable(outcome.err));
    QCOMPARE(outcome.err.count('\n'), 1);
}

// Without --fit the fitted tones are the fields of the start: equal forks
// reach 5 units each, as the defaults do.
void TestCommandLine::recordingFillsTheFields()
{
    QTemporaryDir dir;
    const QString wav = dir.filePath("forks.wav");
    // Two equal tones at 0.2 with different phases, so only amplitude, not phase, puts both tips
    // at one distance from the centre.
    writeWav(wav, sound({{440, 0.2, 0}, {442, 0.2, 1.0}}, 48000, 5), 48000);
    const QString csv = dir.filePath("run.csv");
    const Outcome outcome = runProgram({"--open-sound", wav, "--run", "--save-data", csv});
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.code, 0);
    QFile data(csv);
    QVERIFY(data.open(QIODevice::ReadOnly));
    // value(1) is the first data row, or empty if the file has none, which the size check then
    // catches.
    const QList<QByteArray> first = data.readAll().split('\n').value(1).split(',');
    QCOMPARE(first.size(), 7);
    // At 0 s each tip stands at its amplitude from the centre.
    QVERIFY2(std::fabs(std::hypot(first[1].toDouble(), first[2].toDouble()) - 5) < 0.02, first.join(',').constData());
    QVERIFY2(std::fabs(std::hypot(first[3].toDouble(), first[4].toDouble()) - 5) < 0.02, first.join(',').constData());
}

// The program alone, as if the library that reads sound files had not been
// installed: a sound file is refused in one line, as a file that cannot be
// read is, and a CSV still opens.
void TestCommandLine::withoutTheSoundFileLibraryOnlyCsvsOpen()
{
    QTemporaryDir folder;
    const QString binary = programAlone(folder);
    QVERIFY(!binary.isEmpty());
    const QString wav = folder.filePath("forks.wav");
    writeWav(wav, sound({{440, 0.2, 0}, {442, 0.2, 1.0}}, 48000, 2), 48000);
    // The binary is the lone copy, so the library that reads sound files is not beside it.
    const Outcome outcome = runProgram({"--open-sound", wav, "--fit"}, binary);
    // Exit code 1 with nothing on stdout, and one line naming the missing library.
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.contains("libkorvandel_soundfilereader.so, is not installed") && outcome.err.count('\n') == 1, qPrintable(outcome.err));
    const QString csv = folder.filePath("phone.csv");
    // Amplitudes 1 and 0.5 reach 1.5 together; writeCsv does not clamp, so the CSV keeps the full
    // waveform.
    writeCsv(csv, sound({{256, 1, 0}, {258.5, 0.5, 0}}, 4000, 2), 4000);
    const Outcome fitted = runProgram({"--open-sound", csv, "--fit"}, binary);
    QCOMPARE(fitted.err, QString());
    QCOMPARE(fitted.code, 0);
}

// Runs the slots in the order they are declared, each test once for each row of its _data
// function.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_cli.moc"
