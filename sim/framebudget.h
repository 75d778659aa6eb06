#pragma once

#include <chrono>

// How often a run shows what its steps drew. A screen shows no more than
// one frame a refresh, so that is as often as any run shows one. A paced run
// should also leave the machine nearly idle: where showing a frame is dear
// (a large window that a compositor copies whole for every frame) its frames
// come less often, down to ten a second, until the program uses under
// MostShare of a core; where frames are cheap again, they come back towards
// the refresh rate. Times are read by the caller, so a test can drive it
// with a fake clock.
class FrameBudget {
public:
    using Time = std::chrono::nanoseconds;

    static constexpr double MostShare = 0.03;
    // A dear frame interval is stretched to reach this share...
    static constexpr double AimedShare = 0.025;
    // ... and shrunk, a fifth at a time, while the share stays below this.
    static constexpr double SpareShare = 0.015;
    static constexpr Time LongestFrame = std::chrono::milliseconds(100);
    // The share is judged over at least this long...
    static constexpr Time ShortestMeasure = std::chrono::milliseconds(250);
    // ... and a longer gap between frames was a pause (a menu, a nested run)
    // that says nothing of a frame's cost.
    static constexpr Time LongestMeasure = std::chrono::seconds(2);

    // The screen refreshes this often; looked up at the start of each run.
    void setRefresh(Time refresh) { refresh_ = refresh; }

    // The shortest time between two frames a run shows.
    Time interval(bool paced) const;

    // A paced run showed a frame at wall-clock time wall, when the program
    // had used cpu of processor time in all.
    void frameShown(Time wall, Time cpu);

private:
    struct Reading {
        Time wall {};
        Time cpu {};
    };

    Time refresh_ {};
    Time pacedFrame_ {};
    Reading since_ {};
};
