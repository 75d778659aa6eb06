#pragma once

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

// One playback stream on the sound server, fed when the server asks for
// more. The server's own requests wake the feeding, so it never waits on a
// timer of ours, and only the server says when the sound was first heard or
// ran dry: the player above sees what a listener hears, not what was
// written.
class PulseOutput {
public:
    // Fills out with the next samples; heardIn is how long until the first
    // of them is heard, in seconds. Called on the server connection's
    // thread.
    using Fill = std::function<void(std::span<std::int16_t> out, double heardIn)>;

    // What the server is asked to keep between the stream and the ear,
    // its sink's share and the stream's queue together.
    static constexpr int LatencyMs = 60;
    // How much room the server waits for before it asks for more.
    static constexpr int RequestMs = 10;
    // Written beyond what the server asks for when a stream starts, and
    // kept queued from then on: a wake of the server or of the feeding
    // this late is ridden out. STOP and Pause are heard within
    // LatencyMs + AheadMs, 80 ms.
    static constexpr int AheadMs = 20;

    // wentAway is called, on the connection's thread, when the server or
    // the stream fails.
    PulseOutput(Fill fill, std::function<void()> wentAway);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Connects to the server; false when it cannot be reached.
    bool connect();
    // Starts a stream on the sink of that name (empty: the server's
    // default). A stream still playing out its last samples is left to
    // finish on its own.
    void open(const QByteArray& sink);
    // The stream plays what it holds to the end, then goes.
    void close();

    // Whether the server has played the open stream yet.
    bool started() const { return started_.load(); }

private:
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onStarted(pa_stream* stream, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);
    static void onPlayedOut(pa_mainloop_api* api, pa_time_event* event, const timeval* at, void* self);

    void release(pa_stream* stream);

    Fill fill_;
    std::function<void()> wentAway_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    // Streams playing out their last samples: draining, then waiting while
    // the sink plays what it took, then gone.
    struct Ending {
        pa_stream* stream = nullptr;
        pa_time_event* played = nullptr;
    };
    std::vector<Ending> ending_;
    std::vector<Ending>::iterator endingOf(pa_stream* stream);
    std::vector<std::int16_t> chunk_;
    // Whether the open stream has had its AheadMs.
    bool fedAhead_ = false;
    std::atomic<bool> started_ = false;
    // How often a stream ran dry, for the debug log.
    int underflows_ = 0;
};
