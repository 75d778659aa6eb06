#pragma once

#include <QObject>
#include <QString>

#include <array>

class PlotPanel;
class QPoint;
class RunState;

// Values read off the panels under the pointer, as a tooltip and, while the
// pointer is over a panel, as its accessible description; what a panel
// says is the lesson's (readoutAt).
class Readouts : public QObject {
    Q_OBJECT

public:
    // Panels in the order wave 1, wave 2, sum; state gives the waves of the
    // last RUN or RESET and where the markers are.
    Readouts(const std::array<PlotPanel*, 3>& phasors, const std::array<PlotPanel*, 3>& timePanels, const RunState& state,
             QObject* parent);

    // The text over panel at a point of it (widget coordinates); empty for
    // a panel that is not one of these.
    QString textAt(const PlotPanel* panel, QPoint at) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        PlotPanel* panel;
        // As Picture1 ... Picture6 are numbered.
        int number;
    };
    const Watched* find(const QObject* object) const;
    void show(const Watched& watched, QPoint at, QPoint global) const;

    std::array<Watched, 6> panels_;
    const RunState& state_;
};
