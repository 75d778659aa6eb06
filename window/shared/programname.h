#pragma once

#include <QString>

// The program's name, as its command, its messages and Qt know it.
inline constexpr char ProgramName[] = "korvandel";
// The desktop's name for the program: its menu entry, its Wayland app id and
// the folder of its settings.
inline constexpr char ApplicationId[] = "org.korvandel.korvandel";

// A message as the program prints it: its name first, as Qt's own messages
// do, then the text, then the end of the line.
QString messageLine(const QString& text);

// Prints messageLine(text) on standard error.
void tellStandardError(const QString& text);
