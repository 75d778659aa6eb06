/*
 * Keeps the choices of pace, sound, envelope and language in step between the run clock, the
 * hearing and the menu. Commands' signals reach the choose methods, and each of them changes the
 * clock or the hearing, shows the new state back through Commands and stores it with a remember
 * call. showSound runs again after anything that changes whether sound can be heard: a pace, the
 * hearing's choice, a lost output, the menu opening, or new texts.
 */
#include "window/choices.h"

#include "sim/pace.h"
#include "window/commands.h"
#include "window/hearing.h"
#include "window/language.h"
#include "window/runclock.h"
#include "window/settings.h"

Choices::Choices(RunClock& clock, Hearing& hearing, Commands& commands, QObject* parent)
    : QObject(parent), clock_(clock), hearing_(hearing), commands_(commands)
{
    connect(&commands_, &Commands::paceChosen, this, &Choices::choosePace);
    connect(&commands_, &Commands::soundChosen, this, &Choices::chooseSound);
    connect(&commands_, &Commands::envelopeChosen, this, &Choices::chooseEnvelope);
    connect(&commands_, &Commands::languageChosen, this, &Choices::chooseLanguage);
    // Whether an output exists is asked when the menu opens, not at start.
    connect(&commands_, &Commands::menuOpening, this, &Choices::showSound);
    connect(&hearing_, &Hearing::lost, this, &Choices::showSound);
    connect(&commands_, &Commands::retranslated, this, &Choices::showSound);
    commands_.showPace(clock_.pace());
    showSound();
}

// Sets the starting state without storing it, unlike the choose methods. The pace reaches the
// clock before showSound runs, because showSound reads it from there.
void Choices::beginWith(double pace, bool sound, bool envelope, const QString& language)
{
    commands_.showLanguage(language);
    envelope_ = envelope;
    commands_.showEnvelope(envelope);
    clock_.setPace(pace);
    commands_.showPace(pace);
    hearing_.choose(sound);
    showSound();
}

double Choices::pace() const
{
    return clock_.pace();
}

bool Choices::sound() const
{
    return hearing_.chosen();
}

void Choices::choosePace(double pace)
{
    // A waiting run works out its next step again at the new pace.
    clock_.setPace(pace);
    commands_.showPace(pace);
    showSound();
    rememberPace(pace);
}

void Choices::chooseSound(bool on)
{
    hearing_.choose(on);
    if (on)
        hearing_.prepare();
    rememberSound(on);
    showSound();
}

void Choices::chooseEnvelope(bool on)
{
    envelope_ = on;
    commands_.showEnvelope(on);
    rememberEnvelope(on);
}

void Choices::chooseLanguage(const QString& choice)
{
    useLanguage(choice);
    commands_.showLanguage(choice);
    rememberLanguage(choice);
}

void Choices::showSound()
{
    // At AsFastAsPossible the item is disabled and gives the paced-only text. When the run is
    // paced and sound is chosen, a non-empty missingOutput disables it. When sound is not chosen,
    // no reason is asked for, so the item stays enabled.
    const bool paced = clock_.pace() != AsFastAsPossible;
    const bool chosen = hearing_.chosen();
    commands_.showSound(chosen, paced, paced && chosen ? hearing_.missingOutput() : QString());
}
