#include "lesson/remembered.h"

// Marks a text for the translations' tools, which collect it under its
// context; both faces look it up there.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

constexpr const char* Remembered = "Remembered";

// The bytes of the character that starts at byte `at`, and the UTF-16
// units it takes: two beyond the Basic Multilingual Plane. A byte that
// starts no character is taken as one of its own.
struct Character {
    std::size_t bytes;
    std::size_t units;
};

Character characterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t bytes = lead >= 0xF0 && lead <= 0xF7 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC0 && lead <= 0xDF ? 2 : 1;
    std::size_t whole = 1;
    while (whole < bytes && at + whole < text.size() && (static_cast<unsigned char>(text[at + whole]) & 0xC0) == 0x80)
        ++whole;
    if (whole < bytes)
        return {1, 1};
    return {bytes, bytes == 4 ? std::size_t(2) : std::size_t(1)};
}

// The bytes of value's characters that fit in QuotedLength UTF-16 units.
std::size_t quotedBytes(std::string_view value)
{
    std::size_t bytes = 0;
    std::size_t units = 0;
    while (bytes < value.size()) {
        const Character next = characterAt(value, bytes);
        if (units + next.units > QuotedLength)
            break;
        bytes += next.bytes;
        units += next.units;
    }
    return bytes;
}

} // namespace

std::string quoted(std::string_view value)
{
    return std::string(value.substr(0, quotedBytes(value)));
}

std::string quotedMarked(std::string_view value)
{
    const std::size_t bytes = quotedBytes(value);
    return bytes < value.size() ? std::string(value.substr(0, bytes)) + "…" : std::string(value);
}

LessonText rememberedValueWrong(RememberedChoice choice, std::string_view value)
{
    switch (choice) {
    case RememberedChoice::Pace:
        return {Remembered, QT_TRANSLATE_NOOP("Remembered", "the remembered pace '%1' makes no sense"), {quoted(value)}};
    case RememberedChoice::Language:
        return {Remembered, QT_TRANSLATE_NOOP("Remembered", "the remembered language '%1' is not one of the program's"), {quoted(value)}};
    case RememberedChoice::Zoom:
        return {Remembered, QT_TRANSLATE_NOOP("Remembered", "the remembered zoom '%1' makes no sense"), {quoted(value)}};
    }
    return {};
}

LessonText usingTheDefault(std::string wrong, std::string where)
{
    return {Remembered, QT_TRANSLATE_NOOP("Remembered", "%1 in %2; using the default"), {std::move(wrong), std::move(where)}};
}
