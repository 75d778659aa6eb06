#pragma once

// What the plain C++ tests share, so that they run wherever the core is
// built (WebAssembly under node too): EXPECT notes a failure and goes on,
// and runAll runs named tests, says PASS or FAIL for each and gives the
// program's exit status.
#include <cstdio>
#include <utility>

namespace plaintest {

inline int failures = 0;
// The test or row being run, named in a failure.
inline const char* current = "";

inline void expect(bool ok, const char* what, int line)
{
    if (!ok) {
        std::printf("FAIL %s (line %d): %s\n", current, line, what);
        ++failures;
    }
}

using Test = std::pair<const char*, void (*)()>;

template <std::size_t N>
int runAll(const Test (&tests)[N])
{
    for (const auto& [name, test] : tests) {
        const int before = failures;
        current = name;
        test();
        std::printf("%s %s\n", failures == before ? "PASS" : "FAIL", name);
    }
    std::printf("%d failure%s\n", failures, failures == 1 ? "" : "s");
    return failures == 0 ? 0 : 1;
}

} // namespace plaintest

#define EXPECT(condition) plaintest::expect((condition), #condition, __LINE__)
