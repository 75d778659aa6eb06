#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// How fast a run goes: simulated seconds per wall-clock second, or 0 for as
// fast as the machine draws (the run then has no clock at all).
inline constexpr double AsFastAsPossible = 0;
inline constexpr double RealTime = 1;
// The slow motions the menu offers, four and ten times slower.
inline constexpr double SlowMotionX4 = 0.25;
inline constexpr double SlowMotionX10 = 0.1;
inline constexpr double SlowestPace = 0.01;
inline constexpr double FastestPace = 100;

// Reads a pace as given on the command line or in the settings: "max",
// "realtime", or a plain decimal number from 0.01 to 100. Anything else,
// including trailing junk, gives nothing.
std::optional<double> parsePace(std::string_view text);

// The text parsePace reads back: "max", or the number.
std::string paceText(double pace);

// Decides when each step of a paced run may be drawn. Times are read from a
// monotonic clock by the caller, so a test can drive it with a fake one.
//
// Step k is due k steps after an anchor, at the pace. The anchor is the run's
// start, and moves when the pace changes (to the last step drawn, so the run
// goes on without a jump) and after a stall (to the step drawn then). A run
// keeps its clock through late frames: whoever draws it draws every step due
// by the time it comes, however many, so a run shown 30 times a second keeps
// real time as one shown 144 times does.
class Pacer {
public:
    using Time = std::chrono::nanoseconds;
    // Lateness beyond this is a stall (a hidden tab, a debugger, a machine
    // that slept, a busy machine's timer far behind), forgotten rather than
    // made up, so a run never sprints. It is well above the slowest frame a
    // run shows (a tenth of a second) with that frame late by as much again,
    // and short enough that a catch-up is never seen as a sprint.
    static constexpr Time StallThreshold = std::chrono::milliseconds(250);

    // The run begins at now at pace; step 0 is the start.
    void begin(double pace, Time now);
    // The pace from the step after lastDrawn on, asked at now.
    void setPace(double pace, int lastDrawn, Time now);
    // The run was held after lastDrawn and goes on at now: its clock starts
    // anew from there, so the time it was held is not made up.
    void resume(int lastDrawn, Time now);

    double pace() const { return pace_; }
    bool paced() const { return pace_ > 0; }

    // The earliest time step may be drawn; any time when not paced.
    Time due(int step) const;
    // The run sleeps until wake, then draws the steps due by then.
    void sleepsUntil(Time wake) { wake_ = wake; }
    // Step is being drawn at now, at or after its due time.
    void drawn(int step, Time now);
    // Whether the step drawn last came after a stall, so that the run's
    // clock started anew from it.
    bool restarted() const { return restarted_; }

private:
    double pace_ = AsFastAsPossible;
    int anchorStep_ = 0;
    Time anchorTime_ {};
    int lastStep_ = 0;
    Time lastTime_ {};
    Time wake_ {};
    bool restarted_ = false;
};
