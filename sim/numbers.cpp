#include "sim/numbers.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Swaps in the C locale's numbers for this thread while it lives: the
// formatting and reading functions of the C library then use a point.
class PointLocale {
public:
    PointLocale() : previous_(uselocale(classic())) {}
    ~PointLocale() { uselocale(previous_); }
    PointLocale(const PointLocale&) = delete;
    PointLocale& operator=(const PointLocale&) = delete;

private:
    static locale_t classic()
    {
        // Made once and kept for the program's life.
        static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
        return locale;
    }

    locale_t previous_;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text is exactly a decimal number as readDecimal takes it.
bool isDecimal(std::string_view text)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    bool anyDigit = false;
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        anyDigit = true;
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos)
            anyDigit = true;
    }
    if (!anyDigit)
        return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        if (pos == text.size() || !isDigit(text[pos]))
            return false;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
    }
    return pos == text.size();
}

std::string formatted(const char* format, int precision, double value)
{
    const PointLocale point;
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, precision, value);
    if (length < 0)
        return {};
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    // Only a fixed text of a huge value is this long.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.pop_back();
    return text;
}

} // namespace

std::optional<double> readDecimal(std::string_view text)
{
    // The shape is checked here, so that strtod's own extras (hexadecimal,
    // inf, nan, leading blanks) are never taken.
    if (!isDecimal(text))
        return std::nullopt;
    const std::string terminated(text);
    const PointLocale point;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size())
        return std::nullopt;
    // Out of range: an infinity when too large, and 0 for the smallest,
    // which are closer to nothing than anything a field is meant to hold.
    if (errno == ERANGE && !std::isinf(value))
        return std::copysign(0.0, value);
    return value;
}

std::string fixedText(double value, int decimals)
{
    return formatted("%.*f", decimals, value);
}

std::string significantText(double value, int digits)
{
    return formatted("%.*g", digits, value);
}

std::string shortestFixedText(double value)
{
    // Seventeen significant digits always read back; in fixed notation a
    // value below one needs as many more decimals as zeros follow its point.
    const int zerosAfterPoint = value != 0 && std::isfinite(value)
                                    ? std::max(0, -static_cast<int>(std::floor(std::log10(std::fabs(value)))))
                                    : 0;
    const int mostDecimals = 17 + zerosAfterPoint;
    for (int decimals = 0; decimals < mostDecimals; ++decimals) {
        std::string text = fixedText(value, decimals);
        if (readDecimal(text) == value)
            return text;
    }
    return fixedText(value, mostDecimals);
}
