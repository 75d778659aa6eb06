// Times the real program on a virtual X server as a user feels it, then
// prints one table together with the figures of the other benchmarks, read
// from their JSON files:
// bench_xvfb [--runs N] [--label TEXT] [--paces P,P...] [--zoom-only 1]
//            [--keeping-up-only 1] [benchmark.json ...]
#include "sim/zoomfactor.h"
#include "support/busyprocesses.h"
#include "support/runprogress.h"
#include "support/x11driver.h"
#include "watchedprogram.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Put before every row's name, to tell tables of several platforms apart.
QString label;

void row(const QString& what, const QString& figure)
{
    std::printf("| %s%s | %s |\n", qPrintable(label), qPrintable(what), qPrintable(figure));
}

QString number(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

// Seconds, milliseconds and so on to nanoseconds.
double nanoseconds(const QJsonObject& b, const char* field)
{
    const QString unit = b["time_unit"].toString();
    const double scale = unit == "ms" ? 1e6 : unit == "us" ? 1e3 : unit == "s" ? 1e9 : 1.0;
    return b[field].toDouble() * scale;
}

struct PacedRun {
    double wallMs = -1;
    double cpuMs = -1;
    double wakeUps = -1;
};

// A default run at a pace, from the RUN click to the first look at its final
// picture, with the program's CPU time over it.
PacedRun pacedRun(const QString& pace, bool sound = false, const QString& zoom = {})
{
    X11Driver user;
    QStringList arguments {"--pace", pace};
    if (sound)
        arguments << "--sound";
    if (!zoom.isEmpty()) {
        arguments << "--zoom" << zoom;
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        user.setZoom(zoom == "fit" ? fitZoom(screen.width(), screen.height()) : zoom.toDouble());
    }
    if (!user.start(KORVANDEL_BINARY, arguments, 5))
        return {};
    const qint64 pid = user.process().processId();
    const Usage before = usageOf(pid);
    QElapsedTimer clock;
    clock.start();
    user.clickRun();
    QImage shot;
    // A paced run shows a frame at least every 100 ms, so two looks 110 ms
    // apart that agree mean it has ended; the figure is at most that late.
    const qint64 seen = user.waitForRunEnd(110, shot, 10000 / pace.toDouble() + 30000);
    const Usage after = usageOf(pid);
    user.clickQuit();
    user.process().waitForFinished(5000);
    if (seen < 0)
        return {};
    return {static_cast<double>(seen), after.cpuMs - before.cpuMs, after.wakeUps - before.wakeUps};
}

// What the program uses over ten seconds: idle after start, or holding a
// real-time run paused two seconds in (heard, when sound is on).
struct Resting {
    double cpuMs = -1;
    double wakeUps = -1;
};

Resting restingFor10s(bool paused, bool sound = false)
{
    X11Driver user;
    QStringList arguments {"--pace", "1"};
    if (paused)
        arguments << "--run";
    if (sound)
        arguments << "--sound";
    if (!user.start(KORVANDEL_BINARY, arguments, 5))
        return {};
    if (paused) {
        QTest::qWait(2000);
        user.pressKeys("alt+k");
    }
    // Past the fade of the sound and the closing of its output.
    QTest::qWait(1000);
    const qint64 pid = user.process().processId();
    const Usage before = usageOf(pid);
    QTest::qWait(10000);
    const Usage after = usageOf(pid);
    user.clickQuit();
    user.process().waitForFinished(5000);
    return {after.cpuMs - before.cpuMs, after.wakeUps - before.wakeUps};
}

// Default runs one after another in one window at a zoom: the median wall
// and CPU time of a run.
PacedRun defaultRuns(const QString& zoom, int runs)
{
    X11Driver user;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    user.setZoom(zoom == "fit" ? fitZoom(screen.width(), screen.height()) : zoom.toDouble());
    if (!user.start(KORVANDEL_BINARY, {"--zoom", zoom}, 5))
        return {};
    const qint64 pid = user.process().processId();
    QList<double> walls;
    QList<double> cpus;
    for (int i = 0; i < runs; ++i) {
        user.clickReset();
        QTest::qWait(300);
        const Usage before = usageOf(pid);
        QElapsedTimer clock;
        clock.start();
        user.clickRun();
        walls.append(waitForIdle(pid, clock));
        cpus.append(usageOf(pid).cpuMs - before.cpuMs);
        QImage shot;
        if (user.waitForRunEnd(50, shot, 5000) < 0)
            return {};
    }
    user.clickQuit();
    user.process().waitForFinished(5000);
    return {median(walls), median(cpus), -1};
}

// The projector's screen: a default run and a real-time run at the zoom
// that fills it, beside the same at the design's size.
void zoomRows(int runs)
{
    for (const QString zoom : {"1", "fit"}) {
        const QString at = zoom == "fit" ? "zoom fit" : "zoom 1";
        const PacedRun fast = defaultRuns(zoom, runs);
        row(QString("Default run at %1, RUN click to its end, wall (median of %2)").arg(at).arg(runs), number(fast.wallMs, 0) + " ms");
        row(QString("Default run at %1, CPU time of the program (median of %2)").arg(at).arg(runs), number(fast.cpuMs, 0) + " ms");
        const PacedRun paced = pacedRun("1", false, zoom);
        row(QString("Run at pace 1 at %1, CPU time of the program").arg(at),
            number(paced.cpuMs, 0) + " ms (" + number(100 * paced.cpuMs / 10000, 1) + " % of a core)");
        row(QString("Run at pace 1 at %1, wake-ups of the program").arg(at), number(1000 * paced.wakeUps / paced.wallMs, 0) + " a second");
    }
}

// Real-time runs, each to its end: simulated seconds per wall second, read
// from Save data's rows over the wall time from RUN, quiet and beside two
// busy processes a core. The two alternate, so both meet the same state of
// the machine.
void keepingUpRows(int runs)
{
    struct Condition {
        int busyPerCore;
        QString where;
        QList<double> figures;
    };
    Condition conditions[] = {{0, "quiet", {}}, {2, "beside 2 busy processes a core", {}}};
    for (int i = 0; i < runs; ++i) {
        for (Condition& condition : conditions) {
            const BusyProcesses busy(condition.busyPerCore);
            X11Driver user;
            const RunProgress progress = realTimeRunProgress(user, KORVANDEL_BINARY);
            if (progress.failure.isEmpty())
                condition.figures.append(progress.simulatedPerWallSecond());
            else
                std::fprintf(stderr, "a real-time run failed: %s\n", qPrintable(progress.failure));
        }
    }
    for (const Condition& condition : conditions) {
        QString figure = "failed";
        if (!condition.figures.isEmpty()) {
            const auto [lowest, highest] = std::minmax_element(condition.figures.begin(), condition.figures.end());
            figure = number(median(condition.figures), 3) + " (" + number(*lowest, 3) + " to " + number(*highest, 3) + ")";
        }
        row(QString("Real-time run %1, simulated s per wall s: Save data's rows over RUN to its end (median of %2)")
                .arg(condition.where)
                .arg(condition.figures.size()),
            figure);
    }
}

// The program's start against the yardstick's in instructions, which vary
// far less from run to run than its time: medians of three, alternated.
// Only where valgrind is installed.
void startInstructionsRow()
{
    const QString valgrind = QStandardPaths::findExecutable("valgrind");
    if (valgrind.isEmpty())
        return;
    QList<double> program;
    QList<double> yardstick;
    for (int i = 0; i < 3; ++i) {
        program.append(startInstructions(valgrind, KORVANDEL_BINARY));
        yardstick.append(startInstructions(valgrind, YARDSTICK_BINARY));
    }
    const double ours = median(program);
    const double theirs = median(yardstick);
    QString figure = "failed";
    if (ours > 0 && theirs > 0)
        figure = number(ours / 1e6) + " M / " + number(theirs / 1e6) + " M (" + number(ours / theirs, 2) + "×)";
    row("Start-up's instructions to the idle window, against the yardstick's (callgrind, X11)", figure);
}

void restingRow(const QString& what, const Resting& resting)
{
    row(what + ", over 10 s", number(resting.cpuMs, 0) + " ms of CPU, " + number(resting.wakeUps / 10, 1) + " wake-ups a second");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int runs = 5;
    // Paces to time a whole run at, for example --paces 1,0.1.
    QStringList paces;
    // Only the rows of the zoom, for example --zoom-only 1.
    bool zoomOnly = false;
    // Only the rows of real time kept, quiet and busy: --keeping-up-only 1.
    bool keepingUpOnly = false;
    while (arguments.size() >= 2 && arguments[0].startsWith("--")) {
        if (arguments[0] == "--runs")
            runs = arguments[1].toInt();
        else if (arguments[0] == "--label")
            label = arguments[1] + ": ";
        else if (arguments[0] == "--paces")
            paces = arguments[1].split(',', Qt::SkipEmptyParts);
        else if (arguments[0] == "--zoom-only")
            zoomOnly = true;
        else if (arguments[0] == "--keeping-up-only")
            keepingUpOnly = true;
        arguments = arguments.mid(2);
    }

    if (zoomOnly) {
        zoomRows(runs);
        return 0;
    }
    if (keepingUpOnly) {
        keepingUpRows(runs);
        return 0;
    }

    // The program and the yardstick, alternated, so both meet the same
    // server and the same state of the machine.
    QList<double> startUps;
    QList<double> yardstickStartUps;
    for (int i = 0; i < 8; ++i) {
        for (const char* binary : {KORVANDEL_BINARY, YARDSTICK_BINARY}) {
            X11Driver user;
            if (!user.start(binary, {}, 2)) {
                std::fprintf(stderr, "%s did not start\n", binary);
                return 1;
            }
            (binary == QString(KORVANDEL_BINARY) ? startUps : yardstickStartUps).append(static_cast<double>(user.firstPaintMs()));
            user.process().terminate();
            user.process().waitForFinished(5000);
        }
    }

    // The same start in German: its translations loaded and every text set.
    QList<double> germanStartUps;
    for (int i = 0; i < 8; ++i) {
        X11Driver german;
        german.setEnvironment("LANGUAGE", "de");
        if (!german.start(KORVANDEL_BINARY, {}, 2)) {
            std::fprintf(stderr, "the program did not start in German\n");
            return 1;
        }
        germanStartUps.append(static_cast<double>(german.firstPaintMs()));
        german.process().terminate();
        german.process().waitForFinished(5000);
    }

    X11Driver user;
    if (!user.start(KORVANDEL_BINARY, {}, 5)) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    const qint64 pid = user.process().processId();
    QList<double> walls;
    QList<double> cpus;
    double firstPeak = 0;
    double lastPeak = 0;
    for (int i = 0; i < runs; ++i) {
        user.clickReset();
        QTest::qWait(300);
        const Usage before = usageOf(pid);
        QElapsedTimer clock;
        clock.start();
        user.clickRun();
        const double wall = waitForIdle(pid, clock);
        const Usage after = usageOf(pid);
        QImage shot;
        if (user.waitForRunEnd(50, shot, 5000) < 0) {
            std::fprintf(stderr, "a run did not end\n");
            return 1;
        }
        walls.append(wall);
        cpus.append(after.cpuMs - before.cpuMs);
        if (i == 0)
            firstPeak = after.peakMiB;
        lastPeak = after.peakMiB;
    }
    QElapsedTimer quitClock;
    quitClock.start();
    user.clickQuit();
    user.process().waitForFinished(5000);
    const double quitMs = static_cast<double>(quitClock.elapsed());

    if (label.isEmpty())
        std::printf("| What | Figure |\n|---|---|\n");
    row("Start-up to the first painted window (median of 8)", number(median(startUps), 0) + " ms");
    row("Start-up of the yardstick, the same window and nothing else (median of 8)", number(median(yardstickStartUps), 0) + " ms");
    row("Start-up in German (LANGUAGE=de, median of 8)", number(median(germanStartUps), 0) + " ms");
    // Once, in the first table: the count is the same on any X server.
    if (label.isEmpty() && qEnvironmentVariable("KORVANDEL_WINDOW_MANAGER") != "weston")
        startInstructionsRow();
    row(QString("Default run, RUN click to its end, wall (median of %1)").arg(runs), number(median(walls), 0) + " ms");
    row(QString("Default run, CPU time of the program (median of %1)").arg(runs), number(median(cpus), 0) + " ms");
    row("Peak resident memory after the first run", number(firstPeak) + " MiB");
    row(QString("Peak resident memory after run %1").arg(runs), number(lastPeak) + " MiB");
    row("QUIT click to the end of the process", number(quitMs, 0) + " ms");
    for (const QString& pace : paces) {
        const PacedRun paced = pacedRun(pace);
        const double simulatedMs = 10000 / pace.toDouble();
        row(QString("Run at pace %1, RUN click to its end, wall (ideal %2 s)").arg(pace).arg(simulatedMs / 1000),
            number(paced.wallMs, 0) + " ms");
        row(QString("Run at pace %1, CPU time of the program").arg(pace),
            number(paced.cpuMs, 0) + " ms (" + number(100 * paced.cpuMs / simulatedMs, 1) + " % of a core)");
        row(QString("Run at pace %1, wake-ups of the program").arg(pace), number(1000 * paced.wakeUps / paced.wallMs, 0) + " a second");
    }
    if (!paces.isEmpty())
        keepingUpRows(runs);
    // A paused run against an idle window: a class can stay paused for long.
    if (!paces.isEmpty()) {
        restingRow("Idle window after start", restingFor10s(false));
        restingRow("Real-time run held by Pause", restingFor10s(true));
        if (qEnvironmentVariableIsSet("PULSE_SERVER"))
            restingRow("Real-time run with sound held by Pause", restingFor10s(true, true));
    }
    // With a sound server to play to, the same paced runs heard.
    if (qEnvironmentVariableIsSet("PULSE_SERVER")) {
        for (const QString& pace : paces) {
            const PacedRun heard = pacedRun(pace, true);
            const double simulatedMs = 10000 / pace.toDouble();
            row(QString("Run at pace %1 with sound, RUN click to its end, wall").arg(pace), number(heard.wallMs, 0) + " ms");
            row(QString("Run at pace %1 with sound, CPU time of the program").arg(pace),
                number(heard.cpuMs, 0) + " ms (" + number(100 * heard.cpuMs / simulatedMs, 1) + " % of a core)");
            row(QString("Run at pace %1 with sound, wake-ups of the program").arg(pace),
                number(1000 * heard.wakeUps / heard.wallMs, 0) + " a second");
        }
    }

    double fast = -1;
    double literal = -1;
    for (const QString& file : arguments) {
        QFile json(file);
        if (!json.open(QIODevice::ReadOnly))
            continue;
        const QJsonArray benchmarks = QJsonDocument::fromJson(json.readAll()).object()["benchmarks"].toArray();
        for (const QJsonValue& value : benchmarks) {
            const QJsonObject b = value.toObject();
            const QString name = b["name"].toString();
            // A recording's length, for the fit's rows.
            const QString seconds = name.section("seconds:", 1).section('/', 0, 0);
            if (name.startsWith("DefaultRun")) {
                const QString what = name.startsWith("DefaultRunWithYield") ? "with the yield" : "without the yield (floor)";
                row("One animation step " + what + ", offscreen", number(b["step"].toDouble() * 1e6, 2) + " µs");
                row("Heap allocations per step " + what, number(b["allocs/step"].toDouble(), 2));
            } else if (name.startsWith("DrawEnvelope")) {
                row("Drawing the envelope at RUN or RESET, offscreen", number(nanoseconds(b, "real_time") / 1e6, 2) + " ms");
            } else if (name.startsWith("Stepper")) {
                row("One step's arithmetic, without drawing", number(b["step"].toDouble() * 1e9, 1) + " ns");
            } else if (name.startsWith("ZoomChange")) {
                row("A change of zoom after a whole run, every panel drawn again, offscreen",
                    number(nanoseconds(b, "real_time") / 1e6, 2) + " ms");
            } else if (name.startsWith("GraphTone")) {
                const double ms = nanoseconds(b, "real_time") / 1e6;
                row("Measure's H: one second of the graph's tone at 48 kHz",
                    number(ms, 2) + " ms (" + number(ms / 10, 2) + " % of a core while it plays)");
            } else if (name.startsWith("BeatFitMemory/")) {
                row("Fitting a recording of " + seconds + " s at 48 kHz, memory beyond the recording's",
                    number(b["peak MiB"].toDouble(), 1) + " MiB");
            } else if (name.startsWith("BeatFit/")) {
                row("Fitting a recording of " + seconds + " s at 48 kHz", number(nanoseconds(b, "real_time") / 1e6, 1) + " ms");
            } else if (name.startsWith("SignalEnvelope/")) {
                row("A recording's envelope and silences, " + seconds + " s at 48 kHz",
                    number(nanoseconds(b, "real_time") / 1e6, 1) + " ms");
            } else if (name.startsWith("PacedRunDecisions")) {
                row("The runs' decisions for one step of a real-time run", number(b["step"].toDouble() * 1e9, 1) + " ns");
            } else if (name.startsWith("Simplify/") || name.startsWith("TrialDivision/") || name.startsWith("PeriodText/")) {
                const double ns = nanoseconds(b, "real_time");
                row(name, ns >= 1e6 ? number(ns / 1e6, 1) + " ms" : number(ns, 1) + " ns");
                if (name == "Simplify/32767/32766")
                    fast = ns;
                if (name == "TrialDivision/32767/32766")
                    literal = ns;
            }
        }
    }
    if (fast > 0 && literal > 0)
        row("Trial division / Simplify for (32767, 32766)", QString::number(literal / fast, 'g', 3) + " times");
    return 0;
}
