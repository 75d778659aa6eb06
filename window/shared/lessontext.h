#pragma once

#include "lesson/text.h"

#include <QString>

#include <vector>

// A text of the lesson in the language now spoken.
QString say(const LessonText& text);
// Texts said one after another, three blanks apart, as the readouts are.
QString say(const std::vector<LessonText>& parts);
