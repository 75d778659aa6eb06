#include "sim/parse.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Rough decimal magnitude of a number that from_chars could not represent:
// only its sign matters, telling overflow from underflow.
long long roughMagnitude(std::string_view mantissa, long long exponent)
{
    long long leadingDigits = 0;   // digits before the point, leading zeros dropped
    long long zerosAfterPoint = 0; // zeros right after the point when there are none
    bool seenPoint = false;
    bool seenNonZero = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (!seenNonZero && c == '0') {
            if (seenPoint)
                ++zerosAfterPoint;
        } else {
            if (seenPoint)
                break;
            seenNonZero = true;
            ++leadingDigits;
        }
    }
    return (leadingDigits > 0 ? leadingDigits - 1 : -zerosAfterPoint - 1) + exponent;
}

} // namespace

double parseNumber(std::string_view text)
{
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
    if (!anyDigit)
        return 0.0;
    const std::size_t mantissaEnd = pos;

    // An exponent counts only when at least one digit follows the 'e'.
    std::size_t numberEnd = mantissaEnd;
    long long exponent = 0;
    if (pos < compact.size() && (compact[pos] == 'e' || compact[pos] == 'E')) {
        std::size_t e = pos + 1;
        bool negativeExponent = false;
        if (e < compact.size() && (compact[e] == '+' || compact[e] == '-')) {
            negativeExponent = compact[e] == '-';
            ++e;
        }
        if (e < compact.size() && isDigit(compact[e])) {
            for (; e < compact.size() && isDigit(compact[e]); ++e) {
                // Saturate: anything past a million is already out of range.
                if (exponent < 1'000'000)
                    exponent = exponent * 10 + (compact[e] - '0');
            }
            if (negativeExponent)
                exponent = -exponent;
            numberEnd = e;
        }
    }

    const char* first = compact.data() + mantissaStart;
    const char* last = compact.data() + numberEnd;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const std::string_view mantissa(first, mantissaEnd - mantissaStart);
        value = roughMagnitude(mantissa, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != last) {
        value = 0.0; // cannot happen for the digits collected above
    }
    return negative ? -value : value;
}
