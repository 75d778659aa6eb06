#pragma once

#include "lesson/measure.h"

#include <optional>
#include <span>
#include <string_view>

// The controls that can have the keyboard, by the design's names.
enum class KeyPlace {
    Nowhere, // none of the window's controls
    Text1,
    Text2,
    Text3,
    Text4,
    Text5,
    Text6,
    Command1,
    Command2,
    Command3,
    Command4,
    Picture6, // the sum's time panel, while Measure is on
};

// The control's name, "Text1" ... "Picture6", or "" for Nowhere.
std::string_view keyPlaceName(KeyPlace place);
// The control of that name; Nowhere for any other.
KeyPlace keyPlaceNamed(std::string_view name);

// Where the keyboard goes. Every move of it is decided here: after the
// window opens, a RUN, a RESET, a run's end, Measure turned on and off, and
// the order of the Tab ring. A face tells where the user took the keyboard
// (a click, Tab) and carries out the moves; it decides none of them.
class Keyboard {
public:
    // Where the keyboard goes now, or nothing when it stays where it is.
    using Move = std::optional<KeyPlace>;

    // Measure's panel joins the ring, and keeps the keyboard, while
    // measure is on.
    explicit Keyboard(const Measure& measure) : measure_(measure) {}

    KeyPlace holder() const { return holder_; }

    // The user took the keyboard to place, or the face carried out a move.
    void tookTo(KeyPlace place) { holder_ = place; }

    // The window has opened: RUN, to start at once.
    Move loaded();
    // A run started: STOP, to end it with the same key; but Measure's panel
    // keeps the keyboard, so its keys and Esc go on working through the run.
    Move ran();
    // RESET: RUN, for the next run.
    Move reset();
    // A run ended: the first field, to type the next waves in; while
    // Measure is on the keyboard stays, with Measure's keys.
    Move runEnded();
    // Measure has been turned on: its panel, where its keys work,
    // remembering who had the keyboard before.
    Move measureOn();
    // Measure has been turned off: back to the control that had the keyboard
    // before Measure took it, or RUN when none had; where the panel no
    // longer had it, the keyboard stays.
    Move measureOff();

    // The design's Tab order, a closed ring; while Measure is on, the sum's
    // panel comes after STOP, where RUN leaves the keyboard, and closes it.
    std::span<const KeyPlace> tabRing() const;

private:
    Move moveTo(KeyPlace place);

    const Measure& measure_;
    KeyPlace holder_ = KeyPlace::Nowhere;
    KeyPlace beforeMeasure_ = KeyPlace::Nowhere;
};
