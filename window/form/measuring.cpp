/*
 * Carries out the lesson's Measure on the window's three time panels by filtering their events.
 * Mouse events on any of the panels, and keys on the sum's panel only, go to RunState, and act()
 * turns its answer into redrawn cursors, said text and tones. turnOn, turnOnAt and turnOff change
 * the state first; begin() and end() then refresh the menu, rebuild the Tab ring and redraw, so
 * the lesson's ring is read after the change. The line said is kept as the sum panel's accessible
 * description and shown as a tooltip at the active cursor.
 */
#include "window/form/measuring.h"

#include "display/colours.h"
#include "display/plotpanel.h"
#include "lesson/graphtone.h"
#include "window/form/keyboardmoves.h"
#include "window/shared/lessontext.h"
#include "window/menu/commands.h"
#include "window/run/runstate.h"
#include "window/sound/hearing.h"
#include "window/sound/soundoutput.h"
#include "window/shared/programname.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

Measuring::Measuring(RunState& state, Hearing& hearing, Commands& commands, const std::array<PlotPanel*, 3>& timePanels,
                     KeyboardMoves& keys, QObject* parent)
    : QObject(parent), state_(state), hearing_(hearing), commands_(commands), panels_(timePanels), keys_(keys)
{
    // The filter sees each event of the three panels before they do; while Measure is off,
    // eventFilter lets every event through untouched.
    for (PlotPanel* panel : panels_)
        panel->installEventFilter(this);
    connect(&commands_, &Commands::measureChosen, this, [this](bool chosen) { chosen ? turnOn() : turnOff(); });
    // |f1 - f2| follows the waves of the last RUN or RESET; the words follow
    // the language.
    const auto describeAgain = [this] {
        // Describes rather than says, so a run, a RESET or a change of language updates the
        // description without popping up a tooltip.
        if (on())
            describe(line());
    };
    connect(&state_, &RunState::runStarted, this, describeAgain);
    connect(&state_, &RunState::wavesChanged, this, describeAgain);
    connect(&commands_, &Commands::retranslated, this, describeAgain);
}

bool Measuring::on() const
{
    return state_.measure().on();
}

void Measuring::turnOn()
{
    // Only now is the sum's panel in the Tab ring, and takes the keyboard;
    // once off again, Tab passes it by.
    panels_[2]->setFocusPolicy(Qt::StrongFocus);
    state_.measureOn();
    begin();
}

void Measuring::turnOnAt(double a, double b)
{
    panels_[2]->setFocusPolicy(Qt::StrongFocus);
    state_.measureOnAt(a, b);
    begin();
}

void Measuring::begin()
{
    // The menu is refreshed first so that it shows the new state; the Tab ring is then relinked,
    // and say() puts the line up at once.
    commands_.refresh();
    keys_.closeRing();
    showCursors();
    say(line());
}

void Measuring::turnOff()
{
    state_.measureOff();
    end();
}

void Measuring::end()
{
    commands_.refresh();
    // A drag cut short by leaving Measure is forgotten, so turning it on again starts with no
    // drag.
    dragging_ = nullptr;
    showCursors();
    PlotPanel* sum = panels_[2];
    sum->setAccessibleDescription(QString());
    if (QToolTip::isVisible())
        QToolTip::hideText();
    keys_.closeRing();
    sum->setFocusPolicy(Qt::NoFocus);
}

QString Measuring::line() const
{
    // Empty while off, so describe() and say() then clear the text rather than show a stale one.
    if (!on())
        return {};
    return ::say(state_.lesson().measureLine());
}

void Measuring::showCursors()
{
    QList<double> xs;
    // An empty list clears the cursors from all three panels; while on, A and B are mapped from
    // seconds to a panel x.
    if (on())
        xs = {Measure::xAt(state_.measure().a()), Measure::xAt(state_.measure().b())};
    for (PlotPanel* panel : panels_)
        panel->setCursors(xs, colourOf(CursorInk));
}

void Measuring::describe(const QString& text)
{
    panels_[2]->setAccessibleDescription(text);
}

void Measuring::say(const QString& text)
{
    describe(text);
    PlotPanel* sum = panels_[2];
    // A hidden panel gets only the description.
    if (!sum->isVisible())
        return;
    // Where a readout would show under the pointer: at the active cursor,
    // just below the panel.
    const QRectF cursor = sum->cursorRect(Measure::xAt(state_.measure().activeTime()));
    // An empty cursor rectangle puts the tooltip at x = 0, the panel's left edge.
    const int x = cursor.isEmpty() ? 0 : qRound(cursor.center().x());
    QToolTip::showText(sum->mapToGlobal(QPoint(x, sum->height())), text, sum);
}

void Measuring::play(const GraphTone& tone, bool sayWhyNot)
{
    // An empty reason means the tone played.
    const QString why = hearing_.playTone(tone);
    if (why.isEmpty() || !sayWhyNot)
        return;
    // Said as Sound says it has no output, and to the student at the panel.
    const QString text = ::say(Measure::cannotPlay(why.toStdString()));
    tellStandardError(text);
    say(text);
}

void Measuring::act(MeasureDoes does)
{
    const Measure& measure = state_.measure();
    switch (does) {
    case MeasureDoes::Nothing: return;
    case MeasureDoes::Moved:
        showCursors();
        say(line());
        // A move's tick fails quietly; only Play reports why it could not sound.
        play(measure.tick(state_.waves(), SoundOutput::Rate), false);
        return;
    case MeasureDoes::Switched: say(line()); return;
    case MeasureDoes::Play: play(measure.hearing(state_.waves(), SoundOutput::Rate), true); return;
    case MeasureDoes::StopRun: emit stopAsked(); return;
    case MeasureDoes::Leave: end(); return;
    }
}

std::optional<MeasureKey> Measuring::keyOf(const QKeyEvent& key) const
{
    // The keypad's arrows are the same keys.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool shifted = modifiers == Qt::ShiftModifier;
    switch (key.key()) {
    // For example Shift+Left gives ShiftLeft, while Ctrl+Left gives none and is left to the
    // window.
    case Qt::Key_Left: return plain ? MeasureKey::Left : shifted ? std::optional(MeasureKey::ShiftLeft) : std::nullopt;
    case Qt::Key_Right: return plain ? MeasureKey::Right : shifted ? std::optional(MeasureKey::ShiftRight) : std::nullopt;
    default: break;
    }
    // Every key other than the arrows counts only without modifiers, so Ctrl+End or Shift+Space
    // pass on to the window and its shortcuts.
    if (!plain)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_PageDown: return MeasureKey::PageDown;
    case Qt::Key_PageUp: return MeasureKey::PageUp;
    case Qt::Key_Home: return MeasureKey::Home;
    case Qt::Key_End: return MeasureKey::End;
    case Qt::Key_Space: return MeasureKey::Space;
    case Qt::Key_H: return MeasureKey::H;
    case Qt::Key_Escape: return MeasureKey::Escape;
    default: return std::nullopt;
    }
}

PlotPanel* Measuring::timePanel(const QObject* object) const
{
    // Compares pointers only; any watched object that is not one of the three gives null.
    const auto found = std::find(panels_.begin(), panels_.end(), object);
    return found == panels_.end() ? nullptr : *found;
}

double Measuring::timeAt(const PlotPanel& panel, QPointF at) const
{
    // The pointer is on a pixel, read at its centre, as the readouts are.
    return Measure::timeAtX(panel.fromWidget(at + QPointF(0.5, 0.5)).x());
}

bool Measuring::mouse(PlotPanel& panel, QEvent* event)
{
    // Called only for a mouse press, move or release, so the cast and position() read a real
    // QMouseEvent.
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPointF at = press->position();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (press->button() != Qt::LeftButton)
            return false;
        // A press in any time panel starts a drag there; moves and releases in another panel are
        // then not taken.
        dragging_ = &panel;
        state_.measurePress(timeAt(panel, at));
        break;
    case QEvent::MouseMove:
        // A move reads buttons(), since button() is NoButton for a move.
        if (dragging_ != &panel || !(press->buttons() & Qt::LeftButton))
            return false;
        state_.measureDrag(timeAt(panel, at));
        break;
    case QEvent::MouseButtonRelease:
        if (dragging_ != &panel || press->button() != Qt::LeftButton)
            return false;
        dragging_ = nullptr;
        // The release places the cursor at its final spot as the drag ends.
        state_.measureDrag(timeAt(panel, at));
        break;
    default: return false;
    }
    // Each event taken redraws the cursors on all three panels and says the new line.
    showCursors();
    say(line());
    return true;
}

bool Measuring::eventFilter(QObject* watched, QEvent* event)
{
    PlotPanel* panel = timePanel(watched);
    if (!panel || !on())
        return false;
    // Keys, tooltips and Leave are handled only for the sum's panel; mouse events are handled for
    // all three.
    const bool sum = panel == panels_[2];
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // The panel's keys come before the window's shortcuts: Esc leaves
        // Measure rather than asking STOP of no run.
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<MeasureKey> measureKey = sum ? keyOf(*key) : std::nullopt;
        if (!measureKey)
            return false;
        // Accepting the ShortcutOverride keeps the window's shortcut from firing; the same key
        // then arrives as a KeyPress, and only then is it acted on, so each key acts once.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            act(state_.measureKey(*measureKey));
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (mouse(*panel, event))
            return true;
        // Hovering the sum's panel shows the line, not its readout.
        return sum && event->type() == QEvent::MouseMove;
    case QEvent::ToolTip:
        if (!sum)
            return false;
        // The tooltip and the description carry the same line.
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), line(), panel);
        describe(line());
        return true;
    case QEvent::Leave:
        // The line stays the panel's description when the pointer leaves.
        return sum;
    default: return false;
    }
}
