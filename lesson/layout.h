#pragma once

#include "sim/zoomfactor.h"

#include <string_view>

// The window's layout as designed, in twips (15 to a pixel at 96 dpi): each
// control's upper-left corner in its parent's interior and its outer size.
// The window places its widgets from this table, and the page's build
// exports it, so the two cannot be laid out differently.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct DesignedControl {
    std::string_view name;
    TwipsBox twips;
};

inline constexpr DesignedControl DesignLayout[] = {
    // Form1's client area, the size a zoom multiplies.
    {"Form1", {0, 0, int(DesignWindowWidthTwips), int(DesignWindowHeightTwips)}},
    // Moved at load, centred on the screen.
    {"Frame2", {45, 0, 11745, 8490}},

    // In Frame2.
    {"Command1", {240, 120, 1080, 375}},
    {"Command2", {1320, 120, 975, 375}},
    {"Command4", {240, 480, 1080, 375}},
    {"Command3", {1320, 480, 975, 375}},
    {"Frame1", {2640, 120, 7560, 795}},
    {"Picture1", {120, 960, 2400, 2400}},
    {"Picture3", {2640, 960, 9000, 2400}},
    {"Picture2", {120, 3480, 2400, 2400}},
    {"Picture4", {2640, 3480, 9000, 2400}},
    {"Picture5", {120, 6000, 2400, 2400}},
    {"Picture6", {2640, 6000, 9000, 2400}},

    // In Frame1.
    {"Label5", {120, 420, 735, 195}},
    {"Text1", {1080, 360, 615, 360}},
    {"Text2", {1920, 360, 615, 360}},
    {"Text3", {2640, 360, 615, 360}},
    {"Label6", {4200, 405, 735, 195}},
    {"Text4", {5160, 360, 615, 360}},
    {"Text5", {5880, 360, 615, 360}},
    {"Text6", {6600, 360, 615, 360}},

    // In Picture6, from its interior's upper-left corner; never moved.
    {"Label7", {0, 2050, 400, 220}},
    {"Label8", {480, 2050, 500, 220}},
};

// The "1 s" labels (Label2, Label3, Label4), which the graph paper puts
// under the one-second line, in user units.
inline constexpr TwipsSize SecondLabelTwips {450, 255};
// The markers (Shape1 ... Shape6), moved by every step.
inline constexpr TwipsSize MarkerTwips {100, 100};

// The control named name; a name the table does not have does not compile.
consteval DesignedControl designed(std::string_view name)
{
    for (const DesignedControl& control : DesignLayout) {
        if (control.name == name)
            return control;
    }
    throw "no control of this name in DesignLayout";
}
