#pragma once

#include "window/start/startoptions.h"

#include <QObject>

class Form1;

// What the command line asks of this start, done through the window's own
// calls: the fields filled, the pace and sound of this start, RUN pressed
// once the window is shown, and what is to be saved, after which the
// program ends.
class CommandLineStart : public QObject {
    Q_OBJECT

public:
    // pace is the command line's or the remembered one, options.sound
    // whether sound is on (asked for, or remembered).
    CommandLineStart(const StartOptions& options, double pace, Form1& form);

private:
    void saveAndQuit();

    StartOptions options_;
    Form1& form_;
};
