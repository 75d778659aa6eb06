#pragma once

#include <span>

// A language the lesson speaks, by the code its translations are named with
// ("de", "pt_BR") and by its name in itself.
struct OfferedLanguage {
    const char* code;
    const char* ownName;
};

// Every language offered in the menu, English last.
std::span<const OfferedLanguage> offeredLanguages();
