/*
 * Turns lesson texts into the language now spoken: each is translated when it has a context, then
 * has its arguments filled in.
 */
#include "window/shared/lessontext.h"

#include "lesson/windowwords.h"

#include <QCoreApplication>

QString say(const LessonText& text)
{
    // No context: the source is shown untranslated.
    const QString said = text.context ? QCoreApplication::translate(text.context, text.source) : QString::fromUtf8(text.source);
    return QString::fromStdString(fillIn(said.toStdString(), text.arguments));
}

QString say(const std::vector<LessonText>& parts)
{
    QStringList said;
    for (const LessonText& part : parts)
        said << say(part);
    return said.join(QString::fromUtf8(PartsApart.data(), qsizetype(PartsApart.size())));
}
