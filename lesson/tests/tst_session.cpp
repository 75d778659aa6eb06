// A session as both faces drive it, on a fake clock: sequences of commands
// and frames, each with the outcome a face must carry out: where the
// keyboard goes, when to come back, what the sound does, what ended.
// Plain C++, so it runs wherever the lesson is built.
#include "lesson/session.h"

#include "sim/pace.h"
#include "sim/tests/plaintest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using plaintest::current;
using namespace std::chrono_literals;
using Wake = Outcome::Wake;
using Cue = SoundCue::Kind;

// The six field texts each RUN step hands the session. TooLarge differs only in the fifth, "1e39",
// which the refused RUN below expects as refused index 4, counting from zero.
const Session::Texts Defaults {"5", "2.6", "0", "5", "1.8", "0"};
const Session::Texts TooLarge {"5", "2.6", "0", "5", "1e39", "0"};
// Every frame step passes this to advance; oneStepATurn passes Session::OneStep instead, to see a
// turn at a time.
constexpr Session::Limit AFrame {std::numeric_limits<int>::max(), {}};

// One command or frame, and what its outcome must say. The keyboard's
// holder is where the face left it: it carries out every move.
struct Step {
    // Printed with the outcome when a step's expectations fail.
    const char* what;
    // Runs the command or frame on the session at the step's time and returns the outcome by
    // reference, so play reads it before the next act.
    std::function<const Outcome&(Session&, Runs::Time)> act;
    Runs::Time at {};
    // Where the outcome must send the keyboard; nullopt means the outcome names no place and the
    // holder stays, printed as "stays".
    std::optional<KeyPlace> keyboard;
    Wake wake = Wake::Idle;
    // The kinds of the outcome's sound cues, in order; other cue fields are not compared.
    std::vector<Cue> cues;
    int runsEnded = 0;
    // Left nullopt except for a RUN that must be refused; the 4 below is the index of the field
    // TooLarge spoils.
    std::optional<int> refused;
};

// A command ignores the clock it is handed, and its step expects no run ended and nothing refused;
// at only labels the printout.
Step command(const char* what, std::function<const Outcome&(Session&)> act, Runs::Time at, std::optional<KeyPlace> keyboard, Wake wake,
             std::vector<Cue> cues = {})
{
    return {what, [act](Session& s, Runs::Time) -> const Outcome& { return act(s); }, at, keyboard, wake, std::move(cues), 0, std::nullopt};
}

// A frame advances the session to the step's time under AFrame, and may expect cues and runs
// ended.
Step frame(Runs::Time at, std::optional<KeyPlace> keyboard, Wake wake, std::vector<Cue> cues = {}, int runsEnded = 0)
{
    return {"a frame", [](Session& s, Runs::Time now) -> const Outcome& { return s.advance(now, AFrame); }, at, keyboard, wake, std::move(cues),
            runsEnded, std::nullopt};
}

// RUN with the default fields at the step's time; no cues are expected from it.
Step run(Runs::Time at, std::optional<KeyPlace> keyboard, Wake wake)
{
    return {"RUN", [](Session& s, Runs::Time now) -> const Outcome& { return s.run(Defaults, now); }, at, keyboard, wake, {}, 0, std::nullopt};
}

// Reduces cues to their kinds so a step's expectation need not spell out their other fields.
std::vector<Cue> kinds(const std::vector<SoundCue>& cues)
{
    std::vector<Cue> out;
    for (const SoundCue& cue : cues)
        out.push_back(cue.kind);
    return out;
}

// Each sequence gets a fresh session whose panels all have the same size before the optional setup
// runs, so choices made in before hold from the first step.
void play(const char* name, const std::vector<Step>& steps, const std::function<void(Session&)>& before = {})
{
    current = name;
    Session session;
    for (int panel = 0; panel < Scene::Panels; ++panel)
        session.scene().resize(panel, 100, 40, 1, 100, 40);
    if (before)
        before(session);
    // The face holds no keyboard until an outcome moves it.
    KeyPlace holder = KeyPlace::Nowhere;
    for (const Step& step : steps) {
        // Tells the session where the face left the keyboard before each step, as a face would
        // after carrying out the last move.
        session.tookKeyboardTo(holder);
        const Outcome& done = step.act(session, step.at);
        // Keyboard, wake, cue kinds, runs ended and refusal must all match.
        const bool right = done.keyboard == step.keyboard && done.wake == step.wake && kinds(done.cues) == step.cues
                           && done.runsEnded == step.runsEnded && done.refused == step.refused;
        if (!right)
            std::printf("  %s at %lld ms: keyboard %s, wake %d, %zu cues, %d ended\n", step.what,
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(step.at).count()),
                        done.keyboard ? std::string(keyPlaceName(*done.keyboard)).c_str() : "stays", int(done.wake), done.cues.size(),
                        done.runsEnded);
        EXPECT(right);
        // Only a named place moves the holder; nullopt leaves it where it was.
        if (done.keyboard)
            holder = *done.keyboard;
    }
    current = "";
}

void sequences()
{
    // Loading puts the keyboard on the first command and RUN moves it to the second; the first
    // frame at 0 ms already ends the run and sends the keyboard to the first field.
    play("a run as fast as possible: STOP has the keyboard, then the first field",
         {
             command("load", [](Session& s) -> const Outcome& { return s.loaded(); }, 0ms, KeyPlace::Command1, Wake::Idle),
             run(0ms, KeyPlace::Command2, Wake::Now),
             frame(0ms, KeyPlace::Text1, Wake::Idle, {}, 1),
         });
    // At real time the first frame waits for a later time; sound starts only at the frame at 100
    // ms, and after STOP the next frame ends the run with a Stop cue.
    play("a real-time run with sound: played, waited for, faded at STOP",
         {
             command("load", [](Session& s) -> const Outcome& { return s.loaded(); }, 0ms, KeyPlace::Command1, Wake::Idle),
             run(0ms, KeyPlace::Command2, Wake::Now),
             frame(0ms, std::nullopt, Wake::At),
             frame(100ms, std::nullopt, Wake::At, {Cue::Play}),
             frame(200ms, std::nullopt, Wake::At),
             command("STOP", [](Session& s) -> const Outcome& { return s.stop(); }, 200ms, std::nullopt, Wake::Now),
             frame(210ms, KeyPlace::Text1, Wake::Idle, {Cue::Stop}, 1),
         },
         [](Session& s) {
             // Chosen before any step, so the first RUN already runs at real time with sound.
             s.choosePace(RealTime);
             s.chooseSound(true);
         });
    // Sound stays silent while the output does not play; the first frame after it plays gives
    // Play, and the first after it is lost gives Stop.
    play("sound chosen where the output does not play: the run is silent until it plays",
         {
             run(0ms, KeyPlace::Command2, Wake::Now),
             frame(100ms, std::nullopt, Wake::At),
             command("the output plays", [](Session& s) -> const Outcome& { return s.outputPlays(true); }, 100ms, std::nullopt,
                     Wake::Now),
             frame(200ms, std::nullopt, Wake::At, {Cue::Play}),
             command("the output is lost", [](Session& s) -> const Outcome& { return s.outputPlays(false); }, 200ms, std::nullopt,
                     Wake::Now),
             frame(300ms, std::nullopt, Wake::At, {Cue::Stop}),
         },
         [](Session& s) {
             s.choosePace(RealTime);
             s.outputPlays(false);
             s.chooseSound(true);
         });
    // A paused session's frame is Held; a RUN with TooLarge wakes but leaves the keyboard and
    // pause as they were, and Continue makes the next frame wait again.
    play("pause holds and Continue wakes; a refused RUN changes nothing",
         {
             run(0ms, KeyPlace::Command2, Wake::Now),
             frame(200ms, std::nullopt, Wake::At),
             command("Pause", [](Session& s) -> const Outcome& { return s.pauseOrContinue(); }, 200ms, std::nullopt, Wake::Now),
             frame(210ms, std::nullopt, Wake::Held),
             {"RUN refused", [](Session& s, Runs::Time now) -> const Outcome& { return s.run(TooLarge, now); }, 220ms, std::nullopt,
              Wake::Now, {}, 0, 4},
             command("Continue", [](Session& s) -> const Outcome& { return s.pauseOrContinue(); }, 230ms, std::nullopt, Wake::Now),
             frame(240ms, std::nullopt, Wake::At),
         },
         [](Session& s) { s.choosePace(RealTime); });
    // Once Measure holds the keyboard at Picture6, neither RUN nor the run's end moves it; Esc
    // returns it to the first command, where RESET keeps it.
    play("Measure keeps the keyboard through a run, and gives it back",
         {
             command("load", [](Session& s) -> const Outcome& { return s.loaded(); }, 0ms, KeyPlace::Command1, Wake::Idle),
             command("Measure on", [](Session& s) -> const Outcome& { return s.measureOn(); }, 0ms, KeyPlace::Picture6, Wake::Idle),
             run(0ms, std::nullopt, Wake::Now),
             frame(0ms, std::nullopt, Wake::Idle, {}, 1),
             command("Esc", [](Session& s) -> const Outcome& { return s.measureKey(MeasureKey::Escape); }, 0ms, KeyPlace::Command1,
                     Wake::Idle),
             command("RESET", [](Session& s) -> const Outcome& { return s.reset(Defaults); }, 0ms, KeyPlace::Command1, Wake::Idle),
         });
    // A second RUN while the first plays takes the second command again; QUIT fades with Stop and
    // goes idle, and a RUN after it neither moves the keyboard nor wakes.
    play("QUIT ends every run at once and fades what is heard",
         {
             run(0ms, KeyPlace::Command2, Wake::Now),
             frame(100ms, std::nullopt, Wake::At, {Cue::Play}),
             run(100ms, KeyPlace::Command2, Wake::Now),
             frame(200ms, std::nullopt, Wake::At, {Cue::Play}),
             command("QUIT", [](Session& s) -> const Outcome& { return s.quit(); }, 200ms, std::nullopt, Wake::Idle, {Cue::Stop}),
             run(300ms, std::nullopt, Wake::Idle),
         },
         [](Session& s) {
             s.choosePace(RealTime);
             s.chooseSound(true);
         });
}

// The window's clock takes one step a turn; a run's end is a turn of its
// own, after which the outer goes on.
void oneStepATurn()
{
    Session session;
    for (int panel = 0; panel < Scene::Panels; ++panel)
        session.scene().resize(panel, 100, 40, 1, 100, 40);
    // Started at time zero; with OneStep each advance is one turn of the window's clock.
    session.run(Defaults, {});
    EXPECT(session.advance({}, Session::OneStep).drew);
    // The second RUN starts while the first is still going, and STOP ends only it.
    session.run(Defaults, {});
    session.stop();
    // The turn that ends the inner run draws nothing, asks to be woken at once and sends the
    // keyboard to the first field.
    const Outcome& ended = session.advance({}, Session::OneStep);
    EXPECT(ended.runsEnded == 1 && !ended.drew && ended.wake == Wake::Now && ended.keyboard == KeyPlace::Text1);
    // The next turn draws again, with the outer run left at depth 1.
    EXPECT(session.advance({}, Session::OneStep).drew && session.lesson().depth() == 1);
}

// The menu is the session's own state, not a copy kept beside it.
void theMenusStateIsTheSessions()
{
    Session session;
    session.choosePace(RealTime);
    session.chooseEnvelope(true);
    session.measureOn();
    // The menu reads its pace, envelope and Measure from the session; the language it reports
    // comes from the argument.
    const MenuState state = session.menuState({"", "de", false});
    EXPECT(state.pace == RealTime && state.envelope && state.measure && !state.running && state.language == "de");
    session.run(Defaults, {});
    session.pauseOrContinue();
    // Running and paused follow RUN and Pause without the menu being told.
    EXPECT(session.menuState({}).running && session.menuState({}).paused);
}

// The menu shows sound as chosen, whether or not the face's output plays;
// a pace the menu lacks, as a start may ask for, is offered beside its own.
void theMenuShowsWhatWasChosen()
{
    Session session;
    session.outputPlays(false);
    session.chooseSound(true);
    // Sound shows as chosen even with the output reporting no device.
    EXPECT(session.menuState({"no device", "", false}).soundChosen);
    // With no pace chosen, a start's pace is as fast as possible.
    EXPECT(session.menuState({}).startPace == AsFastAsPossible);
    // A pace the menu lacks, then one of its own: 0.37 must still be offered.
    session.choosePace(0.37);
    session.choosePace(RealTime);
    const std::vector<double> offered = offeredPaces(session.menuState({}).startPace);
    EXPECT(std::find(offered.begin(), offered.end(), 0.37) != offered.end());
}

} // namespace

int main()
{
    const plaintest::Test tests[] = {
        {"sequences of commands and frames", sequences},
        {"one step a turn", oneStepATurn},
        {"the menu's state is the session's", theMenusStateIsTheSessions},
        {"the menu shows what was chosen", theMenuShowsWhatWasChosen},
    };
    // The exit status is whatever runAll returns for the table.
    return plaintest::runAll(tests);
}
