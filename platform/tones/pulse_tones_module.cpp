// The module libkeyspell-pulse-tones.so: the key tones through one
// long-lived PulseAudio playback stream (PulseAudio itself, or PipeWire's
// server for it). A tone replaces whatever the stream still holds and starts
// it at once, whatever the server's prebuffering would wait for.

#include "pulse_tones_interface.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <string>
#include <vector>

namespace keyspell {

namespace {

class PulseStream {
public:
    PulseStream(std::vector<std::string> samples, unsigned rate, std::string appId);
    ~PulseStream();
    PulseStream(const PulseStream &) = delete;
    PulseStream &operator=(const PulseStream &) = delete;

    void play(int index);

private:
    // All of these run with the main loop's lock held.
    void connect();
    void disconnect();
    void openStream();
    void start(int index);
    void startFresh(int index);
    static void contextChanged(pa_context *context, void *player);
    static void streamChanged(pa_stream *stream, void *player);

    std::vector<std::string> samples_; // PCM data of the tones
    pa_sample_spec format_;
    std::string appId_;
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    bool streamReady_ = false;
    int pendingTone_ = -1; // asked for while the stream was still being set up
};

// Holds the main loop's lock for a scope.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop *loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *loop_;
};

void forget(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

PulseStream::PulseStream(std::vector<std::string> samples, unsigned rate, std::string appId)
    : samples_(std::move(samples)), format_{PA_SAMPLE_S16LE, rate, 1}, appId_(std::move(appId))
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return;
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return;
    }
    // Connecting goes on in the background: the window does not wait for it.
    LoopLock lock(loop_);
    connect();
}

PulseStream::~PulseStream()
{
    if (!loop_)
        return;
    {
        LoopLock lock(loop_);
        disconnect();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseStream::connect()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Keyspell/32");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, appId_.c_str());
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, appId_.c_str());
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Keyspell/32", properties);
    pa_proplist_free(properties);
    if (!context_)
        return;
    pa_context_set_state_callback(context_, &PulseStream::contextChanged, this);
    // No server is started for us: with none running the keys are silent.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        disconnect();
}

void PulseStream::disconnect()
{
    streamReady_ = false;
    if (stream_) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
}

void PulseStream::contextChanged(pa_context *context, void *player)
{
    auto *self = static_cast<PulseStream *>(player);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: self->openStream(); break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->streamReady_ = false; // the next tone tries to connect again
        self->pendingTone_ = -1;
        break;
    default: break;
    }
}

void PulseStream::openStream()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    stream_ = pa_stream_new_with_proplist(context_, "Key tones", &format_, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, &PulseStream::streamChanged, this);
    // The server's own buffering, without a prebuffer: a stream that has run
    // dry goes on reading silence, and a tone written where the server reads
    // next (PA_SEEK_RELATIVE_ON_READ) is then played from its first sample.
    // With a prebuffer, the server's reading went on past the end of the queue
    // while stopped, and the first 20 to 30 ms of each tone were skipped.
    pa_buffer_attr buffering;
    buffering.maxlength = static_cast<uint32_t>(-1);
    buffering.tlength = static_cast<uint32_t>(-1);
    buffering.prebuf = 0;
    buffering.minreq = static_cast<uint32_t>(-1);
    buffering.fragsize = static_cast<uint32_t>(-1);
    pa_stream_connect_playback(stream_, nullptr, &buffering, PA_STREAM_NOFLAGS, nullptr, nullptr);
}

void PulseStream::streamChanged(pa_stream *stream, void *player)
{
    auto *self = static_cast<PulseStream *>(player);
    self->streamReady_ = pa_stream_get_state(stream) == PA_STREAM_READY;
    if (self->streamReady_ && self->pendingTone_ >= 0) {
        self->startFresh(self->pendingTone_);
        self->pendingTone_ = -1;
    }
}

void PulseStream::start(int index)
{
    const std::string &data = samples_[static_cast<size_t>(index)];
    // Drop what is still queued (the tone playing now) and queue the new tone
    // whole where the server reads next.
    forget(pa_stream_flush(stream_, nullptr, nullptr));
    pa_stream_write(stream_, data.data(), data.size(), nullptr, 0, PA_SEEK_RELATIVE_ON_READ);
}

void PulseStream::startFresh(int index)
{
    // The server's first reads of a stream that has only just become ready
    // lose up to about 10 ms of what it is given; a little silence ahead of
    // the tone takes that loss, and the tone is heard whole.
    const size_t leadBytes = format_.rate / 50 * sizeof(int16_t); // 20 ms
    std::string lead(leadBytes, '\0');
    lead += samples_[static_cast<size_t>(index)];
    pa_stream_write(stream_, lead.data(), lead.size(), nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseStream::play(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= samples_.size() || !loop_)
        return;
    LoopLock lock(loop_);
    if (streamReady_) {
        start(index);
        return;
    }
    const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        // The server went away or was never there: try again, without waiting.
        disconnect();
        connect();
    }
    pendingTone_ = index;
}

void *create(const char *const *samples, const size_t *sizes, int count, unsigned rate, const char *appId)
{
    std::vector<std::string> tones;
    for (int i = 0; i < count; ++i)
        tones.emplace_back(samples[i], sizes[i]);
    return new PulseStream(std::move(tones), rate, appId);
}

void play(void *player, int index) { static_cast<PulseStream *>(player)->play(index); }

void destroy(void *player) { delete static_cast<PulseStream *>(player); }

const PulseTonesInterface Interface = {PulseTonesInterfaceVersion, create, play, destroy};

} // namespace

} // namespace keyspell

extern "C" __attribute__((visibility("default"))) const keyspell::PulseTonesInterface *keyspell_pulse_tones_interface()
{
    return &keyspell::Interface;
}
