// What the lesson says of a recording's fit: numbers with their
// uncertainties, the lines --fit prints, the fields it fills, and why a
// recording gives no beats. Plain C++, so it runs wherever the lesson is
// built.
#include "lesson/recording.h"

#include "sim/tests/plaintest.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using plaintest::current;

// Two forks a class might record: 440 and 442 Hz, the second louder and
// fading, at 0.2 and 0.3 of full scale.
BeatFit twoForks()
{
    BeatFit fit;
    fit.outcome = FitOutcome::Beats;
    fit.tone1 = {{440.0213, 0.0123}, {0.2, 0.001}, {-1.5708, 0.004}, std::nullopt};
    fit.tone2 = {{442.0089, 0.0098}, {0.3, 0.0012}, {0.5, 0.0031}, Fitted {2.51, 0.043}};
    fit.beatFrequency = {1.9876, 0.0157};
    fit.beatPeriod = {0.50312, 0.00397};
    fit.residualRatio = 0.1234;
    fit.seconds = 5;
    fit.resolution = 0.2;
    return fit;
}

void numbersWithTheirUncertainties()
{
    struct Row {
        Fitted fitted;
        int digits;
        const char* shown;
    };
    const Row rows[] = {
        {{440.0213, 0.0123}, 1, "440.02 ± 0.01"},
        {{440.0213, 0.0123}, 2, "440.021 ± 0.012"},
        {{0.50312, 0.00397}, 1, "0.503 ± 0.004"},
        // An uncertainty above one: no decimals.
        {{1234.4, 23}, 1, "1234 ± 23"},
        // Nothing to round to: the value alone.
        {{2.0, 0}, 1, "2"},
        {{2.0, -1}, 1, "2"},
    };
    for (const Row& row : rows) {
        current = row.shown;
        const std::string shown = withUncertainty(row.fitted, row.digits);
        if (shown != row.shown)
            std::printf("  got %s\n", shown.c_str());
        EXPECT(shown == row.shown);
    }
    current = "";
}

void theFitsLinesForAScript()
{
    const std::vector<std::string> expected {
        "f1 = 440.021 ± 0.012 Hz", "f2 = 442.0089 ± 0.0098 Hz", "a1 = 0.2000 ± 0.0010", "a2 = 0.3000 ± 0.0012", "phase1 = -1.5708 ± 0.0040 rad",
        "phase2 = 0.5000 ± 0.0031 rad", "beat frequency = 1.988 ± 0.016 Hz", "beat period = 0.5031 ± 0.0040 s", "residual = 0.123",
        "decay2 = 2.510 ± 0.043 s",
    };
    const std::vector<std::string> report = fitReport(twoForks());
    for (const std::string& line : report)
        std::printf("  %s\n", line.c_str());
    EXPECT(report == expected);
}

// The louder tone reaches 6 of the panels' 10 units, as the fields show it,
// with the phases and frequencies as fitted.
void theFieldsItFills()
{
    const std::array<std::string, 6> texts = fittedFieldTexts(twoForks());
    EXPECT((texts == std::array<std::string, 6> {"4.00", "440.02", "-1.57", "6.00", "442.01", "0.50"}));
    EXPECT(recordingScale(twoForks()) == 20);
}

void whyNoBeats()
{
    BeatFit one;
    one.outcome = FitOutcome::OneTone;
    one.tone1.frequency = {440.04, 0.01};
    const auto refusal = fitRefusal(one);
    EXPECT(refusal && fillIn(refusal->source, refusal->arguments) == "one tone at 440.0 Hz: no beats");
    EXPECT(!fitRefusal(twoForks()));
    BeatFit quiet;
    quiet.outcome = FitOutcome::TooQuiet;
    EXPECT(fitRefusal(quiet).has_value());
}

// A fading tone is said to fade, which the fields cannot hold; a minute cut
// off is said too.
void whatGoesWithTheLine()
{
    BeatFit steady = twoForks();
    steady.tone2.decay.reset();
    EXPECT(fitNotes(steady, false).empty());
    EXPECT(fitNotes(twoForks(), false).size() == 1);
    EXPECT(fitNotes(steady, true).size() == 1);
    const std::vector<LessonText> line = fitLine(twoForks());
    EXPECT(line.size() == 4 && fillIn(line[3].source, line[3].arguments) == "beat period = 0.503 ± 0.004 s");
}

} // namespace

int main()
{
    const plaintest::Test tests[] = {
        {"numbers with their uncertainties", numbersWithTheirUncertainties},
        {"the fit's lines for a script", theFitsLinesForAScript},
        {"the fields it fills", theFieldsItFills},
        {"why no beats", whyNoBeats},
        {"what goes with the line", whatGoesWithTheLine},
    };
    return plaintest::runAll(tests);
}
