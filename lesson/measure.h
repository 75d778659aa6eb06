#pragma once

#include "lesson/graphtone.h"
#include "lesson/text.h"
#include "sim/drawing.h"
#include "sim/mapping.h"
#include "sim/waves.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Measure: two cursors, A and B, across the three time panels at the same
// t, to read the beat period off the graph and compare 1/Δt with |f1 - f2|,
// with the keyboard alone if need be. Both faces show it; the rules are here.

// The cursors' colour, which no trace and no paper uses.
inline constexpr Ink CursorInk {220, 0, 0};

// The keys of the sum's time panel while Measure is on.
enum class MeasureKey {
    Left,       // the active cursor 0.01 s earlier
    Right,      // 0.01 s later
    ShiftLeft,  // 0.1 s earlier
    ShiftRight, // 0.1 s later
    PageDown,   // the next silence of the sum
    PageUp,     // the previous one
    Home,       // 0 s
    End,        // 5 s
    Space,      // the other cursor becomes the active one
    H,          // hear the graph
    Escape,
};

// What the face does after a key.
enum class MeasureDoes {
    // Nothing changed: a cursor at the panel's edge, no further silence
    // within it, H during a run.
    Nothing,
    // The active cursor moved: the line is said again and the tick of the
    // cursor's tone played.
    Moved,
    // The other cursor is the active one now.
    Switched,
    // Play the graph (hearing()).
    Play,
    // Esc during a run: the run stops, as Esc does everywhere.
    StopRun,
    // Esc with no run: Measure is off now; the face unchecks it.
    Leave,
};

class Measure {
public:
    static constexpr double Earliest = 0;
    static constexpr double Latest = TimePanelSeconds;
    static constexpr double Step = 0.01;
    static constexpr double LongStep = 0.1;

    enum class Cursor { A, B };

    bool on() const { return on_; }
    // Both cursors at 0 s, A the active one.
    void turnOn();
    // At a and b (a command line's or a link's --measure-at), A active.
    void turnOnAt(double a, double b);
    void turnOff() { on_ = false; }

    double a() const { return a_; }
    double b() const { return b_; }
    Cursor active() const { return active_; }
    double activeTime() const { return active_ == Cursor::A ? a_ : b_; }

    // A key of the sum's time panel, with the waves of the last RUN or RESET
    // and whether a run is going.
    MeasureDoes key(MeasureKey key, const WaveParameters& p, bool running);

    // A press in a time panel puts A (and B, until the drag moves it) at its
    // time; a drag and the release put B at theirs. Times beyond the panel
    // are taken at its edge.
    void press(double t);
    void drag(double t);
    // The time at a time panel's abscissa X, within the panel.
    static double timeAtX(double X);
    // Where a cursor at t is drawn: the time panels' abscissa.
    static double xAt(double t) { return t * XPerSecond; }

    // Whether the cursors read as one: Δt shows 0.00.
    bool together() const;
    // What Measure says in the sum's time panel and to a screen reader, in
    // parts a face joins with three blanks:
    //     A = 1.25 s   B = 3.75 s   Δt = 2.50 s   1/Δt = 0.40 Hz   |f₁ − f₂| = 0.40 Hz
    // the last only when the frequencies differ.
    std::vector<LessonText> line(const WaveParameters& p) const;

    // What H plays: the curve between the cursors, or the whole panel when
    // they are together.
    struct Span {
        double from = 0;
        double to = 0;
    };
    Span heard() const;
    GraphTone hearing(const WaveParameters& p, int rate) const;
    // The tick of a move: the tone at the active cursor's y.
    GraphTone tick(const WaveParameters& p, int rate) const;
    // What a face says when H finds no output to play on; why is the
    // face's reason, in the language spoken.
    static LessonText cannotPlay(std::string why);

private:
    void moveTo(double t);

    bool on_ = false;
    double a_ = 0;
    double b_ = 0;
    Cursor active_ = Cursor::A;
};

// --measure-at A,B and ?measure=A,B: the two cursors' times in seconds, or
// why not, in one line naming the option as name.
struct MeasureAt {
    double a = 0;
    double b = 0;
};
struct MeasureAtRead {
    std::optional<MeasureAt> at;
    LessonText reason;
};
MeasureAtRead readMeasureAt(std::string_view name, std::string_view text);
