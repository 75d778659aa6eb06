// Prints the window's layout table (lesson/layout.h) as the page's JSON.
// Compiled from the header rather than read as text, so what the page gets
// is what the window's compiler sees, whatever expressions the table uses.
#include "lesson/layout.h"
#include "sim/mapping.h"

#include <cstdio>

int main()
{
    std::printf("{\"controls\": {");
    const char* separator = "";
    for (const DesignedControl& control : DesignLayout) {
        const TwipsBox& box = control.twips;
        std::printf("%s\"%.*s\": {\"left\": %d, \"top\": %d, \"width\": %d, \"height\": %d}", separator,
                    int(control.name.size()), control.name.data(), box.left, box.top, box.width, box.height);
        separator = ", ";
    }
    // The markers' size is the core's, which draws them for the page.
    std::printf("}, \"secondLabel\": {\"width\": %d, \"height\": %d}, \"twipsPerPixel\": %g}\n", SecondLabelTwips.width,
                SecondLabelTwips.height, TwipsPerPixel);
}
