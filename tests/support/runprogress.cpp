#include "support/runprogress.h"

#include "support/x11driver.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <optional>

namespace {

// The wall clock as Wayland's protocol log writes it: microseconds, kept to
// 32 bits.
std::uint32_t protocolLogClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// A line of the protocol log: "[1234567.890]  -> xdg_surface@16.get_toplevel(...)".
const QRegularExpression ProtocolLine(R"(^\[ *(\d+)\.(\d{3})\] .*$)");

} // namespace

RunProgress realTimeRunProgress(X11Driver& user, const QString& binary)
{
    RunProgress progress;
    QTemporaryDir folder;
    const QString data = folder.filePath("run.csv");
    // Told when the data are saved rather than looking for them, so no look
    // comes late and nothing polls beside the run.
    QFileSystemWatcher watcher({folder.path()});
    qint64 savedAt = -1;
    QEventLoop waiting;
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &waiting, [&] {
        // The file is written whole under another name and renamed at the end.
        if (savedAt < 0 && QFileInfo::exists(data)) {
            savedAt = user.sinceStartMs();
            waiting.quit();
        }
    });
    // As a Wayland client nothing of the program is seen from X before its
    // first frame, which comes well after RUN on a busy machine; its own log
    // of the protocol says when it asked for its window, just before RUN.
    const bool wayland = qEnvironmentVariable("KORVANDEL_WINDOW_MANAGER") == "weston";
    if (wayland)
        user.setEnvironment("WAYLAND_DEBUG", "client");
    const std::uint32_t startedAt = protocolLogClock();
    if (!user.start(binary, {"--pace", "realtime", "--run", "--save-data", data}, 10)) {
        progress.failure = "the window did not appear with its graphs";
        return progress;
    }
    QProcess& app = user.process();
    QObject::connect(&app, &QProcess::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(60000, &waiting, &QEventLoop::quit);
    if (savedAt < 0 && app.state() != QProcess::NotRunning)
        waiting.exec();
    app.waitForFinished(5000);
    progress.exitCode = app.state() == QProcess::NotRunning && app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;

    std::optional<qint64> shownAt;
    QStringList said;
    for (const QString& line : QString::fromUtf8(app.readAllStandardError()).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch logged = ProtocolLine.match(line);
        if (!wayland || !logged.hasMatch()) {
            said << line;
            continue;
        }
        if (!shownAt && line.contains(".get_toplevel(")) {
            const auto at = static_cast<std::uint32_t>(logged.captured(1).toULongLong() * 1000 + logged.captured(2).toULongLong());
            shownAt = static_cast<qint64>(static_cast<std::uint32_t>(at - startedAt) / 1000);
        }
    }
    progress.said = said.isEmpty() ? QString() : said.join('\n') + '\n';
    if (savedAt < 0) {
        progress.failure = "no data were saved; the program said: " + progress.said;
        return progress;
    }

    QFile csv(data);
    if (!csv.open(QIODevice::ReadOnly)) {
        progress.failure = "the saved data could not be read";
        return progress;
    }
    // Every line but the heading is a step.
    progress.rows = csv.readAll().count('\n') - 1;
    progress.shownMs = shownAt.value_or(user.shownMs());
    progress.wallMs = static_cast<double>(savedAt - progress.shownMs);
    return progress;
}
