#pragma once

// The page's one lesson, with its scene, as the bindings hand it to the
// page: texts and numbers in, plain values and views of its rasters out.
#include "lesson/graphtone.h"
#include "lesson/keyboard.h"
#include "lesson/lesson.h"
#include "lesson/measure.h"
#include "lesson/readouts.h"
#include "lesson/scene.h"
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

// The page's lesson and the scene it draws on, one call for each thing the
// page asks.
class Page {
public:
    Page() { lesson_.prepareGraphs(); }
    int run(const std::vector<std::string>& texts, double now) { return refusedOf(lesson_.run(textsOf(texts), now)); }
    void stop() { lesson_.stop(); }
    int reset(const std::vector<std::string>& texts) { return refusedOf(lesson_.reset(textsOf(texts))); }
    void quit() { lesson_.quit(); }
    bool ended() const { return lesson_.ended(); }
    void pauseOrContinue() { lesson_.pauseOrContinue(); }
    void stepForward() { lesson_.stepForward(); }
    void setPace(double pace) { lesson_.setPace(pace); }
    void chooseSound(bool on) { lesson_.chooseSound(on); }
    double pace() const { return lesson_.pace(); }
    void setEnvelope(bool on) { lesson_.setEnvelope(on); }
    Lesson::Frame advance(double now, double budget) { return lesson_.advance(now, budget); }
    bool running() const { return lesson_.running(); }
    bool paused() const { return lesson_.paused(); }
    std::string period() const { return lesson_.period(); }
    bool hasRecord() const { return lesson_.hasRecord(); }
    std::string csv() const { return lesson_.csv(); }
    std::vector<Cue> takeSoundCues()
    {
        std::vector<Cue> cues;
        for (const SoundCue& cue : lesson_.takeSoundCues())
            cues.push_back({static_cast<int>(cue.kind), cue.pace, cue.omega1, cue.omega2, cue.t, Runs::toMilliseconds(cue.at)});
        return cues;
    }
    WaveParameters waves() const { return lesson_.waves(); }

    void resizePanel(int panel, int columns, int rows, int pen, double designWidth, double designHeight)
    {
        scene_.resize(panel, columns, rows, pen, designWidth, designHeight);
    }
    int columns(int panel) { return scene_.raster(clamped(panel)).columns(); }
    int rows(int panel) { return scene_.raster(clamped(panel)).rows(); }
    // The panel's pixels as RGBA bytes, a view into the core's memory that
    // lasts until the core next grows its memory.
    emscripten::val pixels(int panel)
    {
        auto& pixels = scene_.raster(clamped(panel)).pixels();
        return emscripten::val(emscripten::typed_memory_view(pixels.size() * 4, reinterpret_cast<unsigned char*>(pixels.data())));
    }
    Raster::Area takeChanged(int panel) { return scene_.raster(clamped(panel)).takeChanged(); }
    Scene::Marker marker(int panel) const { return scene_.marker(clamped(panel)); }
    DevicePoint secondLabel(int panel) const { return scene_.secondLabel(clamped(panel)); }

    // What a panel says under a device position of its raster: a time panel
    // is read at the pixel's time, a phasor panel at its marker.
    std::vector<Said> readingAt(int panel, double deviceX, double deviceY)
    {
        panel = clamped(panel);
        const PlanePoint at = scene_.userPoint(panel, deviceX, deviceY);
        std::vector<Said> parts;
        for (const LessonText& part : readoutAt(panel, lesson_.waves(), scene_.markersAt(), at.x))
            parts.push_back(saidOf(part));
        return parts;
    }

    Said periodDescribed() const { return saidOf(periodDescription(lesson_.period())); }

    // Measure: the lesson's cursors over the waves of the last RUN or RESET.
    bool measureOn() const { return lesson_.measure().on(); }
    void turnMeasureOn() { lesson_.measure().turnOn(); }
    void turnMeasureOnAt(double a, double b) { lesson_.measure().turnOnAt(a, b); }
    void turnMeasureOff() { lesson_.measure().turnOff(); }
    // Where the keyboard goes now that this happened, told which control has
    // it by its name ("" for none): a control's name, or "" where it stays.
    std::string keyboardAfter(Keyboard::Move (Keyboard::*happened)(), const std::string& holder)
    {
        Keyboard& keyboard = lesson_.keyboard();
        keyboard.tookTo(keyPlaceNamed(holder));
        const Keyboard::Move move = (keyboard.*happened)();
        return move ? std::string(keyPlaceName(*move)) : std::string();
    }
    // The Tab ring's controls by name, in order.
    std::vector<std::string> tabRing()
    {
        std::vector<std::string> ring;
        for (const KeyPlace place : lesson_.keyboard().tabRing())
            ring.emplace_back(keyPlaceName(place));
        return ring;
    }
    // A key as MeasureKey's number; gives MeasureDoes's.
    int measureKey(int key)
    {
        if (key < 0 || key > static_cast<int>(MeasureKey::Escape))
            return static_cast<int>(MeasureDoes::Nothing);
        return static_cast<int>(lesson_.measureKey(static_cast<MeasureKey>(key)));
    }
    // A press, and a drag or release, at a device position of a time panel.
    void measurePress(int panel, double deviceX, double deviceY) { lesson_.measure().press(timeAt(panel, deviceX, deviceY)); }
    void measureDrag(int panel, double deviceX, double deviceY) { lesson_.measure().drag(timeAt(panel, deviceX, deviceY)); }
    Cursors cursors(int panel) const
    {
        const Raster& raster = scene_.raster(clamped(panel));
        const Measure& measure = lesson_.measure();
        const auto column = [&](double t) { return raster.lineColumn(Measure::xAt(t)).value_or(-1); };
        return {column(measure.a()), column(measure.b()), measure.active() == Measure::Cursor::B};
    }
    std::vector<Said> measureLine() const
    {
        std::vector<Said> parts;
        for (const LessonText& part : lesson_.measureLine())
            parts.push_back(saidOf(part));
        return parts;
    }
    // What H plays, and the tick of a move, at the output's rate.
    emscripten::val measureHearing(int rate) const
    {
        return playableRate(rate) ? samplesOf(lesson_.measure().hearing(lesson_.waves(), rate)) : emscripten::val::global("Float32Array").new_(0);
    }
    emscripten::val measureTick(int rate) const
    {
        return playableRate(rate) ? samplesOf(lesson_.measure().tick(lesson_.waves(), rate)) : emscripten::val::global("Float32Array").new_(0);
    }

private:
    double timeAt(int panel, double deviceX, double deviceY) const
    {
        return Measure::timeAtX(scene_.userPoint(clamped(panel), deviceX, deviceY).x);
    }

    static int clamped(int panel) { return std::clamp(panel, 0, Scene::Panels - 1); }
    Scene scene_;
    Lesson lesson_ {scene_};
};
