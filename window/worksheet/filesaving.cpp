/*
 * Writes a file through QSaveFile, which fills a temporary file and replaces path only on commit;
 * the caller's callback does the writing, and each failure returns a translated reason naming
 * path.
 */
#include "window/worksheet/filesaving.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QString> saveWhole(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    auto failed = [&](const QString& reason) { return QCoreApplication::translate("Worksheet", "cannot save %1: %2").arg(path, reason); };
    if (QFileInfo(path).isDir())
        return failed(QCoreApplication::translate("Worksheet", "it is a folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (!write(file)) {
        // Read before cancelWriting; a callback that fails without a device error, such as a short
        // write, gets the generic reason instead.
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason.isEmpty() ? QCoreApplication::translate("Worksheet", "writing failed") : reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return std::nullopt;
}
