/*
 * Checks three paths beside the running binary, in order, and gives the first that exists,
 * cleaned.
 */
#include "window/shared/programlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString programLibrary(const QString& fileName)
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& path : {program.filePath(KORVANDEL_LIBRARIES_INSTALLED "/" + fileName), program.filePath(fileName),
                                program.filePath("../" + fileName)}) {
        // The installed place is tried before the build's.
        if (QFile::exists(path))
            return QDir::cleanPath(path);
    }
    return {};
}
