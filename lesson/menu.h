#pragma once

#include "lesson/text.h"
#include "sim/pace.h"

#include <array>
#include <string>
#include <vector>

// What the menu shows depends on.
struct MenuState {
    bool running = false;
    bool paused = false;
    double pace = AsFastAsPossible;
    // The pace the program started with: offered too when no item is for it.
    double startPace = AsFastAsPossible;
    bool soundChosen = false;
    // Why the face has no sound output, in the language spoken; empty when
    // it has one.
    std::string noOutput;
    bool envelope = false;
    // The cursors A and B across the time panels.
    bool measure = false;
    // A run was made, so there are steps to save.
    bool hasRecord = false;
    // The language chosen, "" for the system's.
    std::string language;
    // The desktop's zoom fills the screen.
    bool fillScreen = false;

    bool operator==(const MenuState&) const = default;
};

// One item of the menu, as both faces show it.
struct MenuItem {
    enum class Kind { Command, Check, Radio, Separator, Submenu };
    // What choosing it does; the face carries it out.
    enum class Does {
        Nothing,
        Run,
        Stop,
        Reset,
        PauseOrContinue,
        StepForward,
        ChoosePace,
        ToggleSound,
        ToggleEnvelope,
        ShowExample,
        ChooseLanguage,
        ToggleFillScreen,
        SavePicture,
        SaveData,
        Quit,
        ToggleMeasure,
    };

    Kind kind = Kind::Separator;
    Does does = Does::Nothing;
    LessonText text;
    LessonText tooltip;
    // What the page says instead, where a browser is not the desktop (its
    // languages are the browser's); without a context, the page says text.
    LessonText pageText;
    bool enabled = true;
    bool checked = false;
    // Its key as Qt's portable text reads it ("F5", "Ctrl+Shift+S"), on the
    // desktop and in a browser, which keeps F5, Ctrl+R and Ctrl+Q for itself.
    const char* desktopKey = "";
    const char* pageKey = "";
    // The desktop's alone: the page has no zoom of its own.
    bool desktopOnly = false;
    // Of ChoosePace, ShowExample and ChooseLanguage.
    double pace = 0;
    int example = -1;
    std::string language;
    // Of a submenu.
    std::vector<MenuItem> items;
};

// The keys that open the menu from the keyboard, the usual two, as Qt's
// portable text reads them: on the desktop and in a browser alike.
inline constexpr std::array<const char*, 2> MenuKeys {"Shift+F10", "Menu"};

// The menu in order, for the state given.
std::vector<MenuItem> lessonMenu(const MenuState& state);

// The paces offered: the four of the menu, and the start's if it is none of them.
std::vector<double> offeredPaces(double startPace);

// The name of a pace in the menu.
LessonText paceName(double pace);
