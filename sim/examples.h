#pragma once

#include <array>
#include <span>

// Ready-made pairs of waves for a lesson: the texts of Text1 ... Text6 and,
// in one line, what to look for.
struct Example {
    const char* name;
    std::array<const char*, 6> texts;
    const char* lookFor;
};

std::span<const Example> examples();
