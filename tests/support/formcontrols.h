#pragma once

// What the widget tests of the window's commands share: finding its
// controls and menu items, acting during a run, and reading a time panel.
#include "display/colours.h"
#include "support/panelpixels.h"
#include "support/runwaiting.h"
#include "window/form/form1.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <cstdlib>
#include <functional>

// Runs action after about n turns of the event loop, where a running
// animation takes one step a turn.
inline void afterSteps(int n, std::function<void()> action)
{
    if (n <= 1) {
        QTimer::singleShot(0, std::move(action));
        return;
    }
    QTimer::singleShot(0, [n, action = std::move(action)]() mutable { afterSteps(n - 1, std::move(action)); });
}

template<typename T> T* control(const Form1& form, const char* name)
{
    T* found = form.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline QAction* menuItem(const Form1& form, const QString& text)
{
    for (QAction* action : form.contextMenu()->actions())
        if (action->text() == text)
            return action;
    qFatal("no menu item %s", qPrintable(text));
}

// Whether some of the trace lies in column X of a time panel, off the axis
// and its ticks.
inline bool traceAt(const PlotPanel& panel, double X)
{
    const QImage raster = rasterOf(panel);
    const QPoint axis = rasterPixel(panel, X, 0);
    for (int y = 0; y < raster.height(); ++y)
        if (std::abs(y - axis.y()) > 3 && raster.pixelColor(axis.x(), y) == Colours::Black)
            return true;
    return false;
}

inline bool containsColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}
