#pragma once

#include "lesson/measure.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class Commands;
class Hearing;
class KeyboardMoves;
class PlotPanel;
class QKeyEvent;
class QWidget;
class RunState;

// Measure in the window: the lesson's cursors A and B drawn over the three
// time panels, placed with the mouse in any of them or with the keys of the
// sum's, which then has the keyboard; its line said in place of that
// panel's readout, as a tooltip and as its accessible description; and the
// graph and the moves heard. What a key does and what is said are the
// lesson's (Measure); this only carries them out.
class Measuring : public QObject {
    Q_OBJECT

public:
    // The time panels in the order wave 1, wave 2, sum; while measuring, the
    // sum's is in the Tab ring, with the keyboard when Measure begins.
    Measuring(RunState& state, Hearing& hearing, Commands& commands, const std::array<PlotPanel*, 3>& timePanels,
              KeyboardMoves& keys, QObject* parent);

    bool on() const;
    // Both cursors at 0 s, A active, the sum's panel with the keyboard.
    void turnOn();
    // The same with the cursors at a and b (--measure-at).
    void turnOnAt(double a, double b);
    // The window as it was before: no cursors, the sum's panel out of the
    // Tab ring, the keyboard back where it was.
    void turnOff();

    // The line said now, in the language spoken; empty while off.
    QString line() const;

signals:
    // Esc during a run in the sum's panel: the run stops, as Esc does.
    void stopAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void end();
    void act(MeasureDoes does);
    std::optional<MeasureKey> keyOf(const QKeyEvent& key) const;
    PlotPanel* timePanel(const QObject* object) const;
    // The time under a point of a time panel (widget coordinates).
    double timeAt(const PlotPanel& panel, QPointF at) const;
    bool mouse(PlotPanel& panel, QEvent* event);
    void showCursors();
    // The line as the sum's panel's description; said shows it as the
    // panel's tooltip too, at the active cursor.
    void describe(const QString& text);
    void say(const QString& text);
    void play(const GraphTone& tone, bool sayWhyNot);

    RunState& state_;
    Hearing& hearing_;
    Commands& commands_;
    std::array<PlotPanel*, 3> panels_;
    KeyboardMoves& keys_;
    // The time panel a press began a drag in.
    PlotPanel* dragging_ = nullptr;
};
