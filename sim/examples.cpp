/*
 * A fixed table of ready-made lessons, each a name, the six field texts and a line on what to look
 * for. The texts are marked with a translation macro that expands to the text itself. examples()
 * hands out the whole table in its written order.
 */
#include "sim/examples.h"

// Marks the texts for the translators' tools; the window translates them.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

// Each entry's texts go to Text1 ... Text6 in that order. Its name and look-for line stay
// untranslated until the window translates them.
constexpr Example List[] = {
    {QT_TRANSLATE_NOOP("Examples", "Beats"), {"5", "2.0", "0", "5", "2.2", "0"},
     QT_TRANSLATE_NOOP("Examples", "Close frequencies: the sum swells and falls silent every 5 s, a beat frequency of 0.2 Hz.")},
    {QT_TRANSLATE_NOOP("Examples", "Cancelling"), {"5", "2", "0", "5", "2", "3.1416"},
     QT_TRANSLATE_NOOP("Examples", "Equal waves half a turn apart: the sum stays at zero.")},
    {QT_TRANSLATE_NOOP("Examples", "Reinforcing"), {"5", "2", "0", "5", "2", "0"},
     QT_TRANSLATE_NOOP("Examples", "Equal waves in step: the sum is twice as tall.")},
    {QT_TRANSLATE_NOOP("Examples", "Octave"), {"5", "1", "0", "5", "2", "0"},
     QT_TRANSLATE_NOOP("Examples", "1 Hz and 2 Hz: the sum repeats every second.")},
    {QT_TRANSLATE_NOOP("Examples", "Opposite turning"), {"5", "2", "0", "5", "-2", "0"},
     QT_TRANSLATE_NOOP("Examples", "Phasors turning opposite ways: the tip of the sum moves along a line.")},
    {QT_TRANSLATE_NOOP("Examples", "Unequal amplitudes"), {"5", "2.0", "0", "2", "2.2", "0"},
     QT_TRANSLATE_NOOP("Examples", "Beats that never fall silent: the sum swells between 3 and 7.")},
};

} // namespace

std::span<const Example> examples()
{
    // The array has static storage, so the span stays valid for the program's life.
    return List;
}
