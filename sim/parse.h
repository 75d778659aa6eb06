#pragma once

#include <string_view>

// Turns any text into a number and never rejects one: blanks anywhere are
// ignored, the longest leading decimal number is taken (sign, digits, one
// point, exponent) and a text without one gives 0. The point is the decimal
// separator whatever the user's locale. A number too large for a double gives
// an infinity of its sign, so the caller can tell it from a real value.
double parseNumber(std::string_view text);
