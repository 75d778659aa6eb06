/*
 * Holds Measure's two time cursors and turns keys, presses and drags into cursor moves, each
 * clamped into the panel by withinPanel. key() steps, jumps or switches the active cursor and
 * reports through MeasureDoes what the face must do next, while press() and drag() serve the
 * mouse. line(), heard(), hearing() and tick() read the cursors back as the spoken readout and as
 * the sound to play. readMeasureAt() parses an option's A,B text into two times, or into a reason.
 */
#include "lesson/measure.h"

#include "sim/envelope.h"
#include "sim/numbers.h"
#include "sim/readout.h"

#include <algorithm>
#include <cmath>
#include <string>

// Marks a text for the translations' tools, which collect it under its
// context; both faces look it up there.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

// Every text here is looked up under the Measure context, which matches the QT_TRANSLATE_NOOP
// marks.
LessonText said(const char* source, std::vector<std::string> arguments = {})
{
    return {"Measure", source, std::move(arguments)};
}

double withinPanel(double t)
{
    // NaN fails every comparison std::clamp makes, so it is caught first and put at the panel's
    // start.
    if (std::isnan(t))
        return Measure::Earliest;
    // + 0.0 turns a -0 into 0, which reads as "0.00", not "-0.00".
    return std::clamp(t, Measure::Earliest, Measure::Latest) + 0.0;
}

// A value shown in the reason, as typed, but never longer than a line.
std::string shown(std::string_view text)
{
    constexpr std::size_t Longest = 40;
    if (text.size() <= Longest)
        return std::string(text);
    // Cut at a character's start, so the line stays valid UTF-8.
    std::size_t cut = Longest;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut steps back until it
    // reaches a leading byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "\u2026";
}

// Only blanks and tabs are dropped, and only at the two ends, so '1.5 , 2' reads as the parts
// '1.5' and '2'.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

void Measure::turnOn()
{
    turnOnAt(Earliest, Earliest);
}

void Measure::turnOnAt(double a, double b)
{
    on_ = true;
    a_ = withinPanel(a);
    b_ = withinPanel(b);
    active_ = Cursor::A;
}

void Measure::moveTo(double t)
{
    (active_ == Cursor::A ? a_ : b_) = withinPanel(t);
}

MeasureDoes Measure::key(MeasureKey key, const WaveParameters& p, bool running)
{
    // The time before the key. A move that is clamped back to this time reports Nothing: at 0 s,
    // Left aims at -0.01 s, withinPanel returns 0, and nothing has moved.
    const double was = activeTime();
    std::optional<double> to;
    switch (key) {
    case MeasureKey::Left: to = was - Step; break;
    case MeasureKey::Right: to = was + Step; break;
    case MeasureKey::ShiftLeft: to = was - LongStep; break;
    case MeasureKey::ShiftRight: to = was + LongStep; break;
    // If either search gives an empty result, to stays unset and the key returns Nothing below.
    case MeasureKey::PageDown: to = silenceAfter(p, was); break;
    case MeasureKey::PageUp: to = silenceBefore(p, was); break;
    case MeasureKey::Home: to = Earliest; break;
    case MeasureKey::End: to = Latest; break;
    case MeasureKey::Space:
        active_ = active_ == Cursor::A ? Cursor::B : Cursor::A;
        return MeasureDoes::Switched;
    case MeasureKey::H:
        return running ? MeasureDoes::Nothing : MeasureDoes::Play;
    case MeasureKey::Escape:
        // Escape first stops a run; it turns Measure off only when no run is going.
        if (running)
            return MeasureDoes::StopRun;
        turnOff();
        return MeasureDoes::Leave;
    }
    if (!to)
        return MeasureDoes::Nothing;
    moveTo(*to);
    return activeTime() == was ? MeasureDoes::Nothing : MeasureDoes::Moved;
}

// A press starts a span of zero width at one time; drag() then moves only B, so A stays where the
// press was.
void Measure::press(double t)
{
    a_ = withinPanel(t);
    b_ = a_;
}

void Measure::drag(double t)
{
    b_ = withinPanel(t);
}

// The inverse of xAt(), clamped, so an X left of the panel gives Earliest.
double Measure::timeAtX(double X)
{
    return withinPanel(X / XPerSecond);
}

bool Measure::together() const
{
    // Compares readout texts, not numbers: any Δt that prints as 0.00 counts as together. In that
    // case line() shows no frequency and heard() plays the whole panel.
    return readoutNumber(b_ - a_) == "0.00";
}

std::vector<LessonText> Measure::line(const WaveParameters& p) const
{
    const double dt = b_ - a_;
    std::vector<LessonText> parts {
        said(QT_TRANSLATE_NOOP("Measure", "A = %1 s"), {readoutNumber(a_)}),
        said(QT_TRANSLATE_NOOP("Measure", "B = %1 s"), {readoutNumber(b_)}),
        said(QT_TRANSLATE_NOOP("Measure", "Δt = %1 s"), {readoutNumber(dt)}),
    };
    // B may stand before A; the frequency is of the span's size.
    if (together())
        parts.push_back(said(QT_TRANSLATE_NOOP("Measure", "1/Δt = —")));
    else
        parts.push_back(said(QT_TRANSLATE_NOOP("Measure", "1/Δt = %1 Hz"), {readoutNumber(1 / std::fabs(dt))}));
    // What the measurement is checked against.
    if (p.Freq1 != p.Freq2)
        parts.push_back(said(QT_TRANSLATE_NOOP("Measure", "|f₁ − f₂| = %1 Hz"), {readoutNumber(beatFrequency(p))}));
    return parts;
}

Measure::Span Measure::heard() const
{
    if (together())
        return {Earliest, Latest};
    // The span is ordered, so it is the same whichever cursor is on the left: A at 3 s and B at 1
    // s play from 1 s to 3 s.
    return {std::min(a_, b_), std::max(a_, b_)};
}

GraphTone Measure::hearing(const WaveParameters& p, int rate) const
{
    const Span span = heard();
    return GraphTone::span(p, span.from, span.to, rate);
}

GraphTone Measure::tick(const WaveParameters& p, int rate) const
{
    return GraphTone::tick(p, activeTime(), rate);
}

LessonText Measure::cannotPlay(std::string why)
{
    return said(QT_TRANSLATE_NOOP("Measure", "The graph cannot be heard: %1."), {std::move(why)});
}

MeasureAtRead readMeasureAt(std::string_view name, std::string_view text)
{
    const std::size_t comma = text.find(',');
    // Exactly one comma is accepted; no comma, or two or more, gives the format's reason.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return {std::nullopt, said(QT_TRANSLATE_NOOP("Measure", "%1 takes the times of A and B in seconds as A,B, not '%2'."),
                                   {std::string(name), shown(text)})};
    double times[2] = {};
    const std::string_view parts[2] = {trimmed(text.substr(0, comma)), trimmed(text.substr(comma + 1))};
    for (int i = 0; i < 2; ++i) {
        const std::optional<double> value = readDecimal(parts[i]);
        if (!value)
            return {std::nullopt, said(QT_TRANSLATE_NOOP("Measure", "%1: '%2' is not a number of seconds."),
                                       {std::string(name), shown(parts[i])})};
        // Written as a negated range test, so a NaN, which passes neither comparison, is refused
        // too.
        if (!(*value >= Measure::Earliest && *value <= Measure::Latest))
            return {std::nullopt, said(QT_TRANSLATE_NOOP("Measure", "%1 takes times from 0 to 5 s, the panel's width, not %2 s."),
                                       {std::string(name), shown(parts[i])})};
        // + 0.0 turns a typed -0 into 0, as withinPanel does.
        times[i] = *value + 0.0;
    }
    return {MeasureAt {times[0], times[1]}, {}};
}
