#pragma once

// The page's one lesson, with its scene, as the bindings hand it to the
// page: texts and numbers in, plain values and views of its rasters out.
#include "lesson/graphtone.h"
#include "lesson/keyboard.h"
#include "lesson/lesson.h"
#include "lesson/measure.h"
#include "lesson/readouts.h"
#include "lesson/scene.h"
#include "lesson/session.h"
#include "lesson/text.h"
#include "sim/runs.h"
#include "sim/sound.h"

#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// A text of the lesson as the page looks it up: its context ("" for one
// not translated), its English source and what fills %1, %2, ...
struct Said {
    std::string context;
    std::string source;
    std::vector<std::string> arguments;
};

// What the sound is to do: kind 1 plays a run from t, 2 follows it at t
// with a new pace or clock, 3 fades it out. The run's clock is at t at the
// page's time atMs, the milliseconds of performance.now().
struct Cue {
    int kind = 0;
    double pace = 0;
    double omega1 = 0;
    double omega2 = 0;
    double t = 0;
    double atMs = 0;
};

// Where Measure's cursors stand in a time panel: the columns of the
// raster's pixels at their times (-1 off the raster), and which is active.
struct Cursors {
    int a = -1;
    int b = -1;
    bool activeB = false;
};

// The six fields' texts as the lesson reads them.
Lesson::Texts textsOf(const std::vector<std::string>& texts);

// A field refused for a number too large, or -1.
int refusedOf(const std::optional<int>& refused);

// A text of the lesson, to be looked up and filled in by the page.
Said saidOf(const LessonText& text);

// A tone of Measure as a Float32Array of its whole length, which the page
// hands to its output at once.
emscripten::val samplesOf(GraphTone tone);

// Output rates a browser may have; anything else makes no tone.
bool playableRate(int rate);

// What a command did that the page carries out: the field refused (-1 for
// none), where the keyboard goes (a control's name, "" where it stays), and
// what Measure's key asked for (MeasureDoes's number).
struct Done {
    int refused = -1;
    std::string keyboard;
    int measure = 0;
};

// The page's session of the lesson: one call for each command, told which
// control has the keyboard (KeyPlace's number, a plain number so that no
// text crosses); one call for each animation frame.
class Page {
public:
    Page() = default;

    std::string loaded(int holder) { return doneOf(told(holder).loaded()).keyboard; }
    Done run(const std::vector<std::string>& texts, double now, int holder)
    {
        return doneOf(told(holder).run(textsOf(texts), Runs::fromMilliseconds(now)));
    }
    Done stop(int holder) { return doneOf(told(holder).stop()); }
    Done reset(const std::vector<std::string>& texts, int holder) { return doneOf(told(holder).reset(textsOf(texts))); }
    Done quit(int holder) { return doneOf(told(holder).quit()); }
    bool ended() const { return session_.ended(); }
    Done pauseOrContinue(int holder) { return doneOf(told(holder).pauseOrContinue()); }
    Done stepForward(int holder) { return doneOf(told(holder).stepForward()); }
    Done setPace(double pace, int holder) { return doneOf(told(holder).choosePace(pace)); }
    void chooseSound(bool on) { session_.chooseSound(on); }
    void outputPlays(bool plays) { session_.outputPlays(plays); }
    // The lesson's menu, told why the page has no sound output ("" when it
    // has one) and the language chosen.
    MenuState menuState(const std::string& noOutput, const std::string& language) const
    {
        return session_.menuState({noOutput, language, false});
    }
    double pace() const { return lesson().pace(); }
    void setEnvelope(bool on) { session_.chooseEnvelope(on); }

    // One animation frame, in one call: the steps due at now drawn for at
    // most budget milliseconds, and all the page is to do, as a plain object:
    // wakeAt (0 at once, a time of performance.now(), -1 never), running,
    // paused, keyboard, cues, and for each panel what changed (left, top,
    // width, height), its marker's disc and a view of its pixels.
    emscripten::val frame(double now, double budget, int holder);

    bool running() const { return lesson().running(); }
    bool paused() const { return lesson().paused(); }
    std::string period() const { return lesson().period(); }
    bool hasRecord() const { return lesson().hasRecord(); }
    std::string csv() const { return lesson().csv(); }
    WaveParameters waves() const { return lesson().waves(); }

    void resizePanel(int panel, int columns, int rows, int pen, double designWidth, double designHeight)
    {
        scene().resize(clamped(panel), columns, rows, pen, designWidth, designHeight);
    }
    // Everything the panels show, as frame() gives it, after a command or
    // a new size.
    emscripten::val panels();
    DevicePoint secondLabel(int panel) const { return session_.scene().secondLabel(clamped(panel)); }

    // What a panel says under a device position of its raster: a time panel
    // is read at the pixel's time, a phasor panel at its marker.
    std::vector<Said> readingAt(int panel, double deviceX, double deviceY)
    {
        panel = clamped(panel);
        const PlanePoint at = scene().userPoint(panel, deviceX, deviceY);
        std::vector<Said> parts;
        for (const LessonText& part : readoutAt(panel, lesson().waves(), scene().markersAt(), at.x))
            parts.push_back(saidOf(part));
        return parts;
    }

    Said periodDescribed() const { return saidOf(periodDescription(lesson().period())); }

    // Measure: the lesson's cursors over the waves of the last RUN or RESET.
    // Turned on and off, each gives where the keyboard goes.
    bool measureOn() const { return lesson().measure().on(); }
    std::string turnMeasureOn(int holder) { return doneOf(told(holder).measureOn()).keyboard; }
    std::string turnMeasureOnAt(double a, double b, int holder) { return doneOf(told(holder).measureOnAt(a, b)).keyboard; }
    std::string turnMeasureOff(int holder) { return doneOf(told(holder).measureOff()).keyboard; }
    // The Tab ring's controls by name, in order.
    std::vector<std::string> tabRing() const
    {
        std::vector<std::string> ring;
        for (const KeyPlace place : lesson().keyboard().tabRing())
            ring.emplace_back(keyPlaceName(place));
        return ring;
    }
    // A key as MeasureKey's number.
    Done measureKey(int key, int holder)
    {
        if (key < 0 || key > static_cast<int>(MeasureKey::Escape))
            return {};
        return doneOf(told(holder).measureKey(static_cast<MeasureKey>(key)));
    }
    // A press, and a drag or release, at a device position of a time panel.
    Done measurePress(int panel, double deviceX, double deviceY) { return doneOf(session_.measurePress(timeAt(panel, deviceX, deviceY))); }
    Done measureDrag(int panel, double deviceX, double deviceY) { return doneOf(session_.measureDrag(timeAt(panel, deviceX, deviceY))); }
    Cursors cursors(int panel) const
    {
        const Raster& raster = session_.scene().raster(clamped(panel));
        const Measure& measure = lesson().measure();
        const auto column = [&](double t) { return raster.lineColumn(Measure::xAt(t)).value_or(-1); };
        return {column(measure.a()), column(measure.b()), measure.active() == Measure::Cursor::B};
    }
    std::vector<Said> measureLine() const
    {
        std::vector<Said> parts;
        for (const LessonText& part : lesson().measureLine())
            parts.push_back(saidOf(part));
        return parts;
    }
    // What H plays, and the tick of a move, at the output's rate.
    emscripten::val measureHearing(int rate) const
    {
        return playableRate(rate) ? samplesOf(lesson().measure().hearing(lesson().waves(), rate)) : emscripten::val::global("Float32Array").new_(0);
    }
    emscripten::val measureTick(int rate) const
    {
        return playableRate(rate) ? samplesOf(lesson().measure().tick(lesson().waves(), rate)) : emscripten::val::global("Float32Array").new_(0);
    }

private:
    const Lesson& lesson() const { return session_.lesson(); }
    Scene& scene() { return session_.scene(); }
    // The control that has the keyboard, as KeyPlace's number.
    Session& told(int holder)
    {
        const bool known = holder >= 0 && holder <= static_cast<int>(KeyPlace::Picture6);
        session_.tookKeyboardTo(known ? static_cast<KeyPlace>(holder) : KeyPlace::Nowhere);
        return session_;
    }
    static Done doneOf(const Outcome& outcome)
    {
        return {refusedOf(outcome.refused), outcome.keyboard ? std::string(keyPlaceName(*outcome.keyboard)) : std::string(),
                static_cast<int>(outcome.measure)};
    }
    double timeAt(int panel, double deviceX, double deviceY) const
    {
        return Measure::timeAtX(session_.scene().userPoint(clamped(panel), deviceX, deviceY).x);
    }

    static int clamped(int panel) { return std::clamp(panel, 0, Scene::Panels - 1); }
    Session session_;
};
