/*
 * Turns lesson texts into shown text: translated under their context if they have one, else read
 * as UTF-8, with arguments filled in order; a list of parts is joined by three spaces.
 */
#include "window/form/lessontext.h"

#include <QCoreApplication>

QString say(const LessonText& text)
{
    QString said = text.context ? QCoreApplication::translate(text.context, text.source) : QString::fromUtf8(text.source);
    for (const std::string& argument : text.arguments)
        said = said.arg(QString::fromStdString(argument));
    return said;
}

QString say(const std::vector<LessonText>& parts)
{
    QStringList said;
    for (const LessonText& part : parts)
        said << say(part);
    return said.join("   ");
}
