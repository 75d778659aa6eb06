#pragma once

#include "lesson/languages.h"

#include <QString>

// Makes the program speak choice: a code of offeredLanguages(), or empty for
// the first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
// that it has, else English. Qt's own texts follow where the system has
// their translations. Widgets are told through Qt's language-change event.
// An unknown code gives English.
void useLanguage(const QString& choice);
