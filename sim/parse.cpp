/*
 * Strips blanks, then scans an optional sign, a mantissa with at most one point and an optional
 * exponent. Only that unsigned span goes to readDecimal. The sign is applied afterwards.
 */
#include "sim/parse.h"

#include "sim/numbers.h"

#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

double parseNumber(std::string_view text)
{
    // Blanks go before scanning, so "1 2.5" reads as 12.5.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!isBlank(c))
            compact.push_back(c);
    }

    std::size_t pos = 0;
    bool negative = false;
    if (pos < compact.size() && (compact[pos] == '+' || compact[pos] == '-')) {
        negative = compact[pos] == '-';
        ++pos;
    }

    const std::size_t mantissaStart = pos;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; pos < compact.size(); ++pos) {
        const char c = compact[pos];
        if (isDigit(c)) {
            anyDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // A text with no digit, such as "+" or ".", gives positive 0.
    if (!anyDigit)
        return 0.0;
    const std::size_t mantissaEnd = pos;

    // An exponent counts only when at least one digit follows the 'e'.
    std::size_t numberEnd = mantissaEnd;
    if (pos < compact.size() && (compact[pos] == 'e' || compact[pos] == 'E')) {
        std::size_t e = pos + 1;
        if (e < compact.size() && (compact[e] == '+' || compact[e] == '-'))
            ++e;
        if (e < compact.size() && isDigit(compact[e])) {
            while (e < compact.size() && isDigit(compact[e]))
                ++e;
            // Without exponent digits, as in "2e" or "2e+", the number ends at the mantissa.
            numberEnd = e;
        }
    }

    const std::string_view number(compact.data() + mantissaStart, numberEnd - mantissaStart);
    // The digits collected above always read; too large gives an infinity.
    const double value = readDecimal(number).value_or(0.0);
    // "-0" gives -0.0, while "-x" returns 0 earlier.
    return negative ? -value : value;
}
