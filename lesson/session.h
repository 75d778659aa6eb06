#pragma once

#include "lesson/lesson.h"
#include "lesson/menu.h"
#include "lesson/outcome.h"
#include "lesson/scene.h"

#include <string>

// One lesson as a face shows it: the runs, the scene they draw on, Measure,
// the choices and where the keyboard is. A face holds one session and
// nothing else of the lesson's. It hands in commands and the time, and
// carries out the outcome each gives; one call, advance(), drives the runs
// on both faces.
class Session {
public:
    using Texts = Lesson::Texts;
    using Time = Runs::Time;

    // How far one advance() goes: at most this many steps, and, where
    // budget is not zero, no longer than that (the clock read between
    // slices of steps).
    struct Limit {
        int steps = 1;
        Time budget {};
    };
    // The desktop yields after every step, so that every command, a RUN
    // inside the run included, comes between two steps.
    static constexpr Limit OneStep {1, {}};

    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Draws the steps due at now within limit, and says what to do.
    const Outcome& advance(Time now, Limit limit);

    // The window has opened.
    const Outcome& loaded();
    const Outcome& run(const Texts& texts, Time now);
    const Outcome& stop();
    const Outcome& reset(const Texts& texts);
    // QUIT: every run ends at once, and whatever is heard fades.
    const Outcome& quit();
    const Outcome& pauseOrContinue();
    const Outcome& stepForward();
    const Outcome& choosePace(double pace);
    // Sound as the user chose it, which the menu shows; runs are heard only
    // while the face's output plays too.
    const Outcome& chooseSound(bool on);
    const Outcome& outputPlays(bool plays);
    const Outcome& chooseEnvelope(bool on);
    const Outcome& measureOn();
    const Outcome& measureOnAt(double a, double b);
    const Outcome& measureOff();
    const Outcome& measureKey(MeasureKey key);
    // A press, and a drag or release, in a time panel at time t.
    const Outcome& measurePress(double t);
    const Outcome& measureDrag(double t);

    // The user took the keyboard to place (a click, Tab), or a face carried
    // out a move.
    void tookKeyboardTo(KeyPlace place) { lesson_.keyboard().tookTo(place); }

    // The menu for the session as it is, with what only the face knows.
    struct FaceState {
        std::string noOutput;
        std::string language;
        bool fillScreen = false;
    };
    MenuState menuState(const FaceState& face) const;

    const Lesson& lesson() const { return lesson_; }
    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }
    // The runs, for a face's frames: its screen's refresh and the frames it
    // showed.
    Runs& runs() { return lesson_.runs(); }
    bool ended() const { return lesson_.ended(); }
    bool soundChosen() const { return soundChosen_; }

private:
    const Outcome& begin();
    const Outcome& interrupted();
    Outcome& moveKeyboard(Keyboard::Move move);

    Scene scene_;
    Lesson lesson_ {scene_};
    Outcome outcome_;
    bool soundChosen_ = false;
    bool outputPlays_ = true;
    // A pace the menu does not offer, such as one a start asked for, is
    // offered beside its own.
    double startPace_ = AsFastAsPossible;
};
