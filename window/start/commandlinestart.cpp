/*
 * Applies the parsed start options to the window through the form's own calls, and is parented to
 * the form so it lives as long as the form. Fields, zoom and measuring are set at once. Pressing
 * RUN and saving are deferred, through zero-delay timers or runEnded, until the event loop runs. A
 * save-sound start writes the sound and ends the program without wiring up the other saves.
 */
#include "window/start/commandlinestart.h"

#include "window/form/form1.h"
#include "window/form/measuring.h"
#include "window/menu/choices.h"
#include "window/screen/zoom.h"
#include "window/shared/programname.h"
#include "window/worksheet/worksheet.h"

#include <QTimer>

CommandLineStart::CommandLineStart(const StartOptions& options, double pace, Form1& form)
    : QObject(&form), options_(options), form_(form)
{
    form_.choices().beginWith(pace, options_.sound, options_.envelope, options_.language);
    if (options_.zoom)
        form_.zoom().beginWith(*options_.zoom);
    if (options_.wave1)
        form_.setWaveTexts(1, *options_.wave1);
    if (options_.wave2)
        form_.setWaveTexts(2, *options_.wave2);
    // measureAt is taken over measure when both are set.
    if (options_.measureAt)
        form_.measuring().turnOnAt(options_.measureAt->a, options_.measureAt->b);
    else if (options_.measure)
        form_.measuring().turnOn();
    // Fires once the event loop runs, that is once the window is shown.
    if (options_.run)
        QTimer::singleShot(0, &form_, &Form1::pressRun);
    if (!options_.saveSound.isEmpty()) {
        // The sound is worked out, not played: no run, no waiting.
        QTimer::singleShot(0, this, [this] {
            const auto failure = form_.worksheet().saveSound(options_.saveSound);
            if (failure)
                tellStandardError(*failure);
            form_.endProgram(failure ? 1 : 0);
        });
        // Returning here keeps picture and data saves from also being wired; readCommandLine
        // refuses them together with save-sound anyway.
        return;
    }
    if (!options_.savePicture.isEmpty() || !options_.saveData.isEmpty()) {
        // SingleShotConnection drops the connection after the first runEnded, so a later run does
        // not save again.
        if (options_.run)
            connect(&form_, &Form1::runEnded, this, &CommandLineStart::saveAndQuit, Qt::SingleShotConnection);
        else
            QTimer::singleShot(0, this, &CommandLineStart::saveAndQuit);
    }
}

void CommandLineStart::saveAndQuit()
{
    // Nothing is saved once the form reports it is ending.
    if (form_.ending())
        return;
    std::optional<QString> failure;
    if (!options_.savePicture.isEmpty())
        failure = form_.worksheet().savePicture(options_.savePicture);
    // Data is written only if the picture did not fail, so the first failure is the one printed
    // and gives exit status 1.
    if (!failure && !options_.saveData.isEmpty())
        failure = form_.worksheet().saveData(options_.saveData);
    if (failure)
        tellStandardError(*failure);
    form_.endProgram(failure ? 1 : 0);
}
