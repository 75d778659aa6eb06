// The real program's command line: what it prints and how it ends when an
// option is wrong, before any window.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

Outcome runProgram(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // A home of its own: no remembered settings, and no warning about a
    // missing runtime folder on stderr, which is read here.
    static QTemporaryDir home;
    environment.insert("XDG_CONFIG_HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    program.setProcessEnvironment(environment);
    program.start(KORVANDEL_BINARY, arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpListsTheOptions();
    void versionIsTheProjects();
    void refusedOptions_data();
    void refusedOptions();
};

void TestCommandLine::helpListsTheOptions()
{
    for (const char* help : {"--help", "-h"}) {
        const Outcome outcome = runProgram({help});
        QCOMPARE(outcome.code, 0);
        for (const char* option : {"--pace", "--wave1", "--wave2", "--run", "--version"})
            QVERIFY2(outcome.out.contains(option), option);
        QCOMPARE(outcome.err, QString());
    }
}

void TestCommandLine::versionIsTheProjects()
{
    const Outcome outcome = runProgram({"--version"});
    QCOMPARE(outcome.code, 0);
    QCOMPARE(outcome.out, QString("korvandel " KORVANDEL_VERSION "\n"));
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
}

void TestCommandLine::refusedOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // --run would start a run if the window came up; none must.
    const Outcome outcome = runProgram(arguments << "--run");
    QCOMPARE(outcome.code, 2);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.startsWith("korvandel: "), qPrintable(outcome.err));
    QVERIFY2(outcome.err.contains(named), qPrintable(outcome.err));
    QCOMPARE(outcome.err.count('\n'), 1);
    QVERIFY(outcome.err.endsWith('\n'));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_cli.moc"
