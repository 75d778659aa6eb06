/*
 * Makes the sound output on first use and says on standard error when it is missing or later lost.
 * follow is called before each step of a run: it plays a run not yet heard from that step, and
 * moves an already heard run to the step when its clock restarted or the pace changed. endRun and
 * silence stop the sound, and silence never makes the player.
 */
#include "window/hearing.h"

#include "sim/pace.h"
#include "sim/step.h"
#include "window/programname.h"
#include "window/soundoutput.h"

#include <QCoreApplication>

Hearing::Hearing(std::function<WaveParameters()> waves, QObject* parent) : QObject(parent), waves_(std::move(waves)) {}

Hearing::~Hearing() = default;

SoundOutput* Hearing::player()
{
    if (!player_) {
        player_ = openSoundOutput(waves_);
        if (!player_->available())
            tellStandardError(QCoreApplication::translate("Sound", "%1; running without sound").arg(player_->unavailableReason()));
        player_->onLost([this](const QString& reason) {
            tellStandardError(QCoreApplication::translate("Sound", "%1; running on without sound").arg(reason));
            heardRun_.reset();
            emit lost();
        });
    }
    return player_.get();
}

void Hearing::prepare()
{
    player();
}

QString Hearing::missingOutput()
{
    return player()->unavailableReason();
}

void Hearing::follow(int run, const Pacer& pacer, const Stepper& steps)
{
    // player() comes last, so the output is looked for only when sound is chosen and the run is
    // paced.
    const bool wanted = chosen_ && pacer.paced() && player()->available();
    if (!wanted) {
        // This stops the sound only if this run was the one heard, for example when sound is
        // unchosen or the pace becomes as fast as possible mid-run.
        endRun(run);
        return;
    }
    // Step k is drawn at simulated time k ms: the sound goes on from there.
    const double t = steps.coming() * StepSeconds;
    if (heardRun_ != run) {
        player()->play(pacer.pace(), steps.omega1(), steps.omega2(), t);
        heardRun_ = run;
    } else if (pacer.restarted() || player()->pace() != pacer.pace()) {
        player()->follow(t, pacer.pace());
    }
}

void Hearing::endRun(int run)
{
    if (heardRun_ != run)
        return;
    heardRun_.reset();
    player()->stop();
}

void Hearing::silence()
{
    // This checks player_ directly, so ending the program never makes a player.
    if (player_)
        player_->stop();
}
