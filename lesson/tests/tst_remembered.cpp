// The lines both faces say about a remembered choice they do not use, and
// how much of a value read from outside a line quotes. Plain C++, so it runs
// wherever the lesson is built.
#include "lesson/menu.h"
#include "lesson/remembered.h"
#include "lesson/text.h"

#include "sim/tests/plaintest.h"

#include <cstring>
#include <string>

namespace {

using plaintest::current;

std::string times(int count, const std::string& text)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

// A value is quoted up to 40 UTF-16 units, as Qt's QString::left(40) and
// JavaScript's slice(0, 40) count them: a character beyond the Basic
// Multilingual Plane is two, and one that would be split is left out.
void aQuotedValueIsCutAtFortyUnits()
{
    const std::string forty = times(40, "a");
    struct Row {
        const char* name;
        std::string value;
        std::string quoted;
        std::string marked;
    };
    const Row rows[] = {
        {"empty", "", "", ""},
        {"short", "fast", "fast", "fast"},
        {"exactly 40", forty, forty, forty},
        {"41", forty + "b", forty, forty + "…"},
        {"far longer", times(1000, "x"), times(40, "x"), times(40, "x") + "…"},
        {"40 two-byte characters, 80 bytes", times(40, "é"), times(40, "é"), times(40, "é")},
        {"41 two-byte characters", times(41, "é"), times(40, "é"), times(40, "é") + "…"},
        {"41 three-byte characters", times(41, "€"), times(40, "€"), times(40, "€") + "…"},
        {"a four-byte character is two units: 38 and one fit", times(38, "a") + "😀", times(38, "a") + "😀", times(38, "a") + "😀"},
        {"a four-byte character at 40 is not split", times(39, "a") + "😀", times(39, "a"), times(39, "a") + "…"},
        {"twenty four-byte characters fit, the next does not", times(21, "😀"), times(20, "😀"), times(20, "😀") + "…"},
        {"a byte that starts no character counts as one", times(41, "\xff"), times(40, "\xff"), times(40, "\xff") + "…"},
        {"a character cut short at the end is not read past", "abc\xe2\x82", "abc\xe2\x82", "abc\xe2\x82"},
    };
    for (const Row& row : rows) {
        current = row.name;
        EXPECT(quoted(row.value) == row.quoted);
        EXPECT(quotedMarked(row.value) == row.marked);
    }
    current = "";
}

bool says(const LessonText& text, const char* source)
{
    return text.context && std::strcmp(text.context, "Remembered") == 0 && std::strcmp(text.source, source) == 0;
}

// The texts are the ones the translations hold under Remembered, the
// value quoted in them.
void theRememberedLines()
{
    struct Row {
        const char* name;
        RememberedChoice choice;
        const char* source;
    };
    const Row rows[] = {
        {"pace", RememberedChoice::Pace, "the remembered pace '%1' makes no sense"},
        {"language", RememberedChoice::Language, "the remembered language '%1' is not one of the program's"},
        {"zoom", RememberedChoice::Zoom, "the remembered zoom '%1' makes no sense"},
    };
    for (const Row& row : rows) {
        current = row.name;
        EXPECT(says(rememberedValueWrong(row.choice, "fast"), row.source));
        EXPECT(rememberedValueWrong(row.choice, "fast").arguments == std::vector<std::string> {"fast"});
        EXPECT(rememberedValueWrong(row.choice, times(50, "é")).arguments == std::vector<std::string> {times(40, "é")});
    }
    current = "the line";
    const LessonText line = usingTheDefault("the remembered pace 'fast' makes no sense", "korvandel.ini");
    EXPECT(says(line, "%1 in %2; using the default"));
    EXPECT(fillIn(line.source, line.arguments) == "the remembered pace 'fast' makes no sense in korvandel.ini; using the default");
    current = "";
}

// Both faces open the menu by the usual two keys, as Qt's portable text
// names them.
void theMenusOwnKeys()
{
    EXPECT(MenuKeys.size() == 2 && std::strcmp(MenuKeys[0], "Shift+F10") == 0 && std::strcmp(MenuKeys[1], "Menu") == 0);
}

} // namespace

int main()
{
    const plaintest::Test tests[] = {
        {"a quoted value is cut at 40 UTF-16 units", aQuotedValueIsCutAtFortyUnits},
        {"the remembered lines", theRememberedLines},
        {"the keys that open the menu", theMenusOwnKeys},
    };
    return plaintest::runAll(tests);
}
