#pragma once

#include <QString>

#include <span>

// A language the program speaks, by the code its translations are named
// with ("de", "pt_BR") and by its name in itself.
struct OfferedLanguage {
    const char* code;
    const char* ownName;
};

// Every language offered in the menu, English last.
std::span<const OfferedLanguage> offeredLanguages();

// Makes the program speak choice: a code of offeredLanguages(), or empty for
// the first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
// that it has, else English. Qt's own texts follow where the system has
// their translations. Widgets are told through Qt's language-change event.
// An unknown code gives English.
void useLanguage(const QString& choice);
