// Measure, with no widgets: the cursors' keys and bounds, the silences
// Page Down finds against the envelope searched point by point, the line it
// says, the command line's A,B, and the tone of Hear the graph.
#include "lesson/graphtone.h"
#include "lesson/measure.h"
#include "lesson/raster.h"

#include "sim/envelope.h"
#include "sim/tests/plaintest.h"
#include "sim/waves.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using plaintest::current;

// Samples per second for every tone below. A tone's length in samples is its seconds times Rate,
// so 2.5 s is 120000 samples.
constexpr int Rate = 48000;

// The line as a face in English shows it: each part's arguments in place of
// its %1, %2, ..., the parts joined by three blanks.
std::string joined(const std::vector<LessonText>& parts)
{
    // Placeholders are replaced from the highest number down, so %1 cannot take the front of a
    // %10. The search goes on after the text put in, so an argument holding its own marker is not
    // replaced again. For example, "%2: %1" with a and b becomes "b: %1", then "b: a".
    std::string line;
    for (const LessonText& part : parts) {
        std::string text = part.source;
        for (std::size_t i = part.arguments.size(); i-- > 0;) {
            std::string marker = "%";
            marker += std::to_string(i + 1);
            for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + part.arguments[i].size()))
                text.replace(at, marker.size(), part.arguments[i]);
        }
        line += (line.empty() ? "" : "   ") + text;
    }
    return line;
}

double sumAt(const WaveParameters& p, double t)
{
    // The sum's displacement at t, worked out from each wave's frequency with the same functions
    // the lesson uses.
    return positionsAt(p, angularFrequency(p.Freq1), angularFrequency(p.Freq2), t).sum.y;
}

// The interior minima of f over 0 ... 5 s, searched on a grid of 0.1 ms and
// narrowed by golden sections: what Page Down must find, found without
// its formula.
std::vector<double> minimaOf(const std::function<double(double)>& f)
{
    // A step of 0.1 ms over 50000 points spans 0 to 5 s. Only interior points 1 to 49999 are
    // tested, so the panel's ends are never minima.
    constexpr double H = 1e-4;
    constexpr int Points = 50000;
    std::vector<double> found;
    for (int i = 1; i < Points; ++i) {
        const double before = f((i - 1) * H), here = f(i * H), after = f((i + 1) * H);
        // Strictly below the point before, but no higher than the point after. A flat bottom over
        // two grid points is therefore taken once, at its first point.
        if (!(here < before && here <= after))
            continue;
        double lo = (i - 1) * H, hi = (i + 1) * H;
        // The golden ratio's inverse, about 0.618. Each pass keeps the part of the bracket that
        // holds the lower of two probes, until the bracket is narrower than 1e-9 s.
        const double g = (std::sqrt(5.0) - 1) / 2;
        while (hi - lo > 1e-9) {
            const double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
            if (f(m1) < f(m2))
                hi = m2;
            else
                lo = m1;
        }
        found.push_back((lo + hi) / 2);
    }
    return found;
}

std::vector<double> walk(Measure& measure, const WaveParameters& p, MeasureKey key)
{
    std::vector<double> landed;
    // Presses the key until it no longer moves the active cursor, recording where each press
    // landed. The cap of 100 ends the loop even if the key kept moving it.
    while (measure.key(key, p, false) == MeasureDoes::Moved && landed.size() < 100)
        landed.push_back(measure.activeTime());
    return landed;
}

bool near(const std::vector<double>& got, const std::vector<double>& expected, double within)
{
    if (got.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (!(std::fabs(got[i] - expected[i]) <= within))
            return false;
    return true;
}

// Page Down and Page Up land on the silences (or, without beats, the
// maxima) that a search of the curve finds, and the line reads the period
// between the first two.
void pageDownLandsOnTheSilences()
{
    // For each row, dt is the expected Δt between the first two landmarks and inverse its 1/Δt,
    // both as the line shows them.
    struct Row {
        const char* name;
        WaveParameters p;
        // No beats: the sum's maxima are the landmarks.
        bool maxima;
        const char* dt;
        const char* inverse;
    };
    const Row rows[] = {
        {"beats, 2.0 and 2.4 Hz", {5, 2.0f, 0, 5, 2.4f, 0}, false, "2.50", "0.40"},
        {"the defaults, 2.6 and 1.8 Hz", {5, 2.6f, 0, 5, 1.8f, 0}, false, "1.25", "0.80"},
        {"equal frequencies: the maxima", {5, 2, 0, 5, 2, 0}, true, "0.50", "2.00"},
        {"unequal amplitudes, never silent", {2, 2.0f, 0, 5, 2.4f, 0}, false, "2.50", "0.40"},
        {"a zero amplitude: the other wave's maxima", {0, 2.0f, 0, 5, 1.8f, 0.7f}, true, "0.56", "1.80"},
        {"a phase difference", {5, 2.0f, 1, 5, 2.4f, 0}, false, "2.50", "0.40"},
        {"amplitudes of opposite signs", {5, 2, 0.5f, -5, 2.5f, 0}, false, "2.00", "0.50"},
        {"phasors turning opposite ways", {5, 1, 0, 5, -1, 0}, false, "0.50", "2.00"},
        {"equal frequencies, a phase apart and unequal", {3, 1.5f, 2, 4, 1.5f, -1}, true, "0.67", "1.50"},
    };
    for (const Row& row : rows) {
        current = row.name;
        const WaveParameters& p = row.p;
        const std::vector<double> expected =
            row.maxima ? minimaOf([&](double t) { return -sumAt(p, t); }) : minimaOf([&](double t) { return envelopeAt(p, t); });
        EXPECT(expected.size() >= 2);

        Measure measure;
        measure.turnOn();
        const std::vector<double> down = walk(measure, p, MeasureKey::PageDown);
        EXPECT(near(down, expected, 0.001));
        // The last one stays where it is: no landmark before the panel's end.
        EXPECT(!down.empty() && measure.activeTime() == down.back());

        // End puts the cursor at 5 s, so Page Up walks back over the same landmarks; they are
        // reversed before comparing.
        measure.key(MeasureKey::End, p, false);
        std::vector<double> up = walk(measure, p, MeasureKey::PageUp);
        std::reverse(up.begin(), up.end());
        EXPECT(near(up, expected, 0.001));

        // A on the first, B on the second: the period read off.
        measure.turnOn();
        measure.key(MeasureKey::PageDown, p, false);
        measure.key(MeasureKey::Space, p, false);
        measure.key(MeasureKey::PageDown, p, false);
        measure.key(MeasureKey::PageDown, p, false);
        const std::vector<LessonText> line = measure.line(p);
        // Part 2 of the line is Δt and part 3 is 1/Δt.
        EXPECT(line.size() >= 4 && line[2].arguments == std::vector<std::string> {row.dt});
        EXPECT(line.size() >= 4 && line[3].arguments == std::vector<std::string> {row.inverse});
    }
    current = "";
}

// The issue's own sequence, key by key.
void theBeatPeriodMeasured()
{
    const WaveParameters p {5, 2.0f, 0, 5, 2.4f, 0};
    Measure measure;
    EXPECT(!measure.on());
    measure.turnOn();
    // Measure starts off; turning it on puts both cursors at 0 with A the one that moves.
    EXPECT(measure.on() && measure.a() == 0 && measure.b() == 0 && measure.active() == Measure::Cursor::A);
    EXPECT(measure.key(MeasureKey::PageDown, p, false) == MeasureDoes::Moved);
    EXPECT(measure.key(MeasureKey::Space, p, false) == MeasureDoes::Switched);
    EXPECT(measure.active() == Measure::Cursor::B);
    EXPECT(measure.key(MeasureKey::PageDown, p, false) == MeasureDoes::Moved);
    EXPECT(measure.key(MeasureKey::PageDown, p, false) == MeasureDoes::Moved);
    // The line checks 1/Δt against |f₁ − f₂|: here 1/2.5 s = 0.40 Hz, and 2.4 − 2.0 = 0.40 Hz.
    EXPECT(joined(measure.line(p)) == "A = 1.25 s   B = 3.75 s   Δt = 2.50 s   1/Δt = 0.40 Hz   |f₁ − f₂| = 0.40 Hz");
    for (const LessonText& part : measure.line(p))
        EXPECT(std::strcmp(part.context, "Measure") == 0);
    // H plays the span between them, 2.5 s of sound.
    EXPECT(measure.key(MeasureKey::H, p, false) == MeasureDoes::Play);
    // The span played runs from A to B, 2.5 s, that is 120000 samples at 48000 per second,
    // allowing one sample.
    EXPECT(std::fabs(measure.hearing(p, Rate).length() - 2.5 * Rate) <= 1);
}

// The cursors never leave the panel's 0 ... 5 s, whatever moves them.
void theCursorsStayWithinThePanel()
{
    const WaveParameters p {5, 2.0f, 0, 5, 2.4f, 0};
    Measure measure;
    measure.turnOn();
    // A key that cannot move the cursor reports Nothing, and the cursor stays where it is.
    EXPECT(measure.key(MeasureKey::Left, p, false) == MeasureDoes::Nothing && measure.a() == 0);
    EXPECT(measure.key(MeasureKey::ShiftLeft, p, false) == MeasureDoes::Nothing && measure.a() == 0);
    EXPECT(measure.key(MeasureKey::PageUp, p, false) == MeasureDoes::Nothing && measure.a() == 0);
    // Right moves by 0.01 s and Shift+Right by 0.1 s.
    EXPECT(measure.key(MeasureKey::Right, p, false) == MeasureDoes::Moved && std::fabs(measure.a() - 0.01) < 1e-12);
    EXPECT(measure.key(MeasureKey::ShiftRight, p, false) == MeasureDoes::Moved && std::fabs(measure.a() - 0.11) < 1e-12);
    EXPECT(measure.key(MeasureKey::End, p, false) == MeasureDoes::Moved && measure.a() == 5);
    EXPECT(measure.key(MeasureKey::Right, p, false) == MeasureDoes::Nothing && measure.a() == 5);
    EXPECT(measure.key(MeasureKey::PageDown, p, false) == MeasureDoes::Nothing && measure.a() == 5);
    // Shift+Left from 5 gives 4.9, and five Rights bring it to 4.95.
    measure.key(MeasureKey::ShiftLeft, p, false);
    for (int i = 0; i < 5; ++i)
        measure.key(MeasureKey::Right, p, false);
    EXPECT(std::fabs(measure.a() - 4.95) < 1e-9);
    // From 4.95, Shift+Right clamps to 5 and reports Moved rather than refusing.
    EXPECT(measure.key(MeasureKey::ShiftRight, p, false) == MeasureDoes::Moved && measure.a() == 5);
    EXPECT(measure.key(MeasureKey::Home, p, false) == MeasureDoes::Moved && measure.a() == 0);
    // B moves only once it is the active one.
    EXPECT(measure.b() == 0);

    current = "press and drag, beyond the panel";
    // timeAtX turns a panel X in tenths of a second into seconds and clamps it to 0 to 5. Press
    // puts both cursors at the time, and drag moves only B.
    measure.press(Measure::timeAtX(-3));
    measure.drag(Measure::timeAtX(80));
    EXPECT(measure.a() == 0 && measure.b() == 5);
    measure.press(Measure::timeAtX(12.5));
    EXPECT(measure.a() == 1.25 && measure.b() == 1.25);
    measure.drag(Measure::timeAtX(37.5));
    EXPECT(measure.a() == 1.25 && measure.b() == 3.75);
    // A NaN X reads as 0, and xAt is timeAtX's inverse: 3.75 s is X = 37.5.
    EXPECT(Measure::timeAtX(std::nan("")) == 0 && Measure::xAt(3.75) == 37.5);

    current = "turned on again, both at 0 and A active";
    measure.key(MeasureKey::Space, p, false);
    measure.turnOff();
    measure.turnOn();
    EXPECT(measure.a() == 0 && measure.b() == 0 && measure.active() == Measure::Cursor::A);
    // The times given when turning on are clamped too: 7 becomes 5 and -1 becomes 0.
    measure.turnOnAt(7, -1);
    EXPECT(measure.a() == 5 && measure.b() == 0);

    current = "drawn whole inside the panel at either end, at any scale";
    for (const int pen : {1, 2, 3}) {
        Raster raster;
        raster.resize(TimeCoordinates, 600 * pen, 160 * pen, pen);
        EXPECT(raster.lineColumn(Measure::xAt(0)) == 0);
        // At 5 s the line starts a pen's width before the last column, so a line pen pixels wide
        // stays inside the raster.
        EXPECT(raster.lineColumn(Measure::xAt(5)) == 600 * pen - pen);
        EXPECT(raster.lineColumn(Measure::xAt(2.5)) == 300 * pen);
        // A column off the raster, or a NaN, gives no column rather than a clamped one.
        EXPECT(!raster.lineColumn(1e30) && !raster.lineColumn(std::nan("")) && !raster.lineColumn(-1));
    }

    current = "a sum that is nothing has no landmark";
    // Equal frequency and phase with opposite amplitudes cancel to nothing at every t. Zero
    // frequencies leave a sum that never changes. Either way there is nothing to land on.
    const WaveParameters silent {5, 2, 0, -5, 2, 0};
    measure.turnOn();
    EXPECT(measure.key(MeasureKey::PageDown, silent, false) == MeasureDoes::Nothing && measure.a() == 0);
    const WaveParameters still {5, 0, 0, 5, 0, 0};
    EXPECT(measure.key(MeasureKey::PageDown, still, false) == MeasureDoes::Nothing);
    current = "";
}

// H only when no run is going; Esc stops a run first, and leaves Measure
// when there is none.
void hAndEscapeDependOnTheRun()
{
    const WaveParameters p {5, 2.0f, 0, 5, 2.4f, 0};
    Measure measure;
    measure.turnOn();
    // The last argument of key says whether a run is going; with one going, H does nothing.
    EXPECT(measure.key(MeasureKey::H, p, true) == MeasureDoes::Nothing);
    EXPECT(measure.key(MeasureKey::H, p, false) == MeasureDoes::Play);
    // With a run going, Esc stops the run and Measure stays on; only with none does Esc leave
    // Measure.
    EXPECT(measure.key(MeasureKey::Escape, p, true) == MeasureDoes::StopRun && measure.on());
    EXPECT(measure.key(MeasureKey::Escape, p, false) == MeasureDoes::Leave && !measure.on());
}

// The line with the cursors together, B before A, and equal frequencies.
void theLine()
{
    struct Row {
        const char* name;
        WaveParameters p;
        double a;
        double b;
        const char* line;
    };
    const WaveParameters beats {5, 2.0f, 0, 5, 2.4f, 0};
    const WaveParameters equal {5, 2, 0, 5, 2, 0};
    const Row rows[] = {
        {"together", beats, 0, 0, "A = 0.00 s   B = 0.00 s   Δt = 0.00 s   1/Δt = —   |f₁ − f₂| = 0.40 Hz"},
        {"B before A", beats, 3.75, 1.25, "A = 3.75 s   B = 1.25 s   Δt = -2.50 s   1/Δt = 0.40 Hz   |f₁ − f₂| = 0.40 Hz"},
        {"equal frequencies: nothing to check against", equal, 0.25, 0.75, "A = 0.25 s   B = 0.75 s   Δt = 0.50 s   1/Δt = 2.00 Hz"},
        {"apart by less than the hundredth shown", equal, 2, 2.004, "A = 2.00 s   B = 2.00 s   Δt = 0.00 s   1/Δt = —"},
        {"at the panel's ends", equal, 5, 0, "A = 5.00 s   B = 0.00 s   Δt = -5.00 s   1/Δt = 0.20 Hz"},
    };
    for (const Row& row : rows) {
        current = row.name;
        Measure measure;
        measure.turnOnAt(row.a, row.b);
        EXPECT(joined(measure.line(row.p)) == row.line);
    }
    current = "together, H plays the whole panel";
    Measure measure;
    measure.turnOnAt(2, 2.004);
    // Cursors together, as the line shows them, make H play the whole panel. Otherwise it plays
    // from the earlier cursor to the later.
    EXPECT(measure.heard().from == 0 && measure.heard().to == 5);
    measure.turnOnAt(3.75, 1.25);
    EXPECT(measure.heard().from == 1.25 && measure.heard().to == 3.75);
    current = "";
}

// --measure-at and ?measure=: the two times, or one line saying why not.
void theCommandLinesTimes()
{
    struct Row {
        const char* text;
        bool ok;
        double a;
        double b;
        // Of a refusal: its English, and what it quotes.
        const char* reason;
        const char* quoted;
    };
    const char* noComma = "%1 takes the times of A and B in seconds as A,B, not '%2'.";
    const char* notANumber = "%1: '%2' is not a number of seconds.";
    const char* outside = "%1 takes times from 0 to 5 s, the panel's width, not %2 s.";
    const Row rows[] = {
        {"1.25,3.75", true, 1.25, 3.75, "", ""},
        {"0,5", true, 0, 5, "", ""},
        {" 3.75 , 1.25 ", true, 3.75, 1.25, "", ""},
        {"2.5e0,-0", true, 2.5, 0, "", ""},
        {"1.25", false, 0, 0, noComma, "1.25"},
        {"", false, 0, 0, noComma, ""},
        {"1,2,3", false, 0, 0, noComma, "1,2,3"},
        {"1;2", false, 0, 0, noComma, "1;2"},
        {"a,1", false, 0, 0, notANumber, "a"},
        {"1,", false, 0, 0, notANumber, ""},
        {"1,nan", false, 0, 0, notANumber, "nan"},
        {"0x1,2", false, 0, 0, notANumber, "0x1"},
        {"1,2 s", false, 0, 0, notANumber, "2 s"},
        {"6,1", false, 0, 0, outside, "6"},
        {"1,-0.01", false, 0, 0, outside, "-0.01"},
        {"1,5.001", false, 0, 0, outside, "5.001"},
        {"1e999,1", false, 0, 0, outside, "1e999"},
    };
    for (const Row& row : rows) {
        current = row.text;
        const MeasureAtRead read = readMeasureAt("--measure-at", row.text);
        EXPECT(bool(read.at) == row.ok);
        if (row.ok) {
            EXPECT(read.at->a == row.a && read.at->b == row.b);
            EXPECT(!std::signbit(read.at->b));
        } else {
            EXPECT(std::strcmp(read.reason.source, row.reason) == 0 && std::strcmp(read.reason.context, "Measure") == 0);
            // Every refusal names the option first, then quotes the part it refused.
            EXPECT(read.reason.arguments == (std::vector<std::string> {"--measure-at", row.quoted}));
        }
    }
    current = "a long value is quoted shortened";
    const MeasureAtRead read = readMeasureAt("measure", std::string(200, '7'));
    EXPECT(!read.at && read.reason.arguments.size() == 2 && read.reason.arguments[0] == "measure");
    // 200 characters are quoted as the first 40 followed by an ellipsis.
    EXPECT(read.reason.arguments.size() == 2 && read.reason.arguments[1] == std::string(40, '7') + "\u2026");
    current = "";
}

// The pitch of a displacement, clipped at the panel's edges.
void thePitch()
{
    struct Row {
        double y;
        double hz;
    };
    // An octave for every 10 of displacement around 440 Hz: -10 gives 220 and 10 gives 880, and 5
    // gives 440·√2. Beyond ±10 the pitch is clipped, and a NaN gives 440.
    const Row rows[] = {{-10, 220}, {0, 440}, {10, 880}, {5, 440 * std::sqrt(2.0)}, {25, 880}, {-1e30, 220}, {std::nan(""), 440}};
    for (const Row& row : rows)
        EXPECT(std::fabs(graphPitch(row.y) - row.hz) < 1e-9);
}

// Upward zero crossings of samples, at fractions of a sample.
std::vector<double> upwardCrossings(const std::vector<float>& samples)
{
    std::vector<double> at;
    for (std::size_t n = 1; n < samples.size(); ++n)
        if (samples[n - 1] <= 0 && samples[n] > 0)
            at.push_back(double(n - 1) + samples[n - 1] / (samples[n - 1] - samples[n]));
    return at;
}

std::vector<float> allOf(GraphTone tone)
{
    // The tone is taken by value, so generating here does not use up the caller's tone.
    std::vector<float> samples(std::size_t(tone.length()));
    tone.generate(samples);
    return samples;
}

// H's samples: the pitch follows the curve cycle by cycle, the loudness
// stays, no click, and any buffer size gives the same sound.
void theToneOfTheGraph()
{
    const WaveParameters p {5, 2.0f, 0, 5, 2.4f, 0};
    Measure measure;
    measure.turnOnAt(1.25, 3.75);
    const std::vector<float> samples = allOf(measure.hearing(p, Rate));
    EXPECT(samples.size() == std::size_t(2.5 * Rate));

    current = "each cycle's length is the formula's pitch over it";
    const std::vector<double> crossings = upwardCrossings(samples);
    // 2.5 s at no less than 220 Hz gives at least 550 cycles, hence more than 500 crossings.
    EXPECT(crossings.size() > 500);
    double worst = 0;
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        // The pitch the formula gives half-way through the cycle.
        const double middle = (crossings[i - 1] + crossings[i]) / 2;
        // The cycle's middle, in samples from the span's start at 1.25 s, is turned into the time
        // on the graph whose pitch is expected.
        const double expected = graphPitch(sumAt(p, 1.25 + middle / Rate));
        const double heard = Rate / (crossings[i] - crossings[i - 1]);
        worst = std::max(worst, std::fabs(heard / expected - 1));
    }
    EXPECT(worst < 0.02);

    current = "the loudness stays, away from the fades";
    // Windows of 10 ms, 480 samples. The first window and the last two are left out, where the
    // tone fades.
    const std::size_t window = Rate / 100;
    for (std::size_t start = window; start + 2 * window < samples.size(); start += window) {
        float peak = 0;
        for (std::size_t n = start; n < start + window; ++n)
            peak = std::max(peak, std::fabs(samples[n]));
        EXPECT(peak > 0.97f * float(GraphTone::Volume) && peak <= float(GraphTone::Volume));
    }
    current = "no click: no sample jumps further than the highest pitch turns";
    float jump = 0;
    for (std::size_t n = 1; n < samples.size(); ++n)
        jump = std::max(jump, std::fabs(samples[n] - samples[n - 1]));
    // A sine of amplitude V at 880 Hz changes by at most V·2π·880/Rate from one sample to the
    // next, with 0.1% to spare.
    EXPECT(jump <= GraphTone::Volume * 2 * 3.1415927 * 880 / Rate * 1.001);
    // The first and last samples are exactly zero, so the tone starts and stops without a jump.
    EXPECT(samples.front() == 0 && samples.back() == 0);

    current = "any buffer size gives the same samples";
    GraphTone tone = measure.hearing(p, Rate);
    // The buffer is 100 samples longer than the tone and filled with 1.0, so samples past the
    // tone's end show whether they were zeroed.
    std::vector<float> pieces(samples.size() + 100, 1.0f);
    std::size_t made = 0;
    // The sizes run 1, 4, 13, 40, 121, 364, 62 and so on, kept below 1032, and the last piece is
    // cut to fit the buffer.
    for (std::size_t at = 0, size = 1; at < pieces.size(); at += size, size = size * 3 % 1031 + 1)
        made += tone.generate(std::span(pieces).subspan(at, std::min(size, pieces.size() - at)));
    // generate returns only the tone's own samples, so the total equals the tone's length however
    // it was cut.
    EXPECT(made == samples.size() && tone.finished());
    EXPECT(std::equal(samples.begin(), samples.end(), pieces.begin()));
    // Past the tone's end, generate fills with silence.
    EXPECT(std::all_of(pieces.begin() + std::ptrdiff_t(samples.size()), pieces.end(), [](float s) { return s == 0; }));

    current = "the tick of a move: 50 ms at the cursor's y";
    const WaveParameters equal {5, 2, 0, 5, 2, 0};
    // Equal 2 Hz waves of 5 sum to 10·sin(4πt). At 0.125 s that is 10, giving 880 Hz; at 0.375 s
    // it is -10, giving 220 Hz; at 0 it is 0, giving 440 Hz.
    for (const auto& [t, hz] : {std::pair {0.125, 880.0}, std::pair {0.375, 220.0}, std::pair {0.0, 440.0}}) {
        measure.turnOnAt(t, 0);
        const std::vector<float> tick = allOf(measure.tick(equal, Rate));
        EXPECT(tick.size() == std::size_t(GraphTone::TickSeconds * Rate));
        const std::vector<double> up = upwardCrossings(tick);
        // The mean frequency over all the crossings, within half a percent of the cursor's pitch.
        EXPECT(up.size() >= 5 && std::fabs(Rate * double(up.size() - 1) / (up.back() - up.front()) / hz - 1) < 0.005);
    }
    current = "no rate, no sound";
    // A rate of zero or below gives a tone of no samples.
    EXPECT(GraphTone::span(p, 0, 5, 0).length() == 0 && GraphTone::tick(p, 1, -1).length() == 0);
    current = "";
}

} // namespace

int main()
{
    const plaintest::Test tests[] = {
        {"Page Down lands on the silences", pageDownLandsOnTheSilences},
        {"the beat period measured", theBeatPeriodMeasured},
        {"the cursors stay within the panel", theCursorsStayWithinThePanel},
        {"H and Esc depend on the run", hAndEscapeDependOnTheRun},
        {"the line", theLine},
        {"the command line's times", theCommandLinesTimes},
        {"the pitch", thePitch},
        {"the tone of the graph", theToneOfTheGraph},
    };
    return plaintest::runAll(tests);
}
