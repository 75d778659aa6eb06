/*
 * Reads, formats and steps the window zoom, and works out the zoom that fits a window. A choice is
 * either "fit" or a fixed factor between DesignZoom and LargestZoom. shownZoom turns a choice into
 * the factor used, given the fit for the current window.
 */
#include "sim/zoomfactor.h"

#include "sim/mapping.h"
#include "sim/numbers.h"

#include <algorithm>
#include <cmath>

std::optional<ZoomChoice> parseZoom(std::string_view text)
{
    if (text == "fit")
        return ZoomChoice {true, DesignZoom};
    // Plain decimals only: no sign, exponent, hexadecimal, inf or nan.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    const std::optional<double> value = readDecimal(text);
    // The negated range test also refuses NaN.
    if (!value || !(*value >= DesignZoom && *value <= LargestZoom))
        return std::nullopt;
    return ZoomChoice {false, *value};
}

std::string zoomText(const ZoomChoice& zoom)
{
    return zoom.fit ? "fit" : shortestFixedText(zoom.factor);
}

double fitZoom(double width, double height)
{
    const double across = width / (DesignWindowWidthTwips / TwipsPerPixel);
    const double down = height / (DesignWindowHeightTwips / TwipsPerPixel);
    const double fit = std::min(across, down);
    // A window smaller than the design size, or a NaN ratio, falls back to DesignZoom.
    if (!(fit >= DesignZoom))
        return DesignZoom;
    return std::min(fit, LargestZoom);
}

double shownZoom(const ZoomChoice& choice, double fit)
{
    // A fixed factor is capped by the fit but never pushed below DesignZoom. With factor 2 and a
    // fit of 1.5 that is at least DesignZoom, 1.5 is shown.
    return choice.fit ? fit : std::min(choice.factor, std::max(fit, DesignZoom));
}

double zoomStepUp(double shown)
{
    // The 1e-9 margin stops a zoom that equals a step, up to rounding, from giving that same step
    // back.
    for (const double step : ZoomSteps)
        if (step > shown + 1e-9)
            return step;
    return ZoomSteps.back();
}

double zoomStepDown(double shown)
{
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < shown - 1e-9)
            return *step;
    // Below every step, it gives DesignZoom.
    return DesignZoom;
}
