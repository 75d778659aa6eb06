#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

// --help as Qt's parser lays it out, its descriptions in one column, but
// measured as a terminal shows it: a Chinese character takes two columns,
// where Qt counts one and pushes the descriptions after it out of line.
QString helpText(const QString& program, const QString& description, const QList<QCommandLineOption>& options);
