#pragma once

#include "sim/period.h"

#include <cmath>
#include <cstdint>

// The trial-division reduction step by step, as a teacher would do it on
// paper: slow (about m * m / 2 divisibility tests) but obviously right. It is
// the reference the fast Simplify is measured and checked against.
inline void literalSimplify(std::int16_t& a, std::int16_t& b)
{
    a = static_cast<std::int16_t>(std::floor(a));
    b = static_cast<std::int16_t>(std::floor(b));
    if (a < 2 || b < 2)
        return;
    const int m = Min(a, b);
    const int h = m / 2;
    for (int i = 1; i <= h; ++i) {
        for (int repeat = 0; repeat < m; ++repeat) {
            if (a % i == 0 && b % i == 0) {
                a = static_cast<std::int16_t>(a / i);
                b = static_cast<std::int16_t>(b / i);
            }
        }
        if (a < 2 || b < 2)
            break;
    }
}
