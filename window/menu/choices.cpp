/*
 * Ties the menu's choice signals to handlers that write each choice into RunState, remember it,
 * and update the menu. showSound sets noOutput_ again after every change that can affect it, and
 * also when the menu opens, the language changes or the output is lost. beginWith sets the
 * starting choices without remembering them.
 */
#include "window/menu/choices.h"

#include "sim/pace.h"
#include "window/menu/commands.h"
#include "window/menu/settings.h"
#include "window/run/runstate.h"
#include "window/sound/hearing.h"
#include "window/shared/language.h"

Choices::Choices(RunState& state, Hearing& hearing, Commands& commands, QObject* parent)
    : QObject(parent), state_(state), hearing_(hearing), commands_(commands)
{
    connect(&commands_, &Commands::paceChosen, this, &Choices::choosePace);
    connect(&commands_, &Commands::soundChosen, this, &Choices::chooseSound);
    connect(&commands_, &Commands::envelopeChosen, this, &Choices::chooseEnvelope);
    connect(&commands_, &Commands::languageChosen, this, &Choices::chooseLanguage);
    // Whether an output exists is asked when the menu opens, not at start.
    connect(&commands_, &Commands::menuOpening, this, &Choices::showSound);
    connect(&hearing_, &Hearing::lost, this, &Choices::showSound);
    connect(&commands_, &Commands::retranslated, this, &Choices::showSound);
    // This runs at once so the Sound item is right before the menu is first shown; with sound not
    // chosen no output is looked for yet.
    showSound();
}

void Choices::beginWith(double pace, bool sound, bool envelope, const QString& language)
{
    language_ = language;
    state_.chooseEnvelope(envelope);
    state_.setPace(pace);
    state_.chooseSound(sound);
    showSound();
}

double Choices::pace() const
{
    return state_.pace();
}

bool Choices::sound() const
{
    return state_.sound();
}

bool Choices::envelope() const
{
    return state_.envelope();
}

void Choices::choosePace(double pace)
{
    // A waiting run works out its next step again at the new pace.
    state_.setPace(pace);
    // Leaving as fast as possible may now look for the output, and returning to it clears
    // noOutput_.
    showSound();
    rememberPace(pace);
}

void Choices::chooseSound(bool on)
{
    state_.chooseSound(on);
    // This looks for the output even in an unpaced run, so it is ready before a paced run starts.
    if (on)
        hearing_.lookForOutput();
    rememberSound(on);
    showSound();
}

void Choices::chooseEnvelope(bool on)
{
    state_.chooseEnvelope(on);
    // The envelope is not part of showSound, so the menu is refreshed here.
    commands_.refresh();
    rememberEnvelope(on);
}

void Choices::chooseLanguage(const QString& choice)
{
    useLanguage(choice);
    language_ = choice;
    commands_.refresh();
    rememberLanguage(choice);
}

void Choices::showSound()
{
    const bool paced = state_.pace() != AsFastAsPossible;
    const bool chosen = state_.sound();
    // The sound library is loaded only once sound is wanted where it is heard.
    noOutput_ = paced && chosen ? hearing_.lookForOutput() : QString();
    commands_.refresh();
}
