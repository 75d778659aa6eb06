#include "window/shared/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Installed once each and loaded anew at every change: loading nothing
// leaves a translator empty, translating nothing.
QTranslator& programTexts()
{
    static QTranslator* const translator = new QTranslator(qApp);
    return *translator;
}

QTranslator& qtTexts()
{
    static QTranslator* const translator = new QTranslator(qApp);
    return *translator;
}

} // namespace

void useLanguage(const QString& choice)
{
    QTranslator& program = programTexts();
    QTranslator& qt = qtTexts();
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    // The desktop's list of languages, or the one chosen; English needs no
    // translation, and neither does a locale (C, POSIX) that names none.
    const QLocale locale = choice.isEmpty() ? QLocale::system() : QLocale(choice);
    const bool english = choice == "en" || (choice.isEmpty() && locale.uiLanguages().value(0).startsWith("en"));
    bool known = choice.isEmpty();
    for (const OfferedLanguage& language : offeredLanguages())
        known = known || choice == language.code;
    if (!known || english) {
        (void)program.load(QString());
        (void)qt.load(QString());
    } else {
        if (!program.load(locale, "korvandel", "_", ":/i18n"))
            (void)program.load(QString());
        if (!qt.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            (void)qt.load(QString());
    }
    // Removing a translator and installing one that translates send Qt's
    // language-change event: every text is set again in the language now
    // spoken.
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&program);
}
