#include "window/sound/pulseoutput.h"

#include "sim/sound.h"

#include <QLoggingCategory>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <utility>

// QT_LOGGING_RULES="korvandel.sound.debug=true" shows what the server made
// of each stream: its buffer, when it was first heard and when it ran dry.
Q_LOGGING_CATEGORY(soundLog, "korvandel.sound", QtWarningMsg)

namespace {

constexpr pa_sample_spec StreamFormat {PA_SAMPLE_S16LE, BeatSound::SampleRate, 1};

// Holds the connection's lock for a scope.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

} // namespace

PulseOutput::PulseOutput(Fill fill, std::function<void()> wentAway) : fill_(std::move(fill)), wentAway_(std::move(wentAway)) {}

PulseOutput::~PulseOutput()
{
    if (!loop_)
        return;
    {
        const Locked lock(loop_);
        if (stream_)
            release(stream_);
        while (!ending_.empty())
            release(ending_.back().stream);
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

bool PulseOutput::connect()
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return false;
    pa_threaded_mainloop_set_name(loop_, "sound");
    const Locked lock(loop_);
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "KORVANDEL");
    if (!context_)
        return false;
    pa_context_set_state_callback(context_, &PulseOutput::onContextState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0 || pa_threaded_mainloop_start(loop_) < 0)
        return false;
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(loop_);
    }
}

void PulseOutput::open(const QByteArray& sink)
{
    if (!context_)
        return;
    const Locked lock(loop_);
    if (stream_ || pa_context_get_state(context_) != PA_CONTEXT_READY)
        return;
    started_.store(false);
    fedAhead_ = false;
    stream_ = pa_stream_new(context_, "KORVANDEL", &StreamFormat, nullptr);
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, &PulseOutput::onStreamState, this);
    pa_stream_set_write_callback(stream_, &PulseOutput::onWrite, this);
    pa_stream_set_started_callback(stream_, &PulseOutput::onStarted, this);
    pa_stream_set_underflow_callback(stream_, &PulseOutput::onUnderflow, this);
    // LatencyMs in all, shared by the server between the sink and this
    // stream's queue, which is topped up whenever RequestMs of it is free.
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(LatencyMs * PA_USEC_PER_MSEC, &StreamFormat));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(RequestMs * PA_USEC_PER_MSEC, &StreamFormat));
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream_, sink.isEmpty() ? nullptr : sink.constData(), &buffer, flags, nullptr, nullptr) < 0) {
        qCDebug(soundLog) << "the stream did not connect:" << pa_strerror(pa_context_errno(context_));
        release(stream_);
    }
}

void PulseOutput::close()
{
    if (!context_)
        return;
    const Locked lock(loop_);
    if (!stream_)
        return;
    pa_stream* stream = std::exchange(stream_, nullptr);
    // What is queued is still to be heard: the stream goes once it has
    // played, not at once, which would cut the sound's last milliseconds.
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_operation* drain = pa_stream_get_state(stream) == PA_STREAM_READY ? pa_stream_drain(stream, &PulseOutput::onDrained, this) : nullptr;
    if (!drain) {
        release(stream);
        return;
    }
    pa_operation_unref(drain);
    ending_.push_back({stream, nullptr});
}

void PulseOutput::release(pa_stream* stream)
{
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    pa_stream_set_started_callback(stream, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    if (stream == stream_)
        stream_ = nullptr;
    const auto ending = endingOf(stream);
    if (ending != ending_.end()) {
        if (ending->played)
            pa_threaded_mainloop_get_api(loop_)->time_free(ending->played);
        ending_.erase(ending);
    }
}

std::vector<PulseOutput::Ending>::iterator PulseOutput::endingOf(pa_stream* stream)
{
    return std::find_if(ending_.begin(), ending_.end(), [stream](const Ending& e) { return e.stream == stream; });
}

void PulseOutput::onContextState(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        // Once connected, a failing server is an output gone away; before,
        // connect() tells.
        pa_context_set_state_callback(context, nullptr, nullptr);
        if (output->stream_ || output->started_.load())
            output->wentAway_();
    }
    pa_threaded_mainloop_signal(output->loop_, 0);
}

void PulseOutput::onStreamState(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (const pa_buffer_attr* buffer = pa_stream_get_buffer_attr(stream))
            qCDebug(soundLog) << "stream ready: queue" << pa_bytes_to_usec(buffer->tlength, &StreamFormat) / 1000.0 << "ms, asked for every"
                              << pa_bytes_to_usec(buffer->minreq, &StreamFormat) / 1000.0 << "ms, starts at"
                              << pa_bytes_to_usec(buffer->prebuf, &StreamFormat) / 1000.0 << "ms queued";
        break;
    case PA_STREAM_FAILED:
        qCDebug(soundLog) << "the stream failed:" << pa_strerror(pa_context_errno(pa_stream_get_context(stream)));
        output->release(stream);
        output->wentAway_();
        break;
    default:
        break;
    }
}

void PulseOutput::onWrite(pa_stream* stream, std::size_t bytes, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    // The first sample written now is heard once all queued before it has
    // played through the server and its sink.
    pa_usec_t latency = 0;
    int negative = 0;
    const double heardIn = pa_stream_get_latency(stream, &latency, &negative) == 0 && !negative ? latency / 1e6 : 0.0;
    if (!std::exchange(output->fedAhead_, true))
        bytes += pa_usec_to_bytes(AheadMs * PA_USEC_PER_MSEC, &StreamFormat);
    output->chunk_.resize(bytes / sizeof(std::int16_t));
    // A stream that starts makes the sink take back what it had already
    // mixed ahead of the ear and mix it again with this stream in it. A
    // device can still play that; a recording of the sink, a network sink
    // or a monitor has already passed the old mix on, and the stream's first
    // milliseconds are never heard there. So the sound itself begins only
    // once the server says it plays the stream: silence goes first.
    // A server that sends no word of the start still says in its timing.
    if (!output->started_.load()) {
        const pa_timing_info* timing = pa_stream_get_timing_info(stream);
        if (timing && timing->playing)
            output->started_.store(true);
    }
    if (output->started_.load())
        output->fill_(output->chunk_, heardIn);
    else
        std::fill(output->chunk_.begin(), output->chunk_.end(), std::int16_t(0));
    pa_stream_write(stream, output->chunk_.data(), output->chunk_.size() * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseOutput::onStarted(pa_stream*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (!output->started_.exchange(true))
        qCDebug(soundLog) << "the server plays the stream";
}

void PulseOutput::onUnderflow(pa_stream*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    const int count = ++output->underflows_;
    qCDebug(soundLog) << "the stream ran dry, time" << count;
}

void PulseOutput::onDrained(pa_stream* stream, int, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    // Drained is out of the stream's queue, not yet out of the sink: a
    // stream that went now would take back what the sink holds of it, its
    // last milliseconds. It goes once the sink has played them.
    pa_usec_t left = LatencyMs * PA_USEC_PER_MSEC;
    int negative = 0;
    if (pa_stream_get_latency(stream, &left, &negative) == 0 && negative)
        left = 0;
    const auto ending = output->endingOf(stream);
    if (ending == output->ending_.end())
        return;
    ending->played = pa_context_rttime_new(output->context_, pa_rtclock_now() + left + RequestMs * PA_USEC_PER_MSEC,
                                           &PulseOutput::onPlayedOut, output);
    if (!ending->played)
        output->release(stream);
}

void PulseOutput::onPlayedOut(pa_mainloop_api*, pa_time_event* event, const timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    const auto ending = std::find_if(output->ending_.begin(), output->ending_.end(), [event](const Ending& e) { return e.played == event; });
    if (ending != output->ending_.end())
        output->release(ending->stream);
}
