#pragma once

#include "sim/runs.h"
#include "sim/waves.h"
#include "lesson/scene.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The page's lesson: the core's runs, read from the fields' texts, drawn
// into the scene. The page hands in the texts and the time of each
// animation frame; the lesson draws what is due and says when it wants the
// next frame. It never waits.
class Lesson {
public:
    using Texts = std::array<std::string, 6>;
    // Milliseconds, as the browser's clocks give them.
    using Millis = double;

    Lesson();

    // RUN: reads the fields and starts a run inside any going on. Gives the
    // index of a field whose number is too large (nothing starts), or nothing.
    std::optional<int> run(const Texts& texts, Millis now);
    // STOP: the innermost run ends before its next step.
    void stop();
    // RESET: reads the fields, clears the panels into graph paper and draws
    // the envelope if chosen; runs go on with the new amplitudes and phases.
    std::optional<int> reset(const Texts& texts);
    // QUIT: every run ends, none is heard, nothing more happens.
    void quit();
    bool ended() const { return runs_.ending(); }

    void pauseOrContinue() { runs_.pauseOrContinue(); }
    void stepForward() { runs_.stepForward(); }
    void setPace(double pace) { runs_.setPace(pace); }
    double pace() const { return runs_.pace(); }
    void chooseSound(bool on) { runs_.chooseSound(on); }
    void setEnvelope(bool on) { envelope_ = on; }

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
    // What the sound was told to do since the last call, in order.
    std::vector<SoundCue> takeSoundCues();

    bool running() const { return runs_.running(); }
    bool paused() const { return runs_.paused(); }
    int depth() const { return runs_.depth(); }
    const std::string& period() const { return period_; }
    const WaveParameters& waves() const { return runs_.waves(); }
    Scene& scene() { return scene_; }

    // The latest run's steps, as CSV; nothing before the first run.
    bool hasRecord() const { return runs_.latestRecord() != nullptr; }
    std::string csv() const;

private:
    Runs runs_;
    bool envelope_ = false;
    std::string period_;
    Scene scene_;
    std::vector<SoundCue> cues_;
};
