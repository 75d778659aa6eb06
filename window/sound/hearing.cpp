/*
 * Turns the runs' sound cues into calls on a SoundOutput, made only when first needed. player() is
 * the one place that makes it: it tells an unavailable output on standard error and hooks the
 * output's loss to the lost signal. Every other method goes through player(), except silence(),
 * which only stops a player already made. Wave changes in the run state are passed on only to a
 * player that already exists.
 */
#include "window/sound/hearing.h"

#include "lesson/graphtone.h"
#include "sim/runs.h"
#include "window/run/runstate.h"
#include "window/shared/clock.h"
#include "window/shared/programname.h"
#include "window/sound/soundoutput.h"

#include <QCoreApplication>

Hearing::Hearing(const RunState& state, QObject* parent) : QObject(parent), state_(state)
{
    connect(&state, &RunState::wavesChanged, this, [this] {
        if (player_)
            player_->wavesChanged();
    });
}

Hearing::~Hearing() = default;

SoundOutput* Hearing::player()
{
    if (!player_) {
        // The player calls this whenever it needs waves, so it reads state_ as it is at that
        // moment.
        player_ = openSoundOutput([this] { return state_.waves(); });
        if (!player_->available())
            tellStandardError(QCoreApplication::translate("Sound", "%1; running without sound").arg(player_->unavailableReason()));
        player_->onLost([this](const QString& reason) {
            tellStandardError(QCoreApplication::translate("Sound", "%1; running on without sound").arg(reason));
            emit lost();
        });
    }
    return player_.get();
}

QString Hearing::lookForOutput()
{
    return player()->unavailableReason();
}

void Hearing::play(const SoundCue& cue)
{
    switch (cue.kind) {
    case SoundCue::Kind::None:
        return;
    case SoundCue::Kind::Play:
        // Play and Follow give the player the simulated time the cue has at the window clock's
        // now, and are dropped while no output is available.
        if (player()->available())
            player()->play(cue.pace, cue.omega1, cue.omega2, cue.timeAt(windowclock::now()));
        return;
    case SoundCue::Kind::Follow:
        if (player()->available())
            player()->follow(cue.timeAt(windowclock::now()), cue.pace);
        return;
    case SoundCue::Kind::Stop:
        // Also where the output never started: the next run tries again.
        player()->stop();
        return;
    }
}

void Hearing::silence()
{
    if (player_)
        player_->stop();
}

QString Hearing::playTone(const GraphTone& tone)
{
    SoundOutput* output = player();
    if (!output->available())
        return output->unavailableReason();
    // The tone is played on the output's own thread, on a copy of its own.
    output->playTone([tone = GraphTone(tone)](std::span<float> out) mutable { return tone.generate(out); });
    return {};
}
