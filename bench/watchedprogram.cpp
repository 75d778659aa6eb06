/*
 * Reads a process's CPU time, peak resident memory and voluntary context switches from /proc,
 * waits until a process stops using CPU, and counts the instructions a program's start takes under
 * callgrind. waitForIdle polls usageOf, and startInstructions relies on waitForIdle to judge when
 * the started window has settled before ending it and reading callgrind's count.
 */
#include "watchedprogram.h"

#include "support/x11driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

Usage usageOf(qint64 pid)
{
    Usage usage;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // Fields after the command's closing parenthesis; utime and stime are
        // the 14th and 15th of the whole line.
        const QByteArray line = stat.readAll();
        // Cutting after the last ')' and its space keeps a command name with spaces or parentheses
        // from shifting fields; the state field becomes index 0, so utime is index 11 and stime
        // index 12.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
        // Ticks to milliseconds: 250 ticks at 100 ticks a second give 2500 ms.
        usage.cpuMs = ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    QFile status(QString("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        // VmHWM is in kB, so 204800 kB becomes 200 MiB.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                usage.peakMiB = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    // Each thread keeps its own count of voluntary switches, so the process's wake-ups are their
    // sum.
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile taskStatus(tasks.filePath(task) + "/status");
        if (!taskStatus.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : taskStatus.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                usage.wakeUps += line.mid(24).trimmed().toDouble();
    }
    return usage;
}

// Polls every 2 ms and returns the time on clock of the last change seen in CPU time; with no
// change, that is the time at the call.
double waitForIdle(qint64 pid, const QElapsedTimer& clock, qint64 quietMs)
{
    double lastCpu = usageOf(pid).cpuMs;
    qint64 lastBusy = clock.elapsed();
    while (clock.elapsed() - lastBusy < quietMs && clock.elapsed() < 60000) {
        QTest::qSleep(2);
        const double cpu = usageOf(pid).cpuMs;
        if (cpu != lastCpu) {
            lastCpu = cpu;
            lastBusy = clock.elapsed();
        }
    }
    return static_cast<double>(lastBusy);
}

double startInstructions(const QString& valgrind, const QString& binary)
{
    QTemporaryDir work;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As X11Driver starts the program: no remembered choices of whoever runs it.
    environment.insert("XDG_RUNTIME_DIR", work.path());
    environment.insert("XDG_CONFIG_HOME", work.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    program.setStandardErrorFile(work.filePath("valgrind.log"));
    const QString counts = work.filePath("callgrind.out");
    program.start(valgrind, {"--tool=callgrind", "--callgrind-out-file=" + counts, binary});
    if (!program.waitForStarted(10000))
        return -1;
    QElapsedTimer clock;
    clock.start();
    // The window is looked for by its title, every 100 ms, for at most two minutes.
    while (clock.elapsed() < 120000 && xdotool({"search", "--onlyvisible", "--name", "^KORVANDEL$"}).isEmpty())
        QTest::qWait(100);
    // Under valgrind a start is some fifty times slower: idle is two seconds
    // without CPU.
    waitForIdle(program.processId(), clock, 2000);
    // The counts file is read only after the process has finished; a process still running after a
    // minute gives -1.
    program.terminate();
    if (!program.waitForFinished(60000))
        return -1;
    QFile file(counts);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The count is the number after "summary:" or "totals:"; a file with neither gives -1.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    }
    return -1;
}

