// Numbers as the program writes and reads them, on a desktop whose locale
// writes a decimal comma. Plain C++, so it runs wherever the core is built.
#include "sim/numbers.h"
#include "sim/pace.h"
#include "sim/parse.h"
#include "sim/period.h"
#include "sim/readout.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace {

// Counts every failed check across all the helpers; main reads it at the end to pick the summary
// and the exit status.
int failures = 0;

// Compares the texts exactly, character for character, and prints both texts on a mismatch.
void expectText(const char* what, const std::string& actual, const std::string& expected)
{
    if (actual != expected) {
        std::printf("FAIL %s: got \"%s\", expected \"%s\"\n", what, actual.c_str(), expected.c_str());
        ++failures;
    }
}

void expectReading(const char* text, std::optional<double> expected)
{
    const std::optional<double> actual = readDecimal(text);
    // Two readings match only if both are empty, or both hold a value and the values are equal by
    // ==, so +infinity matches +infinity.
    const bool same = actual.has_value() == expected.has_value() && (!actual || *actual == *expected);
    if (!same) {
        std::printf("FAIL reading \"%s\": got %s, expected %s\n", text, actual ? std::to_string(*actual).c_str() : "nothing",
                    expected ? std::to_string(*expected).c_str() : "nothing");
        ++failures;
    }
}

// Where the platform has the German locale, its comma is tried; a build
// for a platform with no locales (WebAssembly) only has the C one.
bool useCommaLocale(bool required)
{
    // setlocale gives null when the locale is missing; the decimal point is checked as well, so
    // the comma is only assumed once localeconv confirms it.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") && std::string(std::localeconv()->decimal_point) == ",")
        return true;
    if (required) {
        std::printf("FAIL the German locale de_DE.UTF-8 cannot be set: scripts/setup --test generates it\n");
        ++failures;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Only an exact first argument of "--comma-locale" turns a missing German locale into a
    // failure; without it the checks still run, in the C locale.
    const bool commaRequired = argc > 1 && std::string(argv[1]) == "--comma-locale";
    const bool comma = useCommaLocale(commaRequired);
    std::printf("numbers read and written %s\n", comma ? "under de_DE.UTF-8" : "in the C locale");

    struct Written {
        const char* what;
        std::string actual;
        const char* expected;
    };
    // Each writer runs as this array is built, after the locale is set, so every expected text
    // with a point shows that the writers ignore the comma locale.
    const Written written[] = {
        {"a readout", readoutNumber(-3.5355, 2), "-3.54"},
        {"a readout that rounds to zero", readoutNumber(-0.001, 2), "0.00"},
        {"a huge readout", readoutNumber(1.5e12, 2), "1.5e+12"},
        {"T of the defaults", PeriodText(2.6f, 1.8f), "5.00"},
        {"T of 2.6 Hz and 1.3 Hz", PeriodText(2.6f, 1.3f), "0.77"},
        {"T of an eighth of a hertz", PeriodText(0.125f, 0.125f), "8.00"},
        {"the pace of slow motion", paceText(0.25), "0.25"},
        {"the fastest pace", paceText(100), "100"},
        {"real time", paceText(1), "1"},
        {"nine significant digits", significantText(0.0816635564f, 9), "0.0816635564"},
        {"exponent form", significantText(1.5e-7f, 9), "1.50000005e-07"},
        {"exact binary value, not the decimal typed", fixedText(2.675, 2), "2.67"},
        {"a half rounds to even", fixedText(0.125, 2), "0.12"},
        {"the shortest text of 0.1", shortestFixedText(0.1), "0.1"},
        {"every digit of 0.1", significantText(0.1, 17), "0.10000000000000001"},
    };
    for (const Written& w : written)
        expectText(w.what, w.actual, w.expected);

    // The text 1e400 overflows a double and is expected to read as ±infinity, not as nothing;
    // 1e-400 underflows to 0.
    const double infinity = std::numeric_limits<double>::infinity();
    expectReading("2.5", 2.5);
    expectReading("-2.5e1", -25);
    expectReading(".5", 0.5);
    expectReading("5.", 5);
    expectReading("2.675", 2.675);
    expectReading("1e400", infinity);
    expectReading("-1e400", -infinity);
    expectReading("1e-400", 0);
    expectReading("2,5", std::nullopt);
    expectReading(" 1", std::nullopt);
    expectReading("0x10", std::nullopt);
    expectReading("inf", std::nullopt);
    expectReading("nan", std::nullopt);
    expectReading("1e", std::nullopt);
    expectReading(".", std::nullopt);
    expectReading("", std::nullopt);

    // parseNumber is expected to give 2 for "2,6", so a comma never acts as a decimal separator
    // here, while spaces around " 2.6 " are accepted.
    if (parseNumber("2,6") != 2 || parseNumber(" 2.6 ") != 2.6 || parseNumber("2.5e1") != 25) {
        std::printf("FAIL the fields read a comma or a point wrongly\n");
        ++failures;
    }
    // A pace typed with every digit a double has is written back whole.
    for (const double pace : {0.052055555555555555, 0.01, 99.99999999999999})
        if (readDecimal(shortestFixedText(pace)) != pace) {
            std::printf("FAIL the pace %s is not written back whole: \"%s\"\n", significantText(pace, 17).c_str(),
                        shortestFixedText(pace).c_str());
            ++failures;
        }
    // "0,25" must give parsePace a result that tests false.
    if (parsePace("0.25") != 0.25 || parsePace("0,25")) {
        std::printf("FAIL a pace is read with a comma or not with a point\n");
        ++failures;
    }

    // The whole program counts as one test, so this prints "1 passed, 0 failed" or "0 passed, 1
    // failed" rather than a count of checks.
    std::printf("%d passed, %d failed\n", failures == 0 ? 1 : 0, failures == 0 ? 0 : 1);
    return failures == 0 ? 0 : 1;
}
