#pragma once

#include "lesson/keyboard.h"
#include "lesson/measure.h"
#include "lesson/outcome.h"
#include "sim/runs.h"
#include "sim/waves.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class LessonPicture;

// What the four buttons, pace, pause and step, the sound and the envelope
// decide, over the core's runs, read from the fields' texts and drawn on a
// picture. It never waits: the time is handed in.
class Lesson {
public:
    using Texts = std::array<std::string, 6>;
    using Time = Runs::Time;

    explicit Lesson(LessonPicture& picture);

    // Clears the panels into graph paper for the waves as they are.
    void prepareGraphs();

    // RUN: reads the fields and starts a run inside any going on, with the
    // envelope if chosen. Gives the index of a field whose number is too
    // large (nothing starts, a run in progress included), or nothing.
    std::optional<int> run(const Texts& texts, Time now);
    // STOP: the innermost run ends before its next step.
    void stop();
    // RESET: reads the fields, clears the panels into graph paper and draws
    // the envelope if chosen; runs go on with the new amplitudes and phases.
    std::optional<int> reset(const Texts& texts);
    // QUIT: every run ends at once, and whatever is heard fades, into cues.
    void quit(std::vector<SoundCue>& cues);
    bool ended() const { return runs_.ending(); }

    void pauseOrContinue() { runs_.pauseOrContinue(); }
    void stepForward() { runs_.stepForward(); }
    void setPace(double pace) { runs_.setPace(pace); }
    double pace() const { return runs_.pace(); }
    void chooseSound(bool on) { runs_.chooseSound(on); }
    void setEnvelope(bool on) { envelope_ = on; }
    bool envelope() const { return envelope_; }

    // Measure's cursors, over the waves of the last RUN or RESET.
    Measure& measure() { return measure_; }
    const Measure& measure() const { return measure_; }
    MeasureDoes measureKey(MeasureKey key) { return measure_.key(key, waves(), running()); }
    std::vector<LessonText> measureLine() const { return measure_.line(waves()); }
    // Where the keyboard goes.
    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }

    // Draws the steps due at now: at most mostSteps, and where budget is
    // not zero for no longer than that, the clock read between slices of
    // steps. What it did and what the face is to do go into done.
    void advance(Time now, int mostSteps, Time budget, Outcome& done);

    bool running() const { return runs_.running(); }
    bool paused() const { return runs_.paused(); }
    int depth() const { return runs_.depth(); }
    const std::string& period() const { return period_; }
    const WaveParameters& waves() const { return runs_.waves(); }
    // The runs' state and their frames' budget, for a face's clock.
    Runs& runs() { return runs_; }
    const Runs& runs() const { return runs_; }

    // The latest run's steps, as CSV; nothing before the first run.
    bool hasRecord() const { return runs_.latestRecord() != nullptr; }
    std::string csv() const;

private:
    LessonPicture& picture_;
    Runs runs_;
    bool envelope_ = false;
    Measure measure_;
    Keyboard keyboard_ {measure_};
    std::string period_;
};
