/*
 * Gives a tooltip readout of the waves under the pointer on six plot panels: three phasor panels
 * and three time panels, each tied to one trace. The constructor makes this object the event
 * filter of every panel. eventFilter finds the panel, and on a tooltip request, or on a move while
 * a tooltip shows, textAt computes the text from the run state's current waves. show() both
 * displays that text and sets it as the panel's accessible description, which is cleared when the
 * pointer leaves.
 */
#include "window/readouts.h"

#include "display/plotpanel.h"
#include "sim/mapping.h"
#include "window/runstate.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

// Index 0, 1 and 2 of each array are tied to Wave1, Wave2 and Sum in that order.
Readouts::Readouts(const std::array<PlotPanel*, 3>& phasors, const std::array<PlotPanel*, 3>& timePanels, const RunState& state,
                   QObject* parent)
    : QObject(parent),
      panels_ {{{phasors[0], Trace::Wave1, true}, {phasors[1], Trace::Wave2, true}, {phasors[2], Trace::Sum, true},
                {timePanels[0], Trace::Wave1, false}, {timePanels[1], Trace::Wave2, false}, {timePanels[2], Trace::Sum, false}}},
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
    // Points into panels_, so it stays valid as long as this object.
    return found == panels_.end() ? nullptr : &*found;
}

namespace {

QString number(double value, int decimals = 2)
{
    return QString::fromStdString(readoutNumber(value, decimals));
}

} // namespace

QString Readouts::textAt(const PlotPanel* panel, QPoint at) const
{
    const Watched* watched = find(panel);
    if (!watched)
        return {};
    const WaveParameters waves = state_.waves();
    // A phasor reading depends only on the waves, the trace and the markers, not on where the
    // pointer is.
    if (watched->phasor) {
        const PhasorReading reading = phasorReading(waves, watched->trace, state_.runs().markersAt());
        QString text = tr("length %1   angle %2°").arg(number(reading.length), number(reading.degrees, 1));
        if (watched->trace == Trace::Sum)
            text += "   " + tr("%1 of |a1| + |a2|").arg(number(reading.fractionOfLongest));
        return text;
    }
    // The pointer is on a pixel, read at its centre. The panel shows
    // t = X / XPerSecond; beyond its edges the nearest edge is read.
    const QPointF centre = QPointF(at) + QPointF(0.5, 0.5);
    // For example, a point left of the plot gives an X below x1 and is read at x1.
    const double X = std::clamp(panel->fromWidget(centre).x(), TimeCoordinates.x1, TimeCoordinates.x2);
    const TimeReading reading = timeReading(waves, watched->trace, readoutTime(X / XPerSecond));
    QString text = tr("t = %1 s   y = %2").arg(number(reading.t), number(reading.y));
    if (watched->trace == Trace::Sum)
        text += "   " + tr("envelope %1   beats %2 Hz").arg(number(reading.envelope), number(reading.beats));
    return text;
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
        // Taken here so the panel shows no tooltip of its own.
        return true;
    }
    case QEvent::MouseMove:
        // Only while a tooltip shows, so that moving alone pops nothing up.
        if (QToolTip::isVisible()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            show(*panel, move->position().toPoint(), move->globalPosition().toPoint());
        }
        // Passed on, so the panel still receives its moves.
        return false;
    case QEvent::Leave:
        panel->panel->setAccessibleDescription(QString());
        return false;
    default:
        return false;
    }
}
