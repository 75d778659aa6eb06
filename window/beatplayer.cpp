#include "window/beatplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstring>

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

// About 40 ms of sound between the generator and the ear keeps what is
// heard within a tenth of a second of what is drawn.
constexpr qsizetype BufferBytes = BeatSound::SampleRate / 25 * 2;

} // namespace

// What the output pulls: the sound being heard, mixed with the one fading
// out after a switch, and silence once both are done.
class BeatPlayer::Source : public QIODevice {
public:
    explicit Source(const WaveParameters& waves) : waves_(waves) {}

    void begin(BeatSound sound)
    {
        if (current_) {
            current_->fadeOut();
            leaving_ = current_;
        }
        current_ = sound;
    }
    BeatSound* current() { return current_ ? &*current_ : nullptr; }
    bool hasCurrent() const { return current_.has_value(); }
    void end()
    {
        if (current_) {
            current_->fadeOut();
            leaving_ = current_;
            current_.reset();
        }
    }
    bool silent() const { return !current_ && (!leaving_ || leaving_->silent()); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const auto count = static_cast<std::size_t>(maxSize / 2);
        mixed_.assign(count, 0);
        if (current_)
            current_->generate(waves_, mixed_);
        if (leaving_ && !leaving_->silent()) {
            scratch_.resize(count);
            leaving_->generate(waves_, scratch_);
            for (std::size_t i = 0; i < count; ++i)
                mixed_[i] = static_cast<std::int16_t>(std::clamp(mixed_[i] + scratch_[i], -32767, 32767));
        }
        std::memcpy(data, mixed_.data(), count * 2);
        return static_cast<qint64>(count * 2);
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 bytesAvailable() const override { return BufferBytes + QIODevice::bytesAvailable(); }

private:
    const WaveParameters& waves_;
    std::optional<BeatSound> current_;
    std::optional<BeatSound> leaving_;
    std::vector<std::int16_t> mixed_;
    std::vector<std::int16_t> scratch_;
};

BeatPlayer::BeatPlayer(const WaveParameters& waves, QObject* parent)
    : QObject(parent), waves_(waves), source_(std::make_unique<Source>(waves))
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        reason_ = "no sound output was found";
        return;
    }
    if (!output.isFormatSupported(soundFormat())) {
        reason_ = "the sound output cannot play 48 kHz mono";
        return;
    }
    sink_ = std::make_unique<QAudioSink>(output, soundFormat());
    sink_->setBufferSize(BufferBytes);
    connect(sink_.get(), &QAudioSink::stateChanged, this, &BeatPlayer::onStateChanged);
}

BeatPlayer::~BeatPlayer()
{
    if (sink_)
        sink_->stop();
}

void BeatPlayer::play(double pace, double omega1, double omega2, double t)
{
    if (!available())
        return;
    BeatSound sound(pace, omega1, omega2);
    sound.anchor(0, t, pace);
    source_->begin(sound);
    pace_ = pace;
    if (sink_->state() == QAudio::StoppedState || sink_->state() == QAudio::IdleState) {
        if (!source_->isOpen())
            source_->open(QIODevice::ReadOnly);
        sink_->start(source_.get());
    }
}

void BeatPlayer::follow(double t, double pace)
{
    if (BeatSound* sound = source_->current())
        sound->anchor(sound->samplesMade(), t, pace);
    pace_ = pace;
}

void BeatPlayer::stop()
{
    source_->end();
    // Once the fade has been heard the output stops pulling, so an idle
    // program does no audio work.
    QTimer::singleShot(200, this, [this] {
        if (sink_ && source_->silent() && sink_->state() != QAudio::StoppedState)
            sink_->stop();
    });
}

bool BeatPlayer::playing() const
{
    return source_->hasCurrent();
}

void BeatPlayer::onStateChanged()
{
    if (!sink_ || sink_->error() == QAudio::NoError)
        return;
    // The output went away (a server stopped, a device unplugged): silence
    // from now on, said once.
    reason_ = "the sound output went away";
    source_->end();
    sink_->disconnect(this);
    sink_->stop();
    emit lost(reason_);
}
