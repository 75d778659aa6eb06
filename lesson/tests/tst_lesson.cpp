// What a lesson decides, on a fake clock with no widgets and no browser:
// the buttons' rules, a nested RUN, pause and step, the envelope, QUIT, and
// the scene that a new size draws again. Plain C++, so it runs wherever the
// lesson is built.
#include "lesson/lesson.h"

#include "sim/drawing.h"
#include "sim/pace.h"
#include "sim/step.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

int failures = 0;
const char* current = "";

void expect(bool ok, const char* what, int line)
{
    if (!ok) {
        std::printf("FAIL %s (line %d): %s\n", current, line, what);
        ++failures;
    }
}
#define EXPECT(condition) expect((condition), #condition, __LINE__)

const Lesson::Texts Defaults {"5", "2.6", "0", "5", "1.8", "0"};
constexpr int Sum = 5;       // the sum against time
constexpr int SumPhasor = 4; // the sum's phasor

// A lesson whose panels have the design's sizes at a scale of one: the
// phasor panels 2400 twips square, the time panels 9000 x 2400, less a
// border of two pixels on each side.
Lesson lessonAtDesignSize()
{
    Lesson lesson;
    for (int panel = 0; panel < Scene::Panels; ++panel) {
        const double width = (Scene::isPhasor(panel) ? 2400 : 9000) / TwipsPerPixel - 4;
        const double height = 2400 / TwipsPerPixel - 4;
        lesson.scene().resize(panel, int(width), int(height), 1, width, height);
    }
    return lesson;
}

int pixelsOf(Lesson& lesson, int panel, Ink ink)
{
    const auto& pixels = lesson.scene().raster(panel).pixels();
    return int(std::count(pixels.begin(), pixels.end(), Raster::colourOf(ink)));
}

int rowsSaved(const Lesson& lesson)
{
    const std::string csv = lesson.csv();
    // A heading, then a row a step.
    return std::max(0, int(std::count(csv.begin(), csv.end(), '\n')) - 1);
}

// Frames 1/60 s apart from `from` until every run ends or `until`; gives the
// runs that ended.
int framesUntil(Lesson& lesson, double& now, double until)
{
    int ended = 0;
    while (lesson.running() && now < until) {
        now += 1000.0 / 60;
        ended += lesson.advance(now, 1e9).runsEnded;
    }
    return ended;
}

void runReadsTheFieldsAndShowsThePeriod()
{
    Lesson lesson = lessonAtDesignSize();
    Lesson::Texts tooLarge = Defaults;
    tooLarge[4] = "1e39";
    // The field that cannot be stored is named, and nothing starts.
    EXPECT(lesson.run(tooLarge, 0) == 4);
    EXPECT(!lesson.running() && lesson.period().empty() && !lesson.hasRecord());
    EXPECT(!lesson.run(Defaults, 0));
    EXPECT(lesson.running() && lesson.period() == "5.00");
    double now = 0;
    EXPECT(framesUntil(lesson, now, 60000) == 1);
    EXPECT(rowsSaved(lesson) == StepsPerRun);
    // Three time panels traced over the first five seconds.
    EXPECT(pixelsOf(lesson, Sum, Inks::Black) > 700);
    EXPECT(pixelsOf(lesson, SumPhasor, Inks::Magenta) > 300);
}

void aRunDuringARunNests()
{
    Lesson lesson = lessonAtDesignSize();
    lesson.setPace(RealTime);
    double now = 0;
    lesson.run(Defaults, now);
    framesUntil(lesson, now, 1000);
    const int outerDrawn = rowsSaved(lesson);
    lesson.run({"5", "1", "0", "5", "1.1", "0"}, now);
    EXPECT(lesson.depth() == 2 && lesson.period() == "10.00");
    framesUntil(lesson, now, 2000);
    // STOP ends the inner run only; the outer goes on from where it was.
    lesson.stop();
    now += 1000.0 / 60;
    const Lesson::Frame frame = lesson.advance(now, 1e9);
    EXPECT(frame.runsEnded == 1 && lesson.depth() == 1);
    EXPECT(rowsSaved(lesson) > 900 && rowsSaved(lesson) < 1100);
    EXPECT(framesUntil(lesson, now, 20000) == 1);
    EXPECT(!lesson.running());
    // About nine seconds more for the outer's last nine thousand steps.
    EXPECT(outerDrawn > 900 && now > 11000 && now < 11100);
}

void resetClearsThePanelsAndTheRunGoesOn()
{
    Lesson lesson = lessonAtDesignSize();
    lesson.setPace(RealTime);
    double now = 0;
    lesson.run(Defaults, now);
    framesUntil(lesson, now, 500);
    EXPECT(pixelsOf(lesson, SumPhasor, Inks::Magenta) > 0);
    Lesson::Texts refused = Defaults;
    refused[0] = "-1e40";
    EXPECT(lesson.reset(refused) == 0);
    EXPECT(pixelsOf(lesson, SumPhasor, Inks::Magenta) > 0);
    EXPECT(!lesson.reset({"2", "2.6", "0", "2", "1.8", "0"}));
    EXPECT(pixelsOf(lesson, SumPhasor, Inks::Magenta) == 0 && lesson.running());
    framesUntil(lesson, now, 600);
    EXPECT(pixelsOf(lesson, SumPhasor, Inks::Magenta) > 0);
    EXPECT(lesson.waves().Amp1 == 2);
}

void pauseHoldsAndStepForwardDrawsTwentySteps()
{
    Lesson lesson = lessonAtDesignSize();
    lesson.setPace(SlowMotionX10);
    double now = 0;
    lesson.run(Defaults, now);
    framesUntil(lesson, now, 1000);
    lesson.pauseOrContinue();
    EXPECT(lesson.paused());
    now += 20;
    lesson.advance(now, 1e9);
    const int held = rowsSaved(lesson);
    now += 5000;
    EXPECT(!lesson.advance(now, 1e9).drew && rowsSaved(lesson) == held);
    lesson.stepForward();
    now += 20;
    EXPECT(lesson.advance(now, 1e9).drew && rowsSaved(lesson) == held + 20);
    EXPECT(lesson.paused());
}

void theEnvelopeIsDrawnWhenChosen()
{
    for (const bool chosen : {false, true}) {
        current = chosen ? "envelope chosen" : "envelope not chosen";
        Lesson lesson = lessonAtDesignSize();
        lesson.setEnvelope(chosen);
        lesson.run(Defaults, 0);
        EXPECT((pixelsOf(lesson, Sum, Inks::Blue) > 500) == chosen);
        lesson.reset(Defaults);
        EXPECT((pixelsOf(lesson, Sum, Inks::Blue) > 500) == chosen);
    }
    current = "";
}

void quitEndsEveryRunAndItsSound()
{
    Lesson lesson = lessonAtDesignSize();
    lesson.setPace(RealTime);
    lesson.chooseSound(true);
    double now = 0;
    lesson.run(Defaults, now);
    framesUntil(lesson, now, 300);
    lesson.run(Defaults, now);
    framesUntil(lesson, now, 600);
    std::vector<SoundCue> cues = lesson.takeSoundCues();
    EXPECT(!cues.empty() && cues.back().kind == SoundCue::Kind::Play);
    lesson.quit();
    cues = lesson.takeSoundCues();
    EXPECT(cues.size() == 1 && cues.back().kind == SoundCue::Kind::Stop);
    EXPECT(lesson.ended() && !lesson.running());
    // Nothing more happens.
    EXPECT(!lesson.run(Defaults, now) && !lesson.running());
}

void aNewSizeDrawsEverythingAgain()
{
    Lesson lesson = lessonAtDesignSize();
    lesson.run(Defaults, 0);
    double now = 0;
    framesUntil(lesson, now, 60000);
    const int atOne = pixelsOf(lesson, Sum, Inks::Black);
    const Raster& raster = lesson.scene().raster(Sum);
    const int columns = raster.columns();
    const int rows = raster.rows();
    // Twice the resolution, as on a screen of scale two: the trace is drawn
    // again point by point with a pen of two pixels, not stretched.
    lesson.scene().resize(Sum, 2 * columns, 2 * rows, 2, columns, rows);
    const int atTwo = pixelsOf(lesson, Sum, Inks::Black);
    EXPECT(atTwo > 3 * atOne && atTwo < 5 * atOne);
    EXPECT(lesson.scene().raster(Sum).columns() == 2 * columns);
    // A RESET forgets what was drawn: a new size then shows the graph paper only.
    lesson.reset(Defaults);
    const int paper = pixelsOf(lesson, Sum, Inks::Black);
    lesson.scene().resize(Sum, columns, rows, 1, columns, rows);
    EXPECT(pixelsOf(lesson, Sum, Inks::Black) < paper);
    EXPECT(pixelsOf(lesson, Sum, Inks::Black) < atOne);
}

} // namespace

int main()
{
    const std::pair<const char*, void (*)()> tests[] = {
        {"RUN reads the fields and shows the period", runReadsTheFieldsAndShowsThePeriod},
        {"a RUN during a run nests", aRunDuringARunNests},
        {"RESET clears the panels and the run goes on", resetClearsThePanelsAndTheRunGoesOn},
        {"pause holds and step forward draws twenty steps", pauseHoldsAndStepForwardDrawsTwentySteps},
        {"the envelope is drawn when chosen", theEnvelopeIsDrawnWhenChosen},
        {"QUIT ends every run and its sound", quitEndsEveryRunAndItsSound},
        {"a new size draws everything again", aNewSizeDrawsEverythingAgain},
    };
    for (const auto& [name, test] : tests) {
        const int before = failures;
        current = name;
        test();
        std::printf("%s %s\n", failures == before ? "PASS" : "FAIL", name);
    }
    std::printf("%d failure%s\n", failures, failures == 1 ? "" : "s");
    return failures == 0 ? 0 : 1;
}
