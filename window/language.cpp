#include "window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr OfferedLanguage Offered[] = {
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"pt_BR", "Português (Brasil)"},
    {"zh_CN", "中文（简体）"},
    {"en", "English"},
};

// Installed once and loaded anew at every change; an empty translator
// translates nothing.
QTranslator& translator(int which)
{
    static QTranslator* const translators[2] = {new QTranslator(qApp), new QTranslator(qApp)};
    return *translators[which];
}

} // namespace

std::span<const OfferedLanguage> offeredLanguages()
{
    return Offered;
}

void useLanguage(const QString& choice)
{
    QTranslator& program = translator(0);
    QTranslator& qt = translator(1);
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    // The desktop's list of languages, or the one chosen; English needs no
    // translation, and neither does a locale (C, POSIX) that names none.
    const QLocale locale = choice.isEmpty() ? QLocale::system() : QLocale(choice);
    const bool english = choice == "en" || (choice.isEmpty() && locale.uiLanguages().value(0).startsWith("en"));
    bool known = choice.isEmpty();
    for (const OfferedLanguage& language : Offered)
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
    // Installing sends the language-change event, also when nothing is
    // translated: every text is set again in the language now spoken.
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&program);
}
