#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// How many times larger than the design the window is drawn; 1 is the
// design's own size.
inline constexpr double DesignZoom = 1;
inline constexpr double LargestZoom = 4;
// The zooms the keys step through, up and down.
inline constexpr std::array<double, 6> ZoomSteps {1, 1.25, 1.5, 2, 2.5, 3};
// The design's window, whose size a zoom multiplies.
inline constexpr double DesignWindowWidthTwips = 11880;
inline constexpr double DesignWindowHeightTwips = 8490;

// A zoom asked for: a factor, or the largest that fits the screen.
struct ZoomChoice {
    bool fit = false;
    // Used when not fit.
    double factor = DesignZoom;

    bool operator==(const ZoomChoice&) const = default;
};

// Reads a zoom as given on the command line or in the settings: "fit", or a
// plain decimal number from 1 to 4. Anything else gives nothing.
std::optional<ZoomChoice> parseZoom(std::string_view text);
// The text parseZoom reads back.
std::string zoomText(const ZoomChoice& zoom);

// The largest zoom at which a window of the design's size fits into an
// area of width x height, both in pixels of the design's size; never less
// than the design's size and never more than the largest zoom.
double fitZoom(double width, double height);
// The zoom the screen shows: the chosen one, or the fit where that is
// larger.
double shownZoom(const ZoomChoice& choice, double fit);
// The next step above the zoom shown, or the last step; and the next below,
// or the design's size.
double zoomStepUp(double shown);
double zoomStepDown(double shown);
