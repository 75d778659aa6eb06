/*
 * Turns what lies under the pointer into texts to be translated. readoutAt picks the trace a panel
 * shows, takes its values from phasorReading or timeReading, and puts them through readoutNumber
 * into a template, with a second part for the sum's panels. periodDescription says the period T in
 * the same way. Every text goes under the "Readouts" context except a bare number.
 */
#include "lesson/readouts.h"

#include "lesson/scene.h"
#include "sim/mapping.h"
#include "sim/readout.h"
#include "sim/waves.h"

#include <algorithm>
#include <cctype>

// Marks a text for the translations' tools, which collect it under its
// context; both faces look it up there.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

LessonText said(const char* source, std::vector<std::string> numbers)
{
    return {"Readouts", source, std::move(numbers)};
}

// Panels 4 and 5 show the sum and panels 0 and 2 the first wave; any other number, 1 and 3 among
// them, gives the second wave.
Trace traceOf(int panel)
{
    if (panel == 4 || panel == 5)
        return Trace::Sum;
    return panel == 0 || panel == 2 ? Trace::Wave1 : Trace::Wave2;
}

} // namespace

std::vector<LessonText> readoutAt(int panel, const WaveParameters& waves, const Positions& markers, double X)
{
    const Trace trace = traceOf(panel);
    if (Scene::isPhasor(panel)) {
        const PhasorReading r = phasorReading(waves, trace, markers);
        std::vector<LessonText> parts {
            said(QT_TRANSLATE_NOOP("Readouts", "length %1   angle %2°"), {readoutNumber(r.length), readoutNumber(r.degrees, 1)})};
        if (trace == Trace::Sum)
            parts.push_back(said(QT_TRANSLATE_NOOP("Readouts", "%1 of |a1| + |a2|"), {readoutNumber(r.fractionOfLongest)}));
        return parts;
    }
    // Clamping to the time panel's abscissas means a pointer beyond either edge reads at that
    // edge. The abscissa is divided by XPerSecond to get seconds before readoutTime is applied.
    const double within = std::clamp(X, TimeCoordinates.x1, TimeCoordinates.x2);
    const TimeReading r = timeReading(waves, trace, readoutTime(within / XPerSecond));
    std::vector<LessonText> parts {said(QT_TRANSLATE_NOOP("Readouts", "t = %1 s   y = %2"), {readoutNumber(r.t), readoutNumber(r.y)})};
    if (trace == Trace::Sum)
        parts.push_back(said(QT_TRANSLATE_NOOP("Readouts", "envelope %1   beats %2 Hz"), {readoutNumber(r.envelope), readoutNumber(r.beats)}));
    return parts;
}

LessonText periodDescription(const std::string& period)
{
    // An empty period gives an empty text, so nothing is said.
    if (period.empty())
        return {};
    // A number reads as itself; the dash of no common period says so.
    if (std::isdigit(static_cast<unsigned char>(period.front())))
        return {nullptr, "%1", {period}};
    return {"Readouts", QT_TRANSLATE_NOOP("Readouts", "no common period"), {}};
}
