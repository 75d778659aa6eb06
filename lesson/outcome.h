#pragma once

#include "lesson/keyboard.h"
#include "lesson/measure.h"
#include "sim/runs.h"

#include <optional>
#include <vector>

// What a command or a stretch of time did, and all a face is to do about
// it: show the panels, play, say, move the keyboard and come back at the
// time given. The face carries it out and decides none of it. The session
// keeps one and reuses its storage.
struct Outcome {
    using Wake = Advance::Wake;

    // The panels were drawn on; each raster keeps the area that changed.
    bool drew = false;
    // Show what was drawn now.
    bool frameDue = false;
    // When to come back: at once, at wakeAt, at a command.
    Wake wake = Wake::Idle;
    Runs::Time wakeAt {};
    // What the sound is to do, in order.
    std::vector<SoundCue> cues;
    int runsEnded = 0;
    // Whether a run goes on, or the innermost is paused, may have changed.
    bool runsChanged = false;
    // Where the keyboard goes, or nothing when it stays.
    Keyboard::Move keyboard;
    // A field refused for a number too large: it is selected and the
    // reason shown beside it. Nothing else changed.
    std::optional<int> refused;
    // What Measure's key asked for: the line said again, the graph played...
    MeasureDoes measure = MeasureDoes::Nothing;

    void clear()
    {
        drew = false;
        frameDue = false;
        wake = Wake::Idle;
        wakeAt = {};
        cues.clear();
        runsEnded = 0;
        runsChanged = false;
        keyboard.reset();
        refused.reset();
        measure = MeasureDoes::Nothing;
    }
};
