#pragma once

#include "lesson/keyboard.h"

#include <QObject>

#include <map>

class QWidget;

// The lesson's moves of the keyboard carried out among the window's
// controls. Before each, the lesson is told which control has the keyboard
// now, wherever a click or Tab took it.
class KeyboardMoves : public QObject {
    Q_OBJECT

public:
    KeyboardMoves(Keyboard& keyboard, QWidget& window, std::map<KeyPlace, QWidget*> controls, QObject* parent);

    // Asks the lesson where the keyboard goes now that this happened, and
    // moves it there.
    void after(Keyboard::Move (Keyboard::*happened)());
    // Links the controls in the lesson's Tab order, a closed ring.
    void closeRing();

private:
    Keyboard& keyboard_;
    QWidget& window_;
    std::map<KeyPlace, QWidget*> controls_;
};
