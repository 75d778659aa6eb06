#include "lesson/languages.h"

namespace {

// Each in its own name, so that anyone finds theirs. The page's build reads
// this table too.
constexpr OfferedLanguage Offered[] = {
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"pt_BR", "Português (Brasil)"},
    {"zh_CN", "中文（简体）"},
    {"en", "English"},
};

} // namespace

std::span<const OfferedLanguage> offeredLanguages()
{
    return Offered;
}
