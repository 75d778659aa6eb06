#include "window/sound/beatplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <span>

#include <optional>
#include <vector>

namespace {

QAudioFormat soundFormat()
{
    QAudioFormat format;
    format.setSampleRate(BeatSound::SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// About 60 ms of sound between the generator and the ear keeps what is
// heard within a tenth of a second of what is drawn.
constexpr qsizetype BufferBytes = BeatSound::SampleRate * 60 / 1000 * 2;

} // namespace

// What the output is fed: the sound being heard, mixed with the one fading
// out after a switch, and silence once both are done.
class BeatPlayer::Mixer {
public:
    explicit Mixer(std::function<WaveParameters()> waves) : waves_(std::move(waves)) {}

    void begin(BeatSound sound)
    {
        if (current_) {
            current_->fadeOut();
            leaving_ = current_;
        }
        current_ = sound;
    }
    // The run heard was at simulated time t when the clock read at, and
    // goes on at pace.
    void keepInStep(double t, double pace, std::chrono::steady_clock::time_point at) { step_ = Step {t, pace, at}; }
    void end()
    {
        if (current_) {
            current_->fadeOut();
            leaving_ = current_;
            current_.reset();
        }
    }
    bool silent() const { return !current_ && (!leaving_ || leaving_->silent()); }

    // The next out.size() samples, heard after queued others.
    void fill(std::span<std::int16_t> out, qint64 queued)
    {
        std::fill(out.begin(), out.end(), std::int16_t(0));
        if (current_ && step_) {
            // The next sample is heard once those queued before it are: it
            // is given the simulated time the drawing will have then, however
            // long the output took to start or to ask for more.
            const std::chrono::duration<double> since = std::chrono::steady_clock::now() - step_->at;
            const double heardIn = static_cast<double>(queued) / BeatSound::SampleRate;
            current_->keepInStep(step_->t + step_->pace * (since.count() + heardIn), step_->pace);
        }
        const WaveParameters waves = waves_();
        if (current_)
            current_->generate(waves, out);
        if (leaving_ && !leaving_->silent()) {
            scratch_.resize(out.size());
            leaving_->generate(waves, scratch_);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = static_cast<std::int16_t>(std::clamp(out[i] + scratch_[i], -32767, 32767));
        }
    }

private:
    std::function<WaveParameters()> waves_;
    std::optional<BeatSound> current_;
    std::optional<BeatSound> leaving_;
    struct Step {
        double t;
        double pace;
        std::chrono::steady_clock::time_point at;
    };
    std::optional<Step> step_;
    std::vector<std::int16_t> scratch_;
};

BeatPlayer::BeatPlayer(std::function<WaveParameters()> waves) : mixer_(std::make_unique<Mixer>(std::move(waves)))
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
    sink_ = std::make_unique<QAudioSink>(output, soundFormat());
    sink_->setBufferSize(BufferBytes);
    connect(sink_.get(), &QAudioSink::stateChanged, this, &BeatPlayer::onStateChanged);
    // A sixth of the buffer: the output never runs dry, even when the
    // window is slow to come back to the event loop.
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.setInterval(10);
    connect(&feeder_, &QTimer::timeout, this, &BeatPlayer::topUp);
    startCheck_.setSingleShot(true);
    startCheck_.setInterval(StartWaitMs);
    connect(&startCheck_, &QTimer::timeout, this, &BeatPlayer::checkStarted);
}

void BeatPlayer::topUp()
{
    // Whatever room the output has is filled at once, so it never runs dry
    // between two timer ticks.
    if (!output_)
        return;
    const qint64 room = sink_->bytesFree();
    if (room < 2)
        return;
    chunk_.resize(static_cast<std::size_t>(room / 2));
    mixer_->fill(chunk_, (sink_->bufferSize() - room) / 2);
    output_->write(reinterpret_cast<const char*>(chunk_.data()), static_cast<qint64>(chunk_.size() * 2));
}

BeatPlayer::~BeatPlayer()
{
    feeder_.stop();
    if (sink_)
        sink_->stop();
}

void BeatPlayer::play(double pace, double omega1, double omega2, double t)
{
    if (!available())
        return;
    mixer_->begin(BeatSound(pace, omega1, omega2));
    mixer_->keepInStep(t, pace, std::chrono::steady_clock::now());
    pace_ = pace;
    if (!output_) {
        output_ = sink_->start();
        topUp();
        feeder_.start();
        startCheck_.start();
    }
}

void BeatPlayer::checkStarted()
{
    if (!output_ || sink_->processedUSecs() > 0)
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
    feeder_.stop();
    startCheck_.stop();
    sink_->stop();
    output_ = nullptr;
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
        if (sink_ && output_ && mixer_->silent())
            closeOutput();
    });
}

void BeatPlayer::onStateChanged()
{
    if (!sink_ || sink_->error() == QAudio::NoError)
        return;
    // The output went away (a server stopped, a device unplugged): silence
    // from now on, said once.
    reason_ = QCoreApplication::translate("Sound", "the sound output went away");
    mixer_->end();
    sink_->disconnect(this);
    closeOutput();
    reportLost(reason_);
}

extern "C" Q_DECL_EXPORT SoundOutput* korvandelCreateSoundOutput(std::function<WaveParameters()> waves)
{
    return new BeatPlayer(std::move(waves));
}
static_assert(std::is_same_v<decltype(&korvandelCreateSoundOutput), SoundOutputFactory>);
