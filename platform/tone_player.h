#pragma once
// Playing the key tones: starts at once, never waits, and a new tone cuts off
// the one still playing. Without a sound server nothing is heard.

#include <QByteArray>
#include <array>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace keyspell {

class TonePlayer {
public:
    virtual ~TonePlayer() = default;
    virtual void play(int tone) = 0; // tone 10..21
};

// Plays through the PulseAudio protocol (PulseAudio itself, or PipeWire's
// server for it). One playback stream lives as long as the player; a tone
// replaces whatever the stream still holds and starts it at once, whatever
// the server's prebuffering would wait for.
class PulseTonePlayer : public TonePlayer {
public:
    PulseTonePlayer();
    ~PulseTonePlayer() override;
    PulseTonePlayer(const PulseTonePlayer &) = delete;
    PulseTonePlayer &operator=(const PulseTonePlayer &) = delete;

    void play(int tone) override;

private:
    // All of these run with the main loop's lock held.
    void connect();
    void disconnect();
    void openStream();
    void start(int tone);
    static void contextChanged(pa_context *context, void *player);
    static void streamChanged(pa_stream *stream, void *player);

    std::array<QByteArray, 12> samples_; // PCM data of tones 10..21
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    bool streamReady_ = false;
    int pendingTone_ = 0; // asked for while the stream was still being set up
};

// The WAV file of a tone as built into the program (tone 10..21).
QByteArray embeddedToneWave(int tone);

} // namespace keyspell
