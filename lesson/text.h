#pragma once

#include <string>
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
