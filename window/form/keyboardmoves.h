#pragma once

#include "lesson/keyboard.h"

class RunState;

#include <QObject>

#include <map>

class QWidget;

// The lesson's moves of the keyboard carried out among the window's
// controls. Before each command the lesson is told which control has the
// keyboard now, wherever a click or Tab took it.
class KeyboardMoves : public QObject {
    Q_OBJECT

public:
    KeyboardMoves(RunState& state, QWidget& window, std::map<KeyPlace, QWidget*> controls, QObject* parent);

    // Links the controls in the lesson's Tab order, a closed ring.
    void closeRing();

private:
    KeyPlace holder() const;
    void moveTo(KeyPlace place);

    RunState& state_;
    QWidget& window_;
    std::map<KeyPlace, QWidget*> controls_;
};
