#include "fuzz/inputs_check.h"

#include "fuzz/violations.h"
#include "lesson/graphtone.h"
#include "lesson/measure.h"
#include "lesson/text.h"
#include "sim/envelope.h"
#include "sim/mapping.h"
#include "sim/numbers.h"
#include "sim/pace.h"
#include "sim/period.h"
#include "sim/readout.h"
#include "sim/sound.h"
#include "sim/step.h"
#include "sim/waves.h"
#include "sim/zoomfactor.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

bool isPeriodNumber(const std::string& text)
{
    // Digits, a point and exactly two decimals.
    const auto point = text.find('.');
    if (point == std::string::npos || point == 0 || text.size() != point + 3)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != point && (text[i] < '0' || text[i] > '9'))
            return false;
    return true;
}

void requirePixelInside(Violations& v, const Mapping& m, double x, double y)
{
    // Coordinates reach the panels in single precision.
    const auto pixel = m.pixelOf(static_cast<float>(x), static_cast<float>(y));
    if (pixel)
        v.require(pixel->x >= 0 && pixel->x < m.columns && pixel->y >= 0 && pixel->y < m.rows, "point pixel inside the raster");
}

void requireSegmentInside(Violations& v, const Mapping& m, double xa, double ya, double xb, double yb)
{
    const auto segment = m.clipSegment(static_cast<float>(xa), static_cast<float>(ya), static_cast<float>(xb), static_cast<float>(yb));
    if (!segment)
        return;
    for (const Pixel& p : {segment->a, segment->b})
        v.require(p.x >= 0 && p.x < m.columns && p.y >= 0 && p.y < m.rows, "segment end inside the raster");
}

// A cursor within the time panel.
bool withinPanel(double t)
{
    return t >= Measure::Earliest && t <= Measure::Latest && !std::signbit(t);
}

// --measure-at's "A,B": two times within the panel that read back as
// themselves, or a reason that quotes a line's worth of the text.
void checkMeasureAt(Violations& v, std::string_view text)
{
    const MeasureAtRead read = readMeasureAt("--measure-at", text);
    if (read.at) {
        v.require(withinPanel(read.at->a) && withinPanel(read.at->b), "measured times within the panel");
        const MeasureAtRead again = readMeasureAt("--measure-at", shortestFixedText(read.at->a) + "," + shortestFixedText(read.at->b));
        v.require(again.at && again.at->a == read.at->a && again.at->b == read.at->b, "measured times read back");
        return;
    }
    v.require(read.reason.context && *read.reason.source && read.reason.arguments.size() == 2, "a refused A,B says why");
    v.require(read.reason.arguments.size() == 2 && read.reason.arguments[1].size() <= 43, "a refused A,B is quoted in one line");
}

// Measure over the waves: the cursors stay in the panel, Page Down goes
// later and Page Up earlier, each landing where the sum is quietest (or
// highest, without beats), the line's numbers are numbers, and the tone
// stays below full scale.
void checkMeasure(Violations& v, const WaveParameters& p)
{
    Measure measure;
    measure.turnOn();
    // Where the angles are known to a millionth of a radian over 5 s.
    const bool exact = std::fabs(p.Freq1) <= 1e4 && std::fabs(p.Freq2) <= 1e4 && std::fabs(p.Phase1) <= 1e4 && std::fabs(p.Phase2) <= 1e4;
    const bool beats = p.Amp1 != 0 && p.Amp2 != 0 && p.Freq1 != p.Freq2;
    const double scale = std::fabs(double(p.Amp1)) + std::fabs(double(p.Amp2));
    const auto sumAt = [&](double t) { return positionsAt(p, angularFrequency(p.Freq1), angularFrequency(p.Freq2), t).sum.y; };
    for (const MeasureKey key : {MeasureKey::PageDown, MeasureKey::PageDown, MeasureKey::PageDown, MeasureKey::PageUp, MeasureKey::PageUp}) {
        const double was = measure.activeTime();
        const MeasureDoes did = measure.key(key, p, false);
        const double now = measure.activeTime();
        v.require(withinPanel(now), "a cursor within the panel");
        if (did != MeasureDoes::Moved) {
            v.require(now == was, "a cursor that did not move stays");
            continue;
        }
        v.require(key == MeasureKey::PageDown ? now > was : now < was, "Page Down goes later, Page Up earlier");
        if (exact && scale < 1e30) {
            // The envelope's least is ||a1| - |a2||; without beats it is
            // the tone's amplitude, which the sum reaches at its maxima.
            if (beats)
                v.require(envelopeAt(p, now) <= std::fabs(std::fabs(double(p.Amp1)) - std::fabs(double(p.Amp2))) + 1e-6 * scale,
                          "a silence is where the sum is quietest");
            else
                v.require(sumAt(now) >= envelopeAt(p, now) - 1e-6 * scale, "without beats, a maximum is where the sum is highest");
        }
    }
    measure.key(MeasureKey::Space, p, false);
    measure.key(MeasureKey::End, p, false);
    for (const LessonText& part : measure.line(p)) {
        for (const std::string& number : part.arguments) {
            v.require(!number.empty() && number.size() < 16, "a measured number is short");
            v.require(number.find("nan") == std::string::npos && number.find("inf") == std::string::npos, "Measure shows numbers");
        }
    }
    GraphTone tone = GraphTone::span(p, measure.a(), measure.a() + 0.01, BeatSound::SampleRate);
    GraphTone tick = measure.tick(p, BeatSound::SampleRate);
    float samples[600];
    for (GraphTone* played : {&tone, &tick}) {
        played->generate(samples);
        for (const float sample : samples)
            v.require(std::fabs(sample) <= float(GraphTone::Volume), "the graph's tone below full scale");
    }
}

// A text typed goes into a said text as it is, as an argument, and a text
// with nothing to fill in stays as it is, whatever % it holds.
void checkFilledIn(Violations& v, std::string_view text)
{
    const std::string typed(text);
    v.require(fillIn(text, {}) == typed, "a text with no arguments stays");
    v.require(fillIn("'%1'", std::vector<std::string> {typed}) == "'" + typed + "'", "an argument is put in as it is");
    v.require(fillIn("%2 %1", std::vector<std::string> {typed, typed}) == typed + " " + typed, "each placeholder once");
}

// The command line's texts: a pace, a zoom, a wave's "A,F,P" and Measure's "A,B".
void checkCommandLineTexts(Violations& v, std::string_view text)
{
    if (const auto pace = parsePace(text)) {
        v.require(*pace == AsFastAsPossible || (*pace >= SlowestPace && *pace <= FastestPace), "pace in range");
        v.require(parsePace(paceText(*pace)) == pace, "pace text reads back");
        Pacer pacer;
        pacer.begin(*pace, Pacer::Time::zero());
        if (pacer.paced()) {
            Pacer::Time previous = pacer.due(0);
            for (int step : {1, 2, StepsPerRun / 2, StepsPerRun}) {
                v.require(pacer.due(step) > previous, "steps are due one after another");
                previous = pacer.due(step);
            }
        }
    }
    if (const auto zoom = parseZoom(text)) {
        v.require(zoom->fit || (zoom->factor >= DesignZoom && zoom->factor <= LargestZoom), "zoom in range");
        v.require(parseZoom(zoomText(*zoom)) == zoom, "zoom text reads back");
    }
    if (const auto texts = splitWaveTexts(text)) {
        v.require((*texts)[0] + "," + (*texts)[1] + "," + (*texts)[2] == text, "a wave's texts are the option as typed");
        std::array<std::string, 6> fields {(*texts)[0], (*texts)[1], (*texts)[2], "5", "1.8", "0"};
        WaveParameters p;
        v.require(!ReadParameters(fields, p), "a wave taken at start is never refused by RUN");
    }
    checkMeasureAt(v, text);
    checkFilledIn(v, text);
}

} // namespace

std::vector<std::string> checkInputs(const std::uint8_t* data, std::size_t size)
{
    Violations v;
    checkCommandLineTexts(v, std::string_view(reinterpret_cast<const char*>(data), size));

    std::array<std::string, 6> texts;
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' && field < 5)
            ++field;
        else
            texts[field].push_back(c);
    }

    WaveParameters p;
    if (ReadParameters(texts, p))
        return v.found(); // refused as a whole; nothing else happens
    for (float value : {p.Amp1, p.Freq1, p.Phase1, p.Amp2, p.Freq2, p.Phase2})
        v.require(std::isfinite(value), "stored parameters are finite");

    const std::string period = PeriodText(p.Freq1, p.Freq2);
    v.require(period == "\u2014" || isPeriodNumber(period), "period is a number with two decimals or a dash");

    const Mapping phasor = Mapping::of(PhasorCoordinates, 156, 156);
    const Mapping time = Mapping::of(TimeCoordinates, 596, 156);

    Stepper steps(p);
    const double omega1 = steps.omega1();
    const double omega2 = steps.omega2();
    const Positions first = steps.advance(p).at;
    // The last step's time, summed as a run sums it.
    double t = 0;
    for (int step = 1; step <= StepsPerRun; ++step)
        t += StepSeconds;
    const Positions late = positionsAt(p, omega1, omega2, t);
    const Positions start = startPositions(p);

    for (const Positions& at : {start, first, late}) {
        for (const PlanePoint& tip : {at.tip1, at.tip2, at.sum}) {
            v.require(std::isfinite(tip.x) && std::isfinite(tip.y), "positions are finite");
            requirePixelInside(v, phasor, tip.x, tip.y);
            requirePixelInside(v, time, at.X, tip.y);
        }
    }
    // The sound of the same waves, early and late in a slow and a fast run.
    for (const double pace : {SlowestPace, FastestPace}) {
        BeatSound sound(pace, omega1, omega2);
        std::int16_t samples[64];
        sound.generate(p, samples);
        sound.anchor(sound.samplesMade(), RunSeconds, pace);
        sound.generate(p, samples);
        for (const std::int16_t sample : samples)
            v.require(sample >= -26214 && sample <= 26214, "sound below full scale");
    }

    // What the panels read under the pointer, and the envelope drawn.
    for (const Trace trace : {Trace::Wave1, Trace::Wave2, Trace::Sum}) {
        const TimeReading time = timeReading(p, trace, 2.5);
        const PhasorReading phasor = phasorReading(p, trace, late);
        v.require(std::isfinite(time.y) && std::isfinite(phasor.length), "a readout's value is a number");
        for (const double value : {time.t, time.y, time.envelope, time.beats, phasor.length, phasor.degrees, phasor.fractionOfLongest}) {
            const std::string text = readoutNumber(value);
            v.require(!text.empty() && text.size() < 16, "a readout's number is short");
            v.require(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos, "a readout shows numbers");
        }
    }
    for (const double at : {0.0, 2.5, 5.0}) {
        const double height = envelopeAt(p, at);
        v.require(std::isfinite(height) && height >= 0, "the envelope is a length");
        // Where an angle is still known to a millionth of a radian after
        // 5 s, the trace lies within the envelope.
        const Positions sum = positionsAt(p, omega1, omega2, at);
        if (std::fabs(p.Freq1) <= 1e4 && std::fabs(p.Freq2) <= 1e4 && std::fabs(p.Phase1) <= 1e4 && std::fabs(p.Phase2) <= 1e4)
            v.require(std::fabs(sum.sum.y) <= height + 1e-9 * (std::fabs(p.Amp1) + std::fabs(p.Amp2)) + 1e-12,
                      "the trace lies within the envelope");
        requireSegmentInside(v, time, XPerSecond * at, height, XPerSecond * at + 0.01, -height);
    }

    checkMeasure(v, p);

    requireSegmentInside(v, phasor, first.sum.x, first.sum.y, late.sum.x, late.sum.y);
    requireSegmentInside(v, time, first.X, first.sum.y, late.X, late.sum.y);
    requireSegmentInside(v, phasor, -first.tip1.x * 1e30, first.tip1.y, late.tip2.x * 1e30, late.tip2.y);
    return v.found();
}
