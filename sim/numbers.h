#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers read and written the same way on every desktop and in every
// browser: a point as the decimal separator whatever the user's locale, and
// exact both ways (the nearest double when read, the correctly rounded
// digits when written). The program's window sets the C library's locale
// from the desktop, which would otherwise put a comma into the digits.

// Reads a whole text of the form [sign] digits [. digits] [e [sign] digits]
// (digits on at least one side of the point). A number too large for a
// double gives an infinity of its sign, one too small gives 0. Any other
// text, or trailing characters, give nothing.
std::optional<double> readDecimal(std::string_view text);

// value with exactly decimals digits after the point, as "%.*f" writes it.
std::string fixedText(double value, int decimals);

// value with at most digits significant digits, as "%.*g" writes it.
std::string significantText(double value, int digits);

// value in fixed notation with the fewest decimals that read back as value.
std::string shortestFixedText(double value);
