/*
 * Names each KeyPlace and finds one by its name, and decides where the keyboard goes from holder_
 * and beforeMeasure_. Each event either returns nullopt, leaving holder_ as it was, or calls
 * moveTo, which records the new holder and returns it as the Move. Measure turned on saves the
 * holder and takes Picture6; turned off, it gives the keyboard back to that holder, or to Command1
 * when none was saved. tabRing cuts the fixed ring short of Picture6 unless measure_ is on.
 */
#include "lesson/keyboard.h"

#include <array>
#include <utility>

namespace {

// Picture6 stays last, so dropping the final element removes only Measure's panel; after Command2
// the ring closes back to Text2.
constexpr std::array<KeyPlace, 11> Ring {KeyPlace::Text2,    KeyPlace::Text6,    KeyPlace::Text5,    KeyPlace::Text4,
                                         KeyPlace::Text3,    KeyPlace::Text1,    KeyPlace::Command4, KeyPlace::Command3,
                                         KeyPlace::Command1, KeyPlace::Command2, KeyPlace::Picture6};

} // namespace

std::string_view keyPlaceName(KeyPlace place)
{
    switch (place) {
    case KeyPlace::Nowhere:
        return "";
    case KeyPlace::Text1:
        return "Text1";
    case KeyPlace::Text2:
        return "Text2";
    case KeyPlace::Text3:
        return "Text3";
    case KeyPlace::Text4:
        return "Text4";
    case KeyPlace::Text5:
        return "Text5";
    case KeyPlace::Text6:
        return "Text6";
    case KeyPlace::Command1:
        return "Command1";
    case KeyPlace::Command2:
        return "Command2";
    case KeyPlace::Command3:
        return "Command3";
    case KeyPlace::Command4:
        return "Command4";
    case KeyPlace::Picture6:
        return "Picture6";
    }
    // Reached only by a value outside the named enumerators, such as one cast from an int.
    return "";
}

KeyPlace keyPlaceNamed(std::string_view name)
{
    // The walk by integer covers Nowhere through Picture6 because Picture6 is the last enumerator;
    // the empty-name test keeps an empty name from matching Nowhere's name.
    for (int place = 0; place <= static_cast<int>(KeyPlace::Picture6); ++place)
        if (!name.empty() && keyPlaceName(static_cast<KeyPlace>(place)) == name)
            return static_cast<KeyPlace>(place);
    return KeyPlace::Nowhere;
}

Keyboard::Move Keyboard::moveTo(KeyPlace place)
{
    holder_ = place;
    return place;
}

Keyboard::Move Keyboard::loaded()
{
    return moveTo(KeyPlace::Command1);
}

Keyboard::Move Keyboard::ran()
{
    // While Measure's panel holds the keyboard, a starting run leaves it there.
    if (holder_ == KeyPlace::Picture6)
        return std::nullopt;
    return moveTo(KeyPlace::Command2);
}

Keyboard::Move Keyboard::reset()
{
    return moveTo(KeyPlace::Command1);
}

Keyboard::Move Keyboard::runEnded()
{
    if (measure_.on())
        return std::nullopt;
    return moveTo(KeyPlace::Text1);
}

Keyboard::Move Keyboard::measureOn()
{
    // Turned on again, say at new cursors: the panel has the keyboard
    // already, and who had it before is still the one to give it back to.
    if (holder_ == KeyPlace::Picture6)
        return std::nullopt;
    // Saved only on the first turn-on, so a repeated one cannot overwrite it with Picture6.
    beforeMeasure_ = holder_;
    return moveTo(KeyPlace::Picture6);
}

Keyboard::Move Keyboard::measureOff()
{
    // Cleared even when the panel has lost the keyboard, so a stale holder never returns at a
    // later turn-off.
    const KeyPlace before = std::exchange(beforeMeasure_, KeyPlace::Nowhere);
    if (holder_ != KeyPlace::Picture6)
        return std::nullopt;
    // The window's controls are never disabled, so the one that had the
    // keyboard can always take it back.
    return moveTo(before == KeyPlace::Nowhere ? KeyPlace::Command1 : before);
}

std::span<const KeyPlace> Keyboard::tabRing() const
{
    // With Measure off this is the first 10 places, ending at Command2; with it on, all 11.
    return std::span<const KeyPlace>(Ring).first(measure_.on() ? Ring.size() : Ring.size() - 1);
}
