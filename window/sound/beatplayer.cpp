#include "window/sound/beatplayer.h"

#include "sim/runs.h"
#include "window/sound/pulseoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace {

std::chrono::nanoseconds sinceStart(std::chrono::steady_clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch());
}

QAudioFormat soundFormat()
{
    QAudioFormat format;
    format.setSampleRate(BeatSound::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

// What the output is fed: the sound being heard, mixed with the one fading
// out after a switch, and silence once both are done. The window's thread
// tells it what to play, the output's thread takes its samples.
class BeatPlayer::Mixer {
public:
    explicit Mixer(const WaveParameters& waves) : waves_(waves) {}

    void begin(BeatSound sound)
    {
        const std::lock_guard lock(mutex_);
        if (current_) {
            current_->fadeOut();
            leaving_ = current_;
        }
        current_ = sound;
    }
    // The run heard was at simulated time t when the clock read at, and
    // goes on at pace.
    void keepInStep(double t, double pace, std::chrono::steady_clock::time_point at)
    {
        const std::lock_guard lock(mutex_);
        clock_ = SoundCue {SoundCue::Kind::Follow, pace, 0, 0, t, sinceStart(at)};
    }
    void setWaves(const WaveParameters& waves)
    {
        const std::lock_guard lock(mutex_);
        waves_ = waves;
    }
    void beginTone(ToneSource tone)
    {
        const std::lock_guard lock(mutex_);
        tone_ = std::move(tone);
    }
    void end()
    {
        const std::lock_guard lock(mutex_);
        if (current_) {
            current_->fadeOut();
            leaving_ = current_;
            current_.reset();
        }
    }
    bool silent() const
    {
        const std::lock_guard lock(mutex_);
        return !current_ && (!leaving_ || leaving_->silent()) && !tone_;
    }

    // The next out.size() samples, the first heard heardIn seconds from now.
    void fill(std::span<std::int16_t> out, double heardIn)
    {
        const std::lock_guard lock(mutex_);
        std::fill(out.begin(), out.end(), std::int16_t(0));
        if (current_ && clock_) {
            // The next sample is heard once those queued before it are: it
            // is given the simulated time the drawing will have then, however
            // long the output took to start or to ask for more.
            const auto heardAfter = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(heardIn));
            current_->keepInStep(clock_->timeAt(sinceStart(std::chrono::steady_clock::now()) + heardAfter), clock_->pace);
        }
        if (current_)
            current_->generate(waves_, out);
        if (leaving_ && !leaving_->silent()) {
            scratch_.resize(out.size());
            leaving_->generate(waves_, scratch_);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = static_cast<std::int16_t>(std::clamp(out[i] + scratch_[i], -32767, 32767));
        }
        if (tone_) {
            toneSamples_.assign(out.size(), 0.0f);
            if ((*tone_)(toneSamples_) < out.size())
                tone_.reset();
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = static_cast<std::int16_t>(std::clamp(out[i] + std::lround(toneSamples_[i] * 32767.0f), -32767L, 32767L));
        }
    }

private:
    mutable std::mutex mutex_;
    WaveParameters waves_;
    std::optional<BeatSound> current_;
    std::optional<BeatSound> leaving_;
    // The run heard's clock, on the steady clock.
    std::optional<SoundCue> clock_;
    std::vector<std::int16_t> scratch_;
    std::optional<ToneSource> tone_;
    std::vector<float> toneSamples_;
};

BeatPlayer::BeatPlayer(std::function<WaveParameters()> waves)
    : waves_(std::move(waves)), mixer_(std::make_shared<Mixer>(waves_()))
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        reason_ = QCoreApplication::translate("Sound", "no sound output was found");
        return;
    }
    if (!output.isFormatSupported(soundFormat())) {
        reason_ = QCoreApplication::translate("Sound", "the sound output cannot play 48 kHz mono");
        return;
    }
    output_ = std::make_unique<PulseOutput>([mixer = mixer_](std::span<std::int16_t> out, double heardIn) { mixer->fill(out, heardIn); },
                                            [this] { QMetaObject::invokeMethod(this, &BeatPlayer::outputWentAway, Qt::QueuedConnection); });
    if (!output_->connect()) {
        output_.reset();
        reason_ = QCoreApplication::translate("Sound", "no sound output was found");
        return;
    }
    sink_ = output.id();
    startCheck_.setSingleShot(true);
    startCheck_.setInterval(OutputStartWaitMs);
    connect(&startCheck_, &QTimer::timeout, this, &BeatPlayer::checkStarted);
    idleCheck_.setInterval(250);
    connect(&idleCheck_, &QTimer::timeout, this, [this] {
        if (open_ && !mixer_->silent())
            return;
        idleCheck_.stop();
        if (open_)
            closeOutput();
    });
}

BeatPlayer::~BeatPlayer() = default;

void BeatPlayer::play(double pace, double omega1, double omega2, double t)
{
    if (!available())
        return;
    mixer_->setWaves(waves_());
    mixer_->begin(BeatSound(pace, omega1, omega2));
    mixer_->keepInStep(t, pace, std::chrono::steady_clock::now());
    pace_ = pace;
    open();
}

void BeatPlayer::open()
{
    if (open_)
        return;
    open_ = true;
    output_->open(sink_);
    startCheck_.start();
}

void BeatPlayer::playTone(ToneSource tone)
{
    if (!available())
        return;
    mixer_->beginTone(std::move(tone));
    open();
    idleCheck_.start();
}

void BeatPlayer::checkStarted()
{
    if (!open_ || output_->started())
        return;
    // Nothing was heard yet: a run drawn in silence says so rather than
    // showing a sound that never comes.
    unstarted_ = QCoreApplication::translate("Sound", "the sound output did not start");
    mixer_->end();
    closeOutput();
    reportLost(unstarted_);
}

void BeatPlayer::closeOutput()
{
    startCheck_.stop();
    idleCheck_.stop();
    open_ = false;
    output_->close();
}

void BeatPlayer::wavesChanged()
{
    mixer_->setWaves(waves_());
}

void BeatPlayer::follow(double t, double pace)
{
    mixer_->keepInStep(t, pace, std::chrono::steady_clock::now());
    pace_ = pace;
}

void BeatPlayer::stop()
{
    unstarted_.clear();
    mixer_->end();
    // Once the fade has been heard the output and its feeding stop, so an
    // idle program does no audio work.
    QTimer::singleShot(200, this, [this] {
        if (open_ && mixer_->silent())
            closeOutput();
    });
}

void BeatPlayer::outputWentAway()
{
    // The output went away (a server stopped, a device unplugged): silence
    // from now on, said once.
    if (!reason_.isEmpty())
        return;
    reason_ = QCoreApplication::translate("Sound", "the sound output went away");
    mixer_->end();
    startCheck_.stop();
    open_ = false;
    reportLost(reason_);
}

extern "C" Q_DECL_EXPORT SoundOutput* korvandelCreateSoundOutput(std::function<WaveParameters()> waves)
{
    return new BeatPlayer(std::move(waves));
}
static_assert(std::is_same_v<decltype(&korvandelCreateSoundOutput), SoundOutputFactory>);
