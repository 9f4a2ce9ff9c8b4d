#include "tone_player.h"

#include "key_tones.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace keyspell {

namespace {

const pa_sample_spec ToneFormat = {PA_SAMPLE_S16LE, ToneSampleRate, 1};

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

} // namespace

PulseTonePlayer::PulseTonePlayer()
{
    for (int tone = FirstTone; tone <= PoundTone; ++tone)
        samples_[tone - FirstTone] = embeddedToneWave(tone).mid(44); // the data chunk's samples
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

PulseTonePlayer::~PulseTonePlayer()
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

void PulseTonePlayer::connect()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Keyspell/32");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, KEYSPELL_APP_ID);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, KEYSPELL_APP_ID);
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Keyspell/32", properties);
    pa_proplist_free(properties);
    if (!context_)
        return;
    pa_context_set_state_callback(context_, &PulseTonePlayer::contextChanged, this);
    // No server is started for us: with none running the keys are silent.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        disconnect();
}

void PulseTonePlayer::disconnect()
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

void PulseTonePlayer::contextChanged(pa_context *context, void *player)
{
    auto *self = static_cast<PulseTonePlayer *>(player);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        self->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->streamReady_ = false; // the next tone tries to connect again
        self->pendingTone_ = 0;
        break;
    default:
        break;
    }
}

void PulseTonePlayer::openStream()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    stream_ = pa_stream_new_with_proplist(context_, "Key tones", &ToneFormat, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, &PulseTonePlayer::streamChanged, this);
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

void PulseTonePlayer::streamChanged(pa_stream *stream, void *player)
{
    auto *self = static_cast<PulseTonePlayer *>(player);
    self->streamReady_ = pa_stream_get_state(stream) == PA_STREAM_READY;
    if (self->streamReady_ && self->pendingTone_) {
        self->start(self->pendingTone_);
        self->pendingTone_ = 0;
    }
}

void PulseTonePlayer::start(int tone)
{
    const QByteArray &data = samples_[tone - FirstTone];
    // Drop what is still queued (the tone playing now) and queue the new tone
    // whole where the server reads next.
    forget(pa_stream_flush(stream_, nullptr, nullptr));
    pa_stream_write(stream_, data.constData(), static_cast<size_t>(data.size()), nullptr, 0, PA_SEEK_RELATIVE_ON_READ);
}

void PulseTonePlayer::play(int tone)
{
    if (tone < FirstTone || tone > PoundTone || !loop_)
        return;
    LoopLock lock(loop_);
    if (streamReady_) {
        start(tone);
        return;
    }
    const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
        // The server went away or was never there: try again, without waiting.
        disconnect();
        connect();
    }
    pendingTone_ = tone;
}

} // namespace keyspell
