/*
 * Builds the lesson's menu as a tree of MenuItem values from one MenuState, so both faces show the
 * same items and carry out the Does that each item holds. Small helpers make commands, check
 * items, radio items, separators and submenus. The pause, step and sound items take their text,
 * tooltip and enabled state from the run's state. The pace, example and language choices are
 * generated from their lists, and offeredPaces and paceName are also declared for use outside the
 * menu.
 */
#include "lesson/menu.h"

#include "lesson/languages.h"
#include "sim/examples.h"
#include "sim/numbers.h"

#include <algorithm>

// Marks a text for the translations' tools, which collect it under its
// context; both faces look it up there.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

constexpr const char* Menu = "Menu";

LessonText said(const char* source, std::vector<std::string> arguments = {})
{
    // Every menu text is looked up under the Menu context.
    return {Menu, source, std::move(arguments)};
}

MenuItem separator()
{
    // A default MenuItem is a separator, since Kind defaults to Separator.
    return {};
}

// Only commands get keys here; a check item gets its keys from the caller, where it has any.
MenuItem command(MenuItem::Does does, LessonText text, const char* desktopKey, const char* pageKey)
{
    MenuItem item;
    item.kind = MenuItem::Kind::Command;
    item.does = does;
    item.text = std::move(text);
    item.desktopKey = desktopKey;
    item.pageKey = pageKey;
    return item;
}

MenuItem check(MenuItem::Does does, LessonText text, bool checked)
{
    MenuItem item;
    item.kind = MenuItem::Kind::Check;
    item.does = does;
    item.text = std::move(text);
    item.checked = checked;
    return item;
}

MenuItem submenu(LessonText text, std::vector<MenuItem> items)
{
    MenuItem item;
    item.kind = MenuItem::Kind::Submenu;
    item.text = std::move(text);
    item.items = std::move(items);
    return item;
}

MenuItem pauseItem(const MenuState& state)
{
    // The same item holds a run and lets it go on.
    MenuItem pause = command(MenuItem::Does::PauseOrContinue,
                             state.paused ? said(QT_TRANSLATE_NOOP("Menu", "Continue")) : said(QT_TRANSLATE_NOOP("Menu", "Pause")),
                             "Alt+K", "Alt+K");
    pause.tooltip = state.paused ? said(QT_TRANSLATE_NOOP("Menu", "Go on from here at the chosen pace"))
                                 : said(QT_TRANSLATE_NOOP("Menu", "Hold the run between two steps"));
    // Disabled whenever no run is going, whatever paused says.
    pause.enabled = state.running;
    return pause;
}

MenuItem stepItem(const MenuState& state)
{
    MenuItem step = command(MenuItem::Does::StepForward, said(QT_TRANSLATE_NOOP("Menu", "Step forward")), "Alt+L", "Alt+L");
    step.tooltip = said(QT_TRANSLATE_NOOP("Menu", "0.02 s of the paused run, step by step"));
    // Enabled only while the run is paused; an unpaused run, or no run, disables it.
    step.enabled = state.paused;
    return step;
}

// Sound is heard in paced runs only, and only with an output; the item
// says why it cannot be chosen.
MenuItem soundItem(const MenuState& state)
{
    const bool paced = state.pace != AsFastAsPossible;
    // The check mark keeps soundChosen even when the item is disabled, so the choice is still
    // shown while it cannot be used.
    MenuItem sound = check(MenuItem::Does::ToggleSound, said(QT_TRANSLATE_NOOP("Menu", "Sound")), state.soundChosen);
    sound.desktopKey = "Ctrl+M";
    sound.pageKey = "Ctrl+M";
    // A run that is not paced is reported before a missing output: when both hold, the item speaks
    // of pace.
    if (!paced) {
        sound.text = said(QT_TRANSLATE_NOOP("Menu", "Sound (paced runs only)"));
        sound.tooltip = said(QT_TRANSLATE_NOOP("Menu", "Sound is heard in paced runs only: choose Real time or Slow motion."));
        sound.enabled = false;
    } else if (!state.noOutput.empty()) {
        sound.text = said(QT_TRANSLATE_NOOP("Menu", "Sound (no output)"));
        sound.tooltip = said(QT_TRANSLATE_NOOP("Menu", "No sound: %1."), {state.noOutput});
        sound.enabled = false;
    } else {
        sound.tooltip = said(QT_TRANSLATE_NOOP("Menu", "Hear the sum of the waves"));
    }
    return sound;
}

std::vector<MenuItem> exampleItems()
{
    std::vector<MenuItem> items;
    int index = 0;
    for (const Example& example : examples()) {
        // Example names and their hints are looked up under the Examples context, not under Menu.
        MenuItem item = command(MenuItem::Does::ShowExample, {"Examples", example.name, {}}, "", "");
        item.tooltip = {"Examples", example.lookFor, {}};
        // The index is the example's position in examples(), which is how the chosen example is
        // identified.
        item.example = index++;
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<MenuItem> languageItems(const MenuState& state)
{
    const auto language = [&](LessonText text, std::string code) {
        MenuItem item;
        item.kind = MenuItem::Kind::Radio;
        item.does = MenuItem::Does::ChooseLanguage;
        item.text = std::move(text);
        // The system item has the code "", so it is checked when state.language is empty; any item
        // is checked only on an exact match of its code.
        item.checked = state.language == code;
        item.language = std::move(code);
        return item;
    };
    MenuItem system = language(said(QT_TRANSLATE_NOOP("Menu", "As the desktop")), "");
    // The page names the same choice after the browser, through pageText.
    system.pageText = said(QT_TRANSLATE_NOOP("Menu", "As the browser"));
    std::vector<MenuItem> items {system, separator()};
    for (const OfferedLanguage& offered : offeredLanguages())
        items.push_back(language({nullptr, offered.ownName, {}}, offered.code));
    return items;
}

} // namespace

std::vector<double> offeredPaces(double startPace)
{
    // Paces are compared exactly: a start pace equal to one of the four adds nothing, and any
    // other start pace is appended as a fifth choice.
    std::vector<double> paces {AsFastAsPossible, RealTime, SlowMotionX4, SlowMotionX10};
    if (std::find(paces.begin(), paces.end(), startPace) == paces.end())
        paces.push_back(startPace);
    return paces;
}

LessonText paceName(double pace)
{
    if (pace == AsFastAsPossible)
        return said(QT_TRANSLATE_NOOP("Menu", "As fast as possible"));
    if (pace == RealTime)
        return said(QT_TRANSLATE_NOOP("Menu", "Real time"));
    if (pace == SlowMotionX4)
        return said(QT_TRANSLATE_NOOP("Menu", "Slow motion ×4"));
    if (pace == SlowMotionX10)
        return said(QT_TRANSLATE_NOOP("Menu", "Slow motion ×10"));
    // Any other pace is named from its number through paceText.
    return said(QT_TRANSLATE_NOOP("Menu", "%1 × real time"), {paceText(pace)});
}

std::vector<MenuItem> lessonMenu(const MenuState& state)
{
    using Does = MenuItem::Does;
    std::vector<MenuItem> menu {
        command(Does::Run, said(QT_TRANSLATE_NOOP("Menu", "Run")), "F5", "Alt+R"),
        command(Does::Stop, said(QT_TRANSLATE_NOOP("Menu", "Stop")), "Esc", "Esc"),
        command(Does::Reset, said(QT_TRANSLATE_NOOP("Menu", "Reset")), "Ctrl+R", "Alt+N"),
        pauseItem(state),
        stepItem(state),
        separator(),
    };
    // One radio item is made per offered pace, checked only when state.pace equals it exactly, so
    // a pace outside the list checks none.
    for (const double pace : offeredPaces(state.startPace)) {
        MenuItem choice;
        choice.kind = MenuItem::Kind::Radio;
        choice.does = Does::ChoosePace;
        choice.text = paceName(pace);
        choice.checked = state.pace == pace;
        choice.pace = pace;
        menu.push_back(std::move(choice));
    }
    menu.push_back(separator());
    menu.push_back(soundItem(state));
    MenuItem envelope = check(Does::ToggleEnvelope, said(QT_TRANSLATE_NOOP("Menu", "Envelope")), state.envelope);
    envelope.tooltip = said(QT_TRANSLATE_NOOP(
        "Menu", "The length of the sum's phasor, ±, behind the sum against time, from the next RUN or RESET"));
    menu.push_back(std::move(envelope));
    MenuItem measure = check(Does::ToggleMeasure, said(QT_TRANSLATE_NOOP("Menu", "Measure")), state.measure);
    measure.desktopKey = "Alt+M";
    measure.pageKey = "Alt+M";
    measure.tooltip = said(QT_TRANSLATE_NOOP("Menu", "Two cursors, A and B, across the graphs against time: read the beat period "
                                                     "off the graph, with the mouse or the keys of the sum's panel"));
    menu.push_back(std::move(measure));
    menu.push_back(submenu(said(QT_TRANSLATE_NOOP("Menu", "Examples")), exampleItems()));
    menu.push_back(submenu(said(QT_TRANSLATE_NOOP("Menu", "Language")), languageItems(state)));
    MenuItem fill = check(Does::ToggleFillScreen, said(QT_TRANSLATE_NOOP("Menu", "Fill the screen")), state.fillScreen);
    fill.tooltip = said(QT_TRANSLATE_NOOP("Menu", "The whole window as large as the screen allows, for a projector; Ctrl++ and "
                                                  "Ctrl+- make it larger or smaller, Ctrl+0 gives the design's size"));
    // Marked for the desktop alone, as the page has no zoom of its own.
    fill.desktopOnly = true;
    menu.push_back(std::move(fill));
    menu.push_back(separator());
    menu.push_back(command(Does::SavePicture, said(QT_TRANSLATE_NOOP("Menu", "Save picture…")), "Ctrl+S", "Ctrl+S"));
    MenuItem saveData = command(Does::SaveData, said(QT_TRANSLATE_NOOP("Menu", "Save data…")), "Ctrl+Shift+S", "Ctrl+Shift+S");
    // Nothing to save before the first run.
    saveData.enabled = state.hasRecord;
    menu.push_back(std::move(saveData));
    menu.push_back(separator());
    menu.push_back(command(Does::Quit, said(QT_TRANSLATE_NOOP("Menu", "Quit")), "Ctrl+Q", "Alt+Q"));
    return menu;
}
