#pragma once

#include "lesson/text.h"

#include <string>
#include <string_view>
#include <vector>

// The window's own words, which both faces show and say in the language
// spoken: the buttons' captions, the waves' labels, what the fields, the
// panels and the period are called to a screen reader, the panels' second
// labels, and the two headings above the fields.

// A word of one control, named as the design names it.
struct ControlWords {
    enum class As {
        Caption, // shown on the control
        Name,    // what a screen reader calls it
    };
    std::string_view control;
    As as = As::Caption;
    LessonText text;
};

// Every control's words, in the design's order of controls.
const std::vector<ControlWords>& windowWords();

// What each of the panels' "1 s" labels shows.
LessonText secondLabelCaption();

// The two headings, in one line above the fields: the first after
// LeadBlanks blanks, the second where it starts in English, above wave 2's
// fields (as far in as secondAt is wide), or after the first where a
// language's first heading is longer.
struct Headings {
    static constexpr int LeadBlanks = 9;
    LessonText first;
    LessonText second;
    std::string secondAt;
};
Headings headings();

// A line said in parts, as the readouts and Measure say theirs, has its
// parts this far apart.
inline constexpr std::string_view PartsApart = "   ";
