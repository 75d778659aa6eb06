#pragma once

#include <QObject>
#include <QString>

class Commands;
class Hearing;
class RunState;

// What the teacher chose for runs: their pace, whether they are heard, and
// whether the envelope is drawn.
// A choice from the menu takes effect at once, is shown there and is
// remembered for the next start; the choices a start begins with are not
// remembered.
class Choices : public QObject {
    Q_OBJECT

public:
    Choices(RunState& state, Hearing& hearing, Commands& commands, QObject* parent);

    // The choices this start begins with, none of them remembered, and the
    // language it speaks ("" for the desktop's).
    void beginWith(double pace, bool sound, bool envelope, const QString& language = {});
    double pace() const;
    // From the next step of a run in progress on.
    void choosePace(double pace);
    // Whether runs at a pace are heard.
    bool sound() const;
    void chooseSound(bool on);
    // From the next RUN or RESET on.
    void chooseEnvelope(bool on);
    bool envelope() const;
    // "" follows the desktop; at once, and remembered.
    void chooseLanguage(const QString& choice);
    // The language chosen ("" for the desktop's), and why sound cannot be
    // heard where it is wanted ("" when it can), as the menu shows them.
    const QString& language() const { return language_; }
    const QString& noOutput() const { return noOutput_; }

private:
    // The Sound item as things are; the output is looked for only where
    // sound could be heard.
    void showSound();

    RunState& state_;
    Hearing& hearing_;
    Commands& commands_;
    QString language_;
    QString noOutput_;
};
