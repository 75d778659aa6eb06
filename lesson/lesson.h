#pragma once

#include "lesson/keyboard.h"
#include "lesson/measure.h"
#include "sim/runs.h"
#include "sim/waves.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class LessonPicture;

// What the four buttons, pace, pause and step, the sound and the envelope
// decide, over the core's runs, read from the fields' texts and drawn on a
// picture. Either face hands in the texts and the time: the page once an
// animation frame (advance), the window's clock at each of its turns
// (turn). It never waits.
class Lesson {
public:
    using Texts = std::array<std::string, 6>;
    using Time = Runs::Time;
    // Milliseconds, as the browser's clocks give them.
    using Millis = double;

    explicit Lesson(LessonPicture& picture);

    // Clears the panels into graph paper for the waves as they are.
    void prepareGraphs();

    // RUN: reads the fields and starts a run inside any going on, with the
    // envelope if chosen. Gives the index of a field whose number is too
    // large (nothing starts, a run in progress included), or nothing.
    std::optional<int> run(const Texts& texts, Time now);
    std::optional<int> run(const Texts& texts, Millis now) { return run(texts, Runs::fromMilliseconds(now)); }
    // STOP: the innermost run ends before its next step.
    void stop();
    // RESET: reads the fields, clears the panels into graph paper and draws
    // the envelope if chosen; runs go on with the new amplitudes and phases.
    std::optional<int> reset(const Texts& texts);
    // QUIT: every run ends at once, and whatever is heard fades.
    void quit();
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

    // What a frame did and wants.
    struct Frame {
        bool drew = false;
        // Runs that ended in this frame (the page moves the focus to Text1).
        int runsEnded = 0;
        // When the next frame is wanted: 0 for the next one the browser
        // shows, a time for a paced run's next step, or -1 for none.
        Millis wakeAt = -1;
    };
    // Draws every step due at now; a run as fast as possible draws for at
    // most budget milliseconds, then lets the page show a frame.
    Frame advance(Millis now, Millis budget);

    // What one turn of a clock did: at most one step drawn, so that every
    // command, a RUN inside the run included, comes between two steps.
    struct Turn {
        enum class Kind {
            // A step was drawn; turn again at once.
            Stepped,
            // What the steps drew is to be shown now (then runs().frameShown());
            // turn again.
            ShowFrame,
            // The next step is not due: turn again at `until`, or at a command.
            Wait,
            // Paused: show what was drawn, and turn again at a command.
            Held,
            // The innermost run ended; the one it was started inside, if any,
            // goes on.
            Ended,
        } kind = Kind::Stepped;
        Time until {};
    };
    Turn turn(Time now);

    // What the sound was told to do since the last call, in order.
    std::vector<SoundCue> takeSoundCues();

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
    void heard(const SoundCue& cue);

    LessonPicture& picture_;
    Runs runs_;
    bool envelope_ = false;
    Measure measure_;
    Keyboard keyboard_ {measure_};
    std::string period_;
    std::vector<SoundCue> cues_;
};
