// What a lesson decides, on a fake clock with no widgets and no browser:
// the buttons' rules, a nested RUN, pause and step, the envelope, QUIT, and
// the scene that a new size draws again. Plain C++, so it runs wherever the
// lesson is built.
#include "lesson/keyboard.h"
#include "lesson/lesson.h"
#include "lesson/menu.h"
#include "lesson/readouts.h"
#include "lesson/scene.h"
#include "lesson/text.h"

#include "sim/drawing.h"
#include "sim/pace.h"
#include "sim/step.h"
#include "sim/tests/plaintest.h"
#include "sim/waves.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

using plaintest::current;

// The six field texts in the order the lesson reads them: index 0 is the first amplitude and index
// 2 its phase in radians, as the RESET test shows. They are the same values that theReadouts
// passes as WaveParameters.
const Lesson::Texts Defaults {"5", "2.6", "0", "5", "1.8", "0"};
// Panel indices as Scene numbers them. theReadouts also reads panel 0 as wave 1's phasor and
// panels 2 and 3 as time panels.
constexpr int Sum = 5;       // the sum against time
constexpr int SumPhasor = 4; // the sum's phasor

// A lesson whose panels have the design's sizes at a scale of one: the
// phasor panels 2400 twips square, the time panels 9000 x 2400, less a
// border of two pixels on each side.
struct Classroom {
    // Scene::resize takes the panel, its pixel columns and rows, a scale, then the logical width
    // and height. Here the scale is 1, so columns and rows are the logical size truncated to whole
    // pixels.
    Classroom()
    {
        for (int panel = 0; panel < Scene::Panels; ++panel) {
            const double width = (Scene::isPhasor(panel) ? 2400 : 9000) / TwipsPerPixel - 4;
            const double height = 2400 / TwipsPerPixel - 4;
            // The int casts drop the fraction for the pixel grid, while the logical size passed
            // after the scale keeps it, so mapping to device is not rounded twice.
            scene.resize(panel, int(width), int(height), 1, width, height);
        }
        // Called only after every panel has its size, so the graphs are prepared against the final
        // rasters rather than empty ones.
        lesson.prepareGraphs();
    }
    Scene scene;
    // Declared after scene so that member order constructs the scene first; the lesson is built
    // with a reference to it and would otherwise be handed an unconstructed Scene.
    Lesson lesson {scene};
};

// Counts only pixels whose colour is exactly the ink's, so the count measures how much of a panel
// a trace or the paper of that ink covers.
int pixelsOf(Scene& scene, int panel, Ink ink)
{
    const auto& pixels = scene.raster(panel).pixels();
    return int(std::count(pixels.begin(), pixels.end(), Raster::colourOf(ink)));
}

// Every test time goes through the same conversion the lesson uses for its clock, so milliseconds
// here mean what they mean to Runs.
Lesson::Time at(double ms)
{
    return Runs::fromMilliseconds(ms);
}

// What a browser's animation frame at ms did: every step due by then.
struct Frame {
    bool drew = false;
    int runsEnded = 0;
};
// The step limit is the largest int, so one call takes every step due by ms, as a browser frame
// would. Cues are appended to the caller's vector only when a pointer is given, so a test can
// gather them across several frames.
Frame advanceAt(Lesson& lesson, double ms, std::vector<SoundCue>* cues = nullptr)
{
    Outcome done;
    lesson.advance(at(ms), std::numeric_limits<int>::max(), {}, done);
    if (cues)
        cues->insert(cues->end(), done.cues.begin(), done.cues.end());
    return {done.drew, done.runsEnded};
}

// A turn of the window's clock: one step at most.
Outcome turn(Lesson& lesson, Lesson::Time now)
{
    Outcome done;
    lesson.advance(now, 1, {}, done);
    return done;
}

// Assumes the CSV ends each line, the heading included, with a newline. For example, a heading and
// three rows give four newlines and so 3. An empty record gives 0 rather than -1 because of the
// max.
int rowsSaved(const Lesson& lesson)
{
    const std::string csv = lesson.csv();
    // A heading, then a row a step.
    return std::max(0, int(std::count(csv.begin(), csv.end(), '\n')) - 1);
}

// Frames 1/60 s apart from `from` until every run ends or `until`; gives the
// runs that ended.
int framesUntil(Lesson& lesson, double& now, double until, std::vector<SoundCue>* cues = nullptr)
{
    int ended = 0;
    while (lesson.running() && now < until) {
        now += 1000.0 / 60;
        ended += advanceAt(lesson, now, cues).runsEnded;
    }
    return ended;
}

// With no pace set, frames take whatever is due; one run ends well inside the 60 s allowed, and
// the record then holds exactly one run's steps.
void runReadsTheFieldsAndShowsThePeriod()
{
    Classroom room;
    Lesson& lesson = room.lesson;
    Lesson::Texts tooLarge = Defaults;
    // 1e39 is beyond the largest finite float, about 3.4e38, so the fifth field cannot be held by
    // the wave parameters.
    tooLarge[4] = "1e39";
    // The field that cannot be stored is named, and nothing starts.
    EXPECT(lesson.run(tooLarge, at(0)) == 4);
    EXPECT(!lesson.running() && lesson.period().empty() && !lesson.hasRecord());
    // run's result is false on success and compares equal to a field index on refusal; see the
    // RESET test for why it cannot be a plain int.
    EXPECT(!lesson.run(Defaults, at(0)));
    // A period of 5.00 s is the common period of 2.6 Hz and 1.8 Hz. Their largest common frequency
    // is 0.2 Hz, and 1/0.2 = 5.
    EXPECT(lesson.running() && lesson.period() == "5.00");
    double now = 0;
    EXPECT(framesUntil(lesson, now, 60000) == 1);
    EXPECT(rowsSaved(lesson) == StepsPerRun);
    // Three time panels traced over the first five seconds.
    EXPECT(pixelsOf(room.scene, Sum, Inks::Black) > 700);
    EXPECT(pixelsOf(room.scene, SumPhasor, Inks::Magenta) > 300);
}

// At real time the record gains roughly one row per millisecond, which the bounds below rely on.
// The inner run's 1 Hz and 1.1 Hz have a common frequency of 0.1 Hz, hence the period of 10.00.
void aRunDuringARunNests()
{
    Classroom room;
    Lesson& lesson = room.lesson;
    lesson.setPace(RealTime);
    double now = 0;
    lesson.run(Defaults, at(now));
    framesUntil(lesson, now, 1000);
    const int outerDrawn = rowsSaved(lesson);
    lesson.run({"5", "1", "0", "5", "1.1", "0"}, at(now));
    EXPECT(lesson.depth() == 2 && lesson.period() == "10.00");
    framesUntil(lesson, now, 2000);
    // STOP ends the inner run only; the outer goes on from where it was.
    lesson.stop();
    // STOP takes effect at the next frame rather than at once, which is why one more frame is
    // taken before the depth is checked.
    now += 1000.0 / 60;
    const Frame frame = advanceAt(lesson, now);
    EXPECT(frame.runsEnded == 1 && lesson.depth() == 1);
    // About a thousand rows, one second of real time at about one row a millisecond.
    EXPECT(rowsSaved(lesson) > 900 && rowsSaved(lesson) < 1100);
    EXPECT(framesUntil(lesson, now, 20000) == 1);
    EXPECT(!lesson.running());
    // About nine seconds more for the outer's last nine thousand steps.
    EXPECT(outerDrawn > 900 && now > 11000 && now < 11100);
}

// The same real-time pace as the nesting test, so half a second of frames leaves magenta on the
// sum's phasor before RESET.
void resetClearsThePanelsAndTheRunGoesOn()
{
    Classroom room;
    Lesson& lesson = room.lesson;
    lesson.setPace(RealTime);
    double now = 0;
    lesson.run(Defaults, at(now));
    framesUntil(lesson, now, 500);
    EXPECT(pixelsOf(room.scene, SumPhasor, Inks::Magenta) > 0);
    Lesson::Texts refused = Defaults;
    // -1e40 is below the lowest finite float, so field 0 is refused and the panels must keep what
    // they showed.
    refused[0] = "-1e40";
    // The result compares equal to 0 here, where field 0 is refused, yet is false at the next
    // RESET, where none is. So it holds an index only on refusal and cannot be a plain int.
    EXPECT(lesson.reset(refused) == 0);
    EXPECT(pixelsOf(room.scene, SumPhasor, Inks::Magenta) > 0);
    EXPECT(!lesson.reset({"2", "2.6", "1", "2", "1.8", "0"}));
    EXPECT(pixelsOf(room.scene, SumPhasor, Inks::Magenta) == 0 && lesson.running());
    // The markers back at the start, with the new amplitude and phase.
    EXPECT(room.scene.markersAt().tip1.x == 2 * std::cos(1.0) && room.scene.markersAt().tip2.x == 2);
    framesUntil(lesson, now, 600);
    EXPECT(pixelsOf(room.scene, SumPhasor, Inks::Magenta) > 0);
    EXPECT(lesson.waves().Amp1 == 2);
}

// At ten times slower than real time, five seconds of waiting would otherwise draw steps, so the
// unchanged row count shows the pause holds.
void pauseHoldsAndStepForwardDrawsTwentySteps()
{
    Classroom room;
    Lesson& lesson = room.lesson;
    lesson.setPace(SlowMotionX10);
    double now = 0;
    lesson.run(Defaults, at(now));
    framesUntil(lesson, now, 1000);
    lesson.pauseOrContinue();
    EXPECT(lesson.paused());
    now += 20;
    // held is read only after one frame has followed the pause, so it counts whatever that frame
    // took. From then on no row may be added.
    advanceAt(lesson, now);
    const int held = rowsSaved(lesson);
    now += 5000;
    EXPECT(!advanceAt(lesson, now).drew && rowsSaved(lesson) == held);
    lesson.stepForward();
    now += 20;
    // One step forward draws twenty steps in a single frame and leaves the lesson paused.
    EXPECT(advanceAt(lesson, now).drew && rowsSaved(lesson) == held + 20);
    EXPECT(lesson.paused());
}

void theEnvelopeIsDrawnWhenChosen()
{
    for (const bool chosen : {false, true}) {
        // current names the case so that a failed EXPECT in the loop says which half failed.
        current = chosen ? "envelope chosen" : "envelope not chosen";
        Classroom room;
    Lesson& lesson = room.lesson;
        lesson.setEnvelope(chosen);
        lesson.run(Defaults, at(0));
        // Blue is the envelope's ink here. The threshold of 500 pixels separates a drawn envelope
        // from none, and the check is repeated after RESET, which must redraw it when chosen.
        EXPECT((pixelsOf(room.scene, Sum, Inks::Blue) > 500) == chosen);
        lesson.reset(Defaults);
        EXPECT((pixelsOf(room.scene, Sum, Inks::Blue) > 500) == chosen);
    }
    current = "";
}

// A clock's turns, as the window takes them: each draws at most one step,
// so a RUN between two turns starts inside the run, and STOP ends the inner
// one at the next turn, after which the outer goes on where it was.
void turnsTakeOneStepAndLetARunNest()
{
    Classroom room;
    Lesson& lesson = room.lesson;
    // A default-constructed time. With no pace set, the clock's value does not hold a step back,
    // so every turn below reports Wake::Now.
    const Lesson::Time never {};
    lesson.run(Defaults, never);
    for (int i = 0; i < 100; ++i)
        EXPECT(turn(lesson, never).wake == Outcome::Wake::Now);
    EXPECT(rowsSaved(lesson) == 100);
    lesson.run({"5", "1", "0", "5", "1.1", "0"}, never);
    EXPECT(lesson.depth() == 2 && lesson.period() == "10.00");
    for (int i = 0; i < 30; ++i)
        turn(lesson, never);
    // Exactly 30 rows after 100 outer ones: the record counted is the inner run's, not the
    // outer's.
    EXPECT(rowsSaved(lesson) == 30);
    lesson.stop();
    const Outcome ended = turn(lesson, never);
    // The turn after STOP ends the inner run and draws nothing, so STOP costs the outer run no
    // step.
    EXPECT(ended.runsEnded == 1 && !ended.drew);
    EXPECT(lesson.depth() == 1);
    // Starts at 100, the steps the outer run took before the nest. The loop adds one for each turn
    // that drew, and leaves out the turn that ends the run. A total of exactly StepsPerRun means
    // no outer step was lost or repeated across the nest.
    int outerSteps = 100;
    for (Outcome next = turn(lesson, never); next.runsEnded == 0; next = turn(lesson, never))
        outerSteps += int(next.drew);
    EXPECT(outerSteps == StepsPerRun && !lesson.running());
    EXPECT(pixelsOf(room.scene, Sum, Inks::Black) > 700);
}

// A paced run's turn waits for its next step and says until when.
void aPacedTurnWaits()
{
    Classroom room;
    Lesson& lesson = room.lesson;
    lesson.setPace(RealTime);
    using std::chrono::milliseconds;
    // The run starts at 1000 ms, and every turn is taken at that same instant. Only steps due at
    // the start can be taken; the loop goes on until a turn has to wait.
    lesson.run(Defaults, Lesson::Time(milliseconds(1000)));
    Outcome next = turn(lesson, Lesson::Time(milliseconds(1000)));
    while (next.wake == Outcome::Wake::Now)
        next = turn(lesson, Lesson::Time(milliseconds(1000)));
    EXPECT(next.wake == Outcome::Wake::At);
    // The next step falls within a millisecond after the start, and the turn reports that time
    // rather than sleeping itself.
    EXPECT(next.wakeAt > Lesson::Time(milliseconds(1000)) && next.wakeAt <= Lesson::Time(milliseconds(1001)));
    // Pause holds it at its next turn.
    lesson.pauseOrContinue();
    // Even at the time it was waiting for, a paused run's turn reports Held and does not wake.
    EXPECT(turn(lesson, next.wakeAt).wake == Outcome::Wake::Held);
}

void quitEndsEveryRunAndItsSound()
{
    Classroom room;
    Lesson& lesson = room.lesson;
    lesson.setPace(RealTime);
    lesson.chooseSound(true);
    double now = 0;
    lesson.run(Defaults, at(now));
    // A second RUN after 300 ms nests inside the first, so two runs are going when QUIT comes.
    framesUntil(lesson, now, 300);
    lesson.run(Defaults, at(now));
    std::vector<SoundCue> cues;
    framesUntil(lesson, now, 600, &cues);
    // With sound chosen at a paced pace, the frames produce cues, and the latest is Play.
    EXPECT(!cues.empty() && cues.back().kind == SoundCue::Kind::Play);
    cues.clear();
    lesson.quit(cues);
    // One Stop cue, although two runs were going.
    EXPECT(cues.size() == 1 && cues.back().kind == SoundCue::Kind::Stop);
    EXPECT(lesson.ended() && !lesson.running());
    // Nothing more happens.
    EXPECT(!lesson.run(Defaults, at(now)) && !lesson.running());
}

void aNewSizeDrawsEverythingAgain()
{
    Classroom room;
    Lesson& lesson = room.lesson;
    lesson.run(Defaults, at(0));
    double now = 0;
    framesUntil(lesson, now, 60000);
    // atOne counts the whole run's trace plus the paper at a scale of one; the two sizes are
    // compared against it.
    const int atOne = pixelsOf(room.scene, Sum, Inks::Black);
    const Raster& raster = room.scene.raster(Sum);
    const int columns = raster.columns();
    const int rows = raster.rows();
    // Twice the resolution, as on a screen of scale two: the trace is drawn
    // again point by point with a pen of two pixels, not stretched.
    room.scene.resize(Sum, 2 * columns, 2 * rows, 2, columns, rows);
    const int atTwo = pixelsOf(room.scene, Sum, Inks::Black);
    // Doubling both the resolution and the pen width gives about four times the pixels, hence the
    // bounds of three and five.
    EXPECT(atTwo > 3 * atOne && atTwo < 5 * atOne);
    EXPECT(room.scene.raster(Sum).columns() == 2 * columns);
    // A RESET forgets what was drawn: a new size then shows the graph paper only.
    lesson.reset(Defaults);
    // paper is counted at the doubled size just after RESET. Back at the first size the same paper
    // must cover fewer pixels.
    const int paper = pixelsOf(room.scene, Sum, Inks::Black);
    room.scene.resize(Sum, columns, rows, 1, columns, rows);
    EXPECT(pixelsOf(room.scene, Sum, Inks::Black) < paper);
    // Fewer than atOne at the same size shows the forgotten trace was not drawn again.
    EXPECT(pixelsOf(room.scene, Sum, Inks::Black) < atOne);
}

void aNewSizeOfOnePanelLeavesTheOthers()
{
    Classroom room;
    room.lesson.run(Defaults, at(0));
    double now = 0;
    framesUntil(room.lesson, now, 60000);
    Raster& phasor = room.scene.raster(SumPhasor);
    const std::vector<Raster::Colour> before = phasor.pixels();
    // Clears what the phasor raster has marked as changed, so the check below sees only what the
    // other panel's resize marks.
    phasor.takeChanged();
    const Raster& sum = room.scene.raster(Sum);
    room.scene.resize(Sum, 2 * sum.columns(), 2 * sum.rows(), 2, sum.columns(), sum.rows());
    EXPECT(phasor.pixels() == before);
    // An empty changed region means nothing of the phasor panel would be repainted.
    EXPECT(phasor.takeChanged().width == 0);
}

void pastWhatIsKeptANewSizeScales()
{
    // Some twenty runs' steps without a RESET: the scene stops keeping them,
    // and a new size scales what the panel shows rather than losing it.
    Classroom room;
    // Steps are fed straight to the scene, bypassing the lesson. The sum stays at y = 5 while X
    // cycles over 0 to 49.99, one cycle per 5000 steps.
    StepTaken step;
    step.points.ysum = 5;
    // 210000 steps are enough that the scene stops keeping every step, so the resize below cannot
    // draw them again and has to scale the picture.
    for (int i = 0; i < 210000; ++i) {
        step.at.X = static_cast<float>(i % 5000) / 100;
        room.scene.drawStep(step);
    }
    // sum is a reference to the raster itself, so after the resize it reads the new size and
    // mapping.
    const Raster& sum = room.scene.raster(Sum);
    room.scene.resize(Sum, 2 * sum.columns(), 2 * sum.rows(), 2, sum.columns(), sum.rows());
    // Within a pixel or two of where it was drawn, as scaling puts it.
    const auto blackNear = [&sum](double x, double y) {
        // The point is mapped with the raster's mapping after the resize. Rows two either side of
        // it are searched to allow for where scaling puts the line.
        const DevicePoint d = sum.mapping().toDevice(x, y);
        const int column = nearestPixel(d.x);
        for (int row = nearestPixel(d.y) - 2; row <= nearestPixel(d.y) + 2; ++row)
            if (row >= 0 && row < sum.rows()
                && sum.pixels()[std::size_t(row) * std::size_t(sum.columns()) + std::size_t(column)] == Raster::colourOf(Inks::Black))
                return true;
        return false;
    };
    EXPECT(sum.columns() > 600);
    // Black is expected at the trace's y = 5 and at y = 0, and none at y = 7, where nothing was
    // drawn.
    EXPECT(blackNear(25, 5));
    EXPECT(blackNear(25, 0));
    EXPECT(!blackNear(25, 7));
}

// Searches depth first through submenus and returns the first match. A pace of -1 matches any
// pace, so the pace is compared only for ChoosePace items.
const MenuItem* find(const std::vector<MenuItem>& menu, MenuItem::Does does, double pace = -1)
{
    for (const MenuItem& item : menu) {
        if (item.does == does && (pace < 0 || item.pace == pace))
            return &item;
        if (const MenuItem* inner = find(item.items, does, pace))
            return inner;
    }
    return nullptr;
}

// Compares the untranslated source, so the check does not depend on the language shown.
bool says(const LessonText& text, const char* source)
{
    return std::strcmp(text.source, source) == 0;
}

// What each item says and whether it is offered, as both faces show it.
void theMenusRules()
{
    struct Row {
        const char* name;
        MenuState state;
        bool pauseOffered;
        const char* pauseText;
        bool stepOffered;
        bool soundOffered;
        const char* soundText;
        const char* soundTooltip;
        bool saveDataOffered;
    };
    // Each state is built from the one before: running adds a record, paused adds the pause, and
    // silent adds a reason for no output to a paced state.
    MenuState idle;
    MenuState running = idle;
    running.running = true;
    running.hasRecord = true;
    MenuState paused = running;
    paused.paused = true;
    MenuState paced = idle;
    paced.pace = RealTime;
    MenuState silent = paced;
    // The reason comes from the face and reaches the tooltip as its %1 argument, as the check
    // after the loop shows.
    silent.noOutput = "no sound output was found";
    const Row rows[] = {
        {"before any run", idle, false, "Pause", false, false, "Sound (paced runs only)",
         "Sound is heard in paced runs only: choose Real time or Slow motion.", false},
        {"during a run", running, true, "Pause", false, false, "Sound (paced runs only)",
         "Sound is heard in paced runs only: choose Real time or Slow motion.", true},
        {"paused", paused, true, "Continue", true, false, "Sound (paced runs only)",
         "Sound is heard in paced runs only: choose Real time or Slow motion.", true},
        {"paced, with an output", paced, false, "Pause", false, true, "Sound", "Hear the sum of the waves", false},
        {"paced, no output", silent, false, "Pause", false, false, "Sound (no output)", "No sound: %1.", false},
    };
    for (const Row& row : rows) {
        current = row.name;
        const std::vector<MenuItem> menu = lessonMenu(row.state);
        const MenuItem* pause = find(menu, MenuItem::Does::PauseOrContinue);
        EXPECT(pause->enabled == row.pauseOffered && says(pause->text, row.pauseText));
        EXPECT(find(menu, MenuItem::Does::StepForward)->enabled == row.stepOffered);
        const MenuItem* sound = find(menu, MenuItem::Does::ToggleSound);
        EXPECT(sound->enabled == row.soundOffered && says(sound->text, row.soundText) && says(sound->tooltip, row.soundTooltip));
        EXPECT(find(menu, MenuItem::Does::SaveData)->enabled == row.saveDataOffered);
        // RUN and STOP are enabled in every row, whatever the state.
        EXPECT(find(menu, MenuItem::Does::Run)->enabled && find(menu, MenuItem::Does::Stop)->enabled);
    }
    current = "why there is no output is the face's, put in place of %1";
    EXPECT(find(lessonMenu(silent), MenuItem::Does::ToggleSound)->tooltip.arguments == std::vector<std::string> {"no sound output was found"});
    current = "";
}

// The paces offered, the one checked, and a start's pace no item offers.
void theMenusPaces()
{
    MenuState state;
    // 0.5 is both the current pace and the pace the lesson started with, so an item for it is
    // offered and checked.
    state.pace = 0.5;
    state.startPace = 0.5;
    const std::vector<MenuItem> menu = lessonMenu(state);
    int paces = 0;
    // Only top-level items are counted, so all five pace items sit at the top level.
    for (const MenuItem& item : menu)
        paces += item.does == MenuItem::Does::ChoosePace;
    EXPECT(paces == 5);
    const MenuItem* half = find(menu, MenuItem::Does::ChoosePace, 0.5);
    // The number appears as an argument to the text, not inside it, so translation sees one text
    // for every pace.
    EXPECT(half && half->checked && says(half->text, "%1 × real time") && half->text.arguments == std::vector<std::string> {"0.5"});
    EXPECT(!find(menu, MenuItem::Does::ChoosePace, RealTime)->checked);
    state.startPace = RealTime;
    // Once the start pace is real time, no item offers 0.5: a pace outside the fixed ones is
    // offered only when the lesson started with it.
    EXPECT(!find(lessonMenu(state), MenuItem::Does::ChoosePace, 0.5));
}

// Each command has its key on each face; the page's avoid the browser's own.
void theMenusKeys()
{
    // A default MenuState gives the menu of an idle lesson in the default language.
    const std::vector<MenuItem> menu = lessonMenu({});
    struct Row {
        MenuItem::Does does;
        const char* desktop;
        const char* page;
    };
    const Row rows[] = {
        {MenuItem::Does::Run, "F5", "Alt+R"},
        {MenuItem::Does::Stop, "Esc", "Esc"},
        {MenuItem::Does::Reset, "Ctrl+R", "Alt+N"},
        {MenuItem::Does::PauseOrContinue, "Alt+K", "Alt+K"},
        {MenuItem::Does::StepForward, "Alt+L", "Alt+L"},
        {MenuItem::Does::ToggleSound, "Ctrl+M", "Ctrl+M"},
        {MenuItem::Does::SavePicture, "Ctrl+S", "Ctrl+S"},
        {MenuItem::Does::SaveData, "Ctrl+Shift+S", "Ctrl+Shift+S"},
        {MenuItem::Does::Quit, "Ctrl+Q", "Alt+Q"},
    };
    for (const Row& row : rows) {
        const MenuItem* item = find(menu, row.does);
        EXPECT(std::strcmp(item->desktopKey, row.desktop) == 0 && std::strcmp(item->pageKey, row.page) == 0);
    }
    // The page has no zoom of its own; the examples and languages are in
    // their submenus, a language in its own name.
    EXPECT(find(menu, MenuItem::Does::ToggleFillScreen)->desktopOnly);
    EXPECT(find(menu, MenuItem::Does::ShowExample)->example == 0);
    // Only one level of submenu is searched, so a language item must sit directly inside a
    // top-level item.
    const auto language = [](const std::vector<MenuItem>& items, const std::string& code) -> const MenuItem* {
        for (const MenuItem& item : items)
            for (const MenuItem& inner : item.items)
                if (inner.does == MenuItem::Does::ChooseLanguage && inner.language == code)
                    return &inner;
        return nullptr;
    };
    const MenuItem* german = language(menu, "de");
    // German has no context and is not checked: a language is named in its own tongue, so the text
    // is not one to translate.
    EXPECT(german && !german->text.context && says(german->text, "Deutsch") && !german->checked);
    // The language with the empty code is checked when none has been chosen.
    EXPECT(language(menu, "")->checked);
    MenuState inGerman;
    inGerman.language = "de";
    const std::vector<MenuItem> germanMenu = lessonMenu(inGerman);
    EXPECT(language(germanMenu, "de")->checked && !language(germanMenu, "")->checked);
}

// What a panel says under the pointer, in parts, with its numbers.
void theReadouts()
{
    // The six values of Defaults as the numbers the lesson would read from the fields.
    const WaveParameters defaults {5, 2.6f, 0, 5, 1.8f, 0};
    const Positions start = startPositions(defaults);
    struct Row {
        const char* name;
        int panel;
        double X;
        // One list of arguments per part of the readout, in the order the parts are given.
        std::vector<std::vector<std::string>> numbers;
        const char* first;
    };
    const Row rows[] = {
        {"wave 1's phasor at its marker", 0, 0, {{"5.00", "0.0"}}, "length %1   angle %2°"},
        {"the sum's phasor, a fraction of the longest", 4, 0, {{"10.00", "0.0"}, {"1.00"}}, "length %1   angle %2°"},
        {"wave 2 against time at 0 s", 3, 0, {{"0.00", "0.00"}}, "t = %1 s   y = %2"},
        {"the sum near its silence, read at the hundredth 0.63 s", 5, 6.25, {{"0.63", "-0.08"}, {"0.13", "0.80"}}, "t = %1 s   y = %2"},
        {"beyond the right edge, the edge is read", 2, 80, {{"5.00", "0.00"}}, "t = %1 s   y = %2"},
    };
    for (const Row& row : rows) {
        current = row.name;
        const std::vector<LessonText> parts = readoutAt(row.panel, defaults, start, row.X);
        EXPECT(parts.size() == row.numbers.size() && says(parts[0], row.first));
        for (std::size_t i = 0; i < parts.size() && i < row.numbers.size(); ++i) {
            EXPECT(std::strcmp(parts[i].context, "Readouts") == 0);
            EXPECT(parts[i].arguments == row.numbers[i]);
        }
    }
    current = "the period described";
    // The empty period gives an empty text with no context, and a number gives a text with that
    // number as its argument.
    EXPECT(says(periodDescription(""), "") && !periodDescription("").context);
    EXPECT(!periodDescription("5.00").context && periodDescription("5.00").arguments == std::vector<std::string> {"5.00"});
    // The em dash is the period the lesson shows when the waves have no common period.
    EXPECT(says(periodDescription("\u2014"), "no common period"));
    current = "";
}
void textsAreFilledIn()
{
    struct Row {
        const char* name;
        const char* text;
        std::vector<std::string> arguments;
        const char* filled;
    };
    // fillIn takes one pass over the text: an argument is not scanned again, a placeholder with no
    // argument stays as written, and a percent sign not followed by a digit is kept.
    const Row rows[] = {
        {"in order", "%1 in %2; using the default", {"pace", "storage"}, "pace in storage; using the default"},
        {"a translation's own order", "%2: %1", {"a", "b"}, "b: a"},
        {"an argument holding a placeholder", "%1 and %2", {"50%2", "x"}, "50%2 and x"},
        {"a placeholder with no argument", "%1 of %3", {"one"}, "one of %3"},
        {"a percent sign that is none", "100% at %1", {"2.50"}, "100% at 2.50"},
        {"a percent sign at the end", "%1 %", {"5"}, "5 %"},
    };
    for (const Row& row : rows) {
        current = row.name;
        EXPECT(fillIn(row.text, row.arguments) == row.filled);
    }
    current = "";
}

// Sequences of what happens, each followed by where the keyboard is then.
void theKeyboardsMoves()
{
    enum class Event { Load, Run, Reset, RunEnd, MeasureOn, MeasureOff, TookToText3, TookToCommand2, TookToPicture6, TookNowhere };
    struct Row {
        const char* name;
        std::vector<Event> events;
        KeyPlace holder;
    };
    using enum Event;
    const Row rows[] = {
        {"the window opens on RUN", {Load}, KeyPlace::Command1},
        {"RUN gives it to STOP", {Load, Run}, KeyPlace::Command2},
        {"a run's end gives it to the first field", {Load, Run, RunEnd}, KeyPlace::Text1},
        {"RESET gives it to RUN", {Load, TookToText3, Reset}, KeyPlace::Command1},
        {"Measure takes it to the sum's panel", {Load, MeasureOn}, KeyPlace::Picture6},
        {"a RUN from Measure's panel leaves it there", {Load, MeasureOn, Run}, KeyPlace::Picture6},
        {"a run's end while measuring leaves it", {Load, MeasureOn, TookToCommand2, Run, RunEnd}, KeyPlace::Command2},
        {"leaving Measure gives it back to who had it", {Load, TookToText3, MeasureOn, MeasureOff}, KeyPlace::Text3},
        {"leaving Measure with no holder before gives it to RUN", {MeasureOn, MeasureOff}, KeyPlace::Command1},
        {"leaving Measure where the panel had lost it leaves it", {Load, MeasureOn, TookToCommand2, MeasureOff}, KeyPlace::Command2},
        {"taken back to the panel, leaving gives it back", {Load, TookToText3, MeasureOn, TookToCommand2, TookToPicture6, MeasureOff}, KeyPlace::Text3},
        {"Measure turned on twice remembers the first holder", {Load, TookToText3, MeasureOn, MeasureOn, MeasureOff}, KeyPlace::Text3},
        {"a page that lost the keyboard keeps nothing", {Load, TookNowhere, Run}, KeyPlace::Command2},
    };
    for (const Row& row : rows) {
        current = row.name;
        // The keyboard is built on the same Measure, so each event turns Measure on or off before
        // telling the keyboard, the order a face must keep.
        Measure measure;
        Keyboard keyboard(measure);
        for (const Event event : row.events) {
            Keyboard::Move move;
            switch (event) {
            case Load: move = keyboard.loaded(); break;
            case Run: move = keyboard.ran(); break;
            case Reset: move = keyboard.reset(); break;
            case RunEnd: move = keyboard.runEnded(); break;
            case MeasureOn:
                measure.turnOn();
                move = keyboard.measureOn();
                break;
            case MeasureOff:
                measure.turnOff();
                move = keyboard.measureOff();
                break;
            // A Took event is the user moving the keyboard. It produces no move; it only tells the
            // keyboard where the keyboard now is.
            case TookToText3: keyboard.tookTo(KeyPlace::Text3); break;
            case TookToCommand2: keyboard.tookTo(KeyPlace::Command2); break;
            case TookToPicture6: keyboard.tookTo(KeyPlace::Picture6); break;
            case TookNowhere: keyboard.tookTo(KeyPlace::Nowhere); break;
            }
            // A move says where the keyboard is now.
            EXPECT(!move || *move == keyboard.holder());
        }
        EXPECT(keyboard.holder() == row.holder);
    }
    current = "";
}

// The design's Tab order, with the sum's panel closing it while measuring.
void theTabRing()
{
    Measure measure;
    Keyboard keyboard(measure);
    std::string names;
    for (const KeyPlace place : keyboard.tabRing())
        names += std::string(keyPlaceName(place)) + " ";
    // Ten places in the design's order, none of them a picture while Measure is off.
    EXPECT(names == "Text2 Text6 Text5 Text4 Text3 Text1 Command4 Command3 Command1 Command2 ");
    for (const KeyPlace place : keyboard.tabRing())
        EXPECT(keyPlaceNamed(keyPlaceName(place)) == place);
    // A name outside the ring, and the empty name, both read as Nowhere.
    EXPECT(keyPlaceNamed("Picture5") == KeyPlace::Nowhere && keyPlaceNamed("") == KeyPlace::Nowhere);
    measure.turnOn();
    // The keyboard reads Measure's state when asked, so turning Measure on adds the sum's panel at
    // the ring's end with no call to the keyboard.
    EXPECT(keyboard.tabRing().size() == 11 && keyboard.tabRing().back() == KeyPlace::Picture6);
    measure.turnOff();
    EXPECT(keyboard.tabRing().size() == 10);
}
} // namespace

int main()
{
    const plaintest::Test tests[] = {
        {"RUN reads the fields and shows the period", runReadsTheFieldsAndShowsThePeriod},
        {"a RUN during a run nests", aRunDuringARunNests},
        {"a clock's turns take one step and let a run nest", turnsTakeOneStepAndLetARunNest},
        {"a paced turn waits", aPacedTurnWaits},
        {"RESET clears the panels and the run goes on", resetClearsThePanelsAndTheRunGoesOn},
        {"pause holds and step forward draws twenty steps", pauseHoldsAndStepForwardDrawsTwentySteps},
        {"the envelope is drawn when chosen", theEnvelopeIsDrawnWhenChosen},
        {"QUIT ends every run and its sound", quitEndsEveryRunAndItsSound},
        {"a new size draws everything again", aNewSizeDrawsEverythingAgain},
        {"a new size of one panel leaves the others", aNewSizeOfOnePanelLeavesTheOthers},
        {"past what is kept, a new size scales", pastWhatIsKeptANewSizeScales},
        {"the menu's rules", theMenusRules},
        {"the menu's paces", theMenusPaces},
        {"the menu's keys", theMenusKeys},
        {"the readouts", theReadouts},
        {"texts are filled in", textsAreFilledIn},
        {"the keyboard's moves", theKeyboardsMoves},
        {"the Tab ring", theTabRing},
    };
    return plaintest::runAll(tests);
}
