/*
 * Puts the program's name before a message and prints it, newline-ended, on standard error.
 */
#include "window/shared/programname.h"

#include <cstdio>

QString messageLine(const QString& text)
{
    return QString(ProgramName) + ": " + text + "\n";
}

void tellStandardError(const QString& text)
{
    std::fputs(qPrintable(messageLine(text)), stderr);
}
