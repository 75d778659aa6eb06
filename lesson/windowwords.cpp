/*
 * Gathers the window's words as source texts under the "Captions" context, each with its
 * arguments, so every text is put into the spoken language where it is shown. One table ties the
 * design's control names to captions or screen-reader names; two more functions give the panels'
 * second label and the two headings.
 */
#include "lesson/windowwords.h"

// Marks a text for the translations' tools, which collect it under its
// context; both faces look it up there.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

LessonText caption(const char* source, std::vector<std::string> arguments = {})
{
    // Every text here uses the "Captions" context that the marker names, so the lookup finds what
    // the tools collected. A text without arguments gets an empty list.
    return {"Captions", source, std::move(arguments)};
}

// Named once because headings() uses it twice: translated as the first heading, and in English to
// measure where the second heading starts.
constexpr const char* FirstHeading = QT_TRANSLATE_NOOP("Captions", "amplitude - frequency - phase");

} // namespace

const std::vector<ControlWords>& windowWords()
{
    using As = ControlWords::As;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Text4 to Text6 reuse the marked sources of Text1 to Text3 with "2" for %1, so one
    // translation serves both waves.
    static const std::vector<ControlWords> words {
        {"Command1", As::Caption, caption(QT_TRANSLATE_NOOP("Captions", "RUN"))},
        {"Command2", As::Caption, caption(QT_TRANSLATE_NOOP("Captions", "STOP"))},
        {"Command3", As::Caption, caption(QT_TRANSLATE_NOOP("Captions", "QUIT"))},
        {"Command4", As::Caption, caption(QT_TRANSLATE_NOOP("Captions", "RESET"))},
        {"Label5", As::Caption, caption(QT_TRANSLATE_NOOP("Captions", "wave 1"))},
        {"Label6", As::Caption, caption(QT_TRANSLATE_NOOP("Captions", "wave 2"))},
        // The headings sit above the fields, where a screen reader does not
        // connect them, so each field says what it holds.
        {"Text1", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "wave %1 amplitude"), {"1"})},
        {"Text2", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "wave %1 frequency"), {"1"})},
        {"Text3", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "wave %1 phase"), {"1"})},
        {"Text4", As::Name, caption("wave %1 amplitude", {"2"})},
        {"Text5", As::Name, caption("wave %1 frequency", {"2"})},
        {"Text6", As::Name, caption("wave %1 phase", {"2"})},
        {"Picture1", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "wave 1 phasor"))},
        {"Picture2", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "wave 2 phasor"))},
        {"Picture3", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "wave 1 against time"))},
        {"Picture4", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "wave 2 against time"))},
        {"Picture5", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "sum phasor"))},
        {"Picture6", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "sum against time"))},
        {"Label8", As::Name, caption(QT_TRANSLATE_NOOP("Captions", "common period T in seconds"))},
    };
    return words;
}

LessonText secondLabelCaption()
{
    return caption(QT_TRANSLATE_NOOP("Captions", "1 s"));
}

Headings headings()
{
    const std::string lead(Headings::LeadBlanks, ' ');
    // secondAt is 9 blanks, the 29-character English first heading and 21 blanks, 59 characters in
    // all, which reaches over wave 2's fields.
    return {caption(FirstHeading), caption(QT_TRANSLATE_NOOP("Captions", "amplitude-frequency-phase")),
            lead + FirstHeading + std::string(21, ' ')};
}
