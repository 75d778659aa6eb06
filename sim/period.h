#pragma once

#include <cstdint>
#include <string>

int Min(int x, int y);

// Reduces a and b in place by their common factors, giving exactly what
// trial division by 1 ... min(a, b) / 2 gives: nothing changes when either is
// below 2, or when the smaller is a prime that divides the larger (that
// prime lies beyond the trial divisors); otherwise both are divided by their
// greatest common divisor.
void Simplify(std::int16_t& a, std::int16_t& b);

// The text shown beside "T =": a time after which both waves are back in
// step, with two decimals and a point, or an em dash when there is none
// (Freq1 of 0, or a frequency whose hundredfold leaves the 16-bit range).
std::string PeriodText(float Freq1, float Freq2);
