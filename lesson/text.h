#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A text the lesson says: both faces look it up in the same translations by
// its context and English source, and put the arguments in place of its %1,
// %2, ... A text without a context is not translated (a language's own
// name, a number).
struct LessonText {
    const char* context = nullptr;
    const char* source = "";
    std::vector<std::string> arguments;
};

// text with each %1 ... %9 replaced by the argument of that number, in one
// pass, so an argument that holds a % is put in as it is; a placeholder
// with no argument stays.
std::string fillIn(std::string_view text, std::span<const std::string> arguments);
