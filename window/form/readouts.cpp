/*
 * Turns the pointer's place over any of six plot panels into a readout text, shown as a tooltip
 * and kept as that panel's accessible description. The constructor makes this object the event
 * filter of each panel. eventFilter maps the event's object back to its entry through find, and
 * show asks textAt for the text. textAt reads the waves and markers from the shared RunState and
 * converts the pixel to the panel's x coordinate.
 */
#include "window/form/readouts.h"

#include "display/plotpanel.h"
#include "lesson/readouts.h"
#include "lesson/scene.h"
#include "window/shared/lessontext.h"
#include "window/run/runstate.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

Readouts::Readouts(const std::array<PlotPanel*, 3>& phasors, const std::array<PlotPanel*, 3>& timePanels, const RunState& state,
                   QObject* parent)
    : QObject(parent),
      panels_ {{{phasors[0], 0}, {phasors[1], 1}, {phasors[2], 4}, {timePanels[0], 2}, {timePanels[1], 3}, {timePanels[2], 5}}},
      state_(state)
{
    for (const Watched& watched : panels_) {
        watched.panel->installEventFilter(this);
        // Moves are needed to follow the pointer while the tooltip shows.
        watched.panel->setMouseTracking(true);
    }
}

const Readouts::Watched* Readouts::find(const QObject* object) const
{
    const auto found = std::find_if(panels_.begin(), panels_.end(), [object](const Watched& w) { return w.panel == object; });
    return found == panels_.end() ? nullptr : &*found;
}

QString Readouts::textAt(const PlotPanel* panel, QPoint at) const
{
    const Watched* watched = find(panel);
    if (!watched)
        return {};
    // The pointer is on a pixel, read at its centre.
    const QPointF centre = QPointF(at) + QPointF(0.5, 0.5);
    // A pointer on pixel (10, 5) is read at (10.5, 5.5); only the x of the panel's coordinates is
    // passed on.
    return say(readoutAt(watched->number, state_.waves(), panel->scene().markersAt(), panel->fromWidget(centre).x()));
}

void Readouts::show(const Watched& watched, QPoint at, QPoint global) const
{
    const QString text = textAt(watched.panel, at);
    QToolTip::showText(global, text, watched.panel);
    watched.panel->setAccessibleDescription(text);
}

bool Readouts::eventFilter(QObject* watched, QEvent* event)
{
    const Watched* panel = find(watched);
    if (!panel)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        show(*panel, help->pos(), help->globalPos());
        // Returning true consumes the event, so no other tooltip handling replaces this text.
        return true;
    }
    case QEvent::MouseMove:
        // A move only updates a tooltip already open; returning false still lets the panel get the
        // move.
        if (QToolTip::isVisible()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            show(*panel, move->position().toPoint(), move->globalPosition().toPoint());
        }
        return false;
    case QEvent::Leave:
        // Cleared on leaving, so a screen reader is not left with a value from a spot the pointer
        // has left.
        panel->panel->setAccessibleDescription(QString());
        return false;
    default:
        return false;
    }
}
