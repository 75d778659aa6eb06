#include "sim/period.h"

#include "sim/numbers.h"

#include <cmath>
#include <numeric>
#include <optional>

int Min(int x, int y)
{
    return x < y ? x : y;
}

namespace {

bool isPrime(int n)
{
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

// Hundredths of a hertz, rounded half to even, or nothing when they do not
// fit the 16-bit counter the period is worked out in.
std::optional<std::int16_t> hundredths(float freq)
{
    const double scaled = std::nearbyint(100.0 * static_cast<double>(freq));
    if (!(scaled >= INT16_MIN && scaled <= INT16_MAX))
        return std::nullopt;
    return static_cast<std::int16_t>(scaled);
}

} // namespace

void Simplify(std::int16_t& a, std::int16_t& b)
{
    if (a < 2 || b < 2)
        return;
    const int smaller = Min(a, b);
    const int g = std::gcd(static_cast<int>(a), static_cast<int>(b));
    if (g == smaller && isPrime(smaller))
        return;
    a = static_cast<std::int16_t>(a / g);
    b = static_cast<std::int16_t>(b / g);
}

std::string PeriodText(float Freq1, float Freq2)
{
    const std::string none = "\u2014";
    auto n1 = hundredths(Freq1);
    auto n2 = hundredths(Freq2);
    if (Freq1 == 0 || !n1 || !n2)
        return none;
    std::int16_t N1 = *n1;
    std::int16_t N2 = *n2;
    Simplify(N1, N2);
    // Adding +0.0f turns a -0 (N1 of 0 over a negative Freq1) into 0.
    const float T = static_cast<float>(N1 / static_cast<double>(Freq1)) + 0.0f;

    // Rounded as a teacher checks it by hand: an exact half goes away from
    // zero (0.125 shows 0.13). Hundredths of a float are exact in a double,
    // so the half is seen exactly and only one rounding happens.
    const double hundredthsOfT = std::round(static_cast<double>(T) * 100);
    std::string digits = fixedText(std::fabs(hundredthsOfT), 0);
    if (digits.size() < 3)
        digits = std::string(3 - digits.size(), '0') + digits;
    const std::size_t units = digits.size() - 2;
    const std::string text = digits.substr(0, units) + "." + digits.substr(units);
    return hundredthsOfT < 0 ? "-" + text : text;
}
