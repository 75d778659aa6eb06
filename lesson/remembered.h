#pragma once

#include "lesson/text.h"

#include <cstddef>
#include <string>
#include <string_view>

// The choices both faces remember between starts and check when they read
// them back.
enum class RememberedChoice { Pace, Language, Zoom };

// How much of a value read from outside (a settings file, a browser's
// storage, a page's address) a line quotes: this many UTF-16 units, as Qt's
// QString and JavaScript count a text's length.
constexpr std::size_t QuotedLength = 40;

// A UTF-8 value as a line quotes it: whole, or the characters of it that fit
// in QuotedLength, so a character is never split.
std::string quoted(std::string_view value);
// The same, with "…" after a value cut short.
std::string quotedMarked(std::string_view value);

// What is wrong with the remembered value of a choice, the value quoted.
LessonText rememberedValueWrong(RememberedChoice choice, std::string_view value);

// The line said at start about a remembered choice not used: what is wrong,
// as said in the language spoken, and where it was remembered (a file's
// name, the browser's storage).
LessonText usingTheDefault(std::string wrong, std::string where);
