#pragma once
// Playing the key tones: starts at once, never waits, and a new tone cuts off
// the one still playing. Without a sound server nothing is heard.

#include <QByteArray>
#include <array>
#include <mutex>
#include <thread>

namespace keyspell {

struct PulseTonesInterface;

class TonePlayer {
public:
    virtual ~TonePlayer() = default;
    virtual void play(int tone) = 0; // tone 10..21
};

// Plays through the PulseAudio protocol (PulseAudio itself, or PipeWire's
// server for it) with the module libkeyspell-pulse-tones.so, which holds one
// playback stream as long as the player lives. The module, and libpulse with
// it, is loaded on a thread of its own by prepare() or by the first tone, so
// the window never waits for it; a tone asked for meanwhile plays once the
// stream is ready. Without the module or a server nothing is heard.
class PulseTonePlayer : public TonePlayer {
public:
    PulseTonePlayer();
    ~PulseTonePlayer() override;
    PulseTonePlayer(const PulseTonePlayer &) = delete;
    PulseTonePlayer &operator=(const PulseTonePlayer &) = delete;

    // Starts loading the module and connecting, if that has not begun.
    void prepare();
    void play(int tone) override;

private:
    void load();

    std::array<QByteArray, 12> samples_; // PCM data of tones 10..21
    std::mutex mutex_;                   // guards what follows
    std::thread loader_;
    const PulseTonesInterface *module_ = nullptr;
    void *player_ = nullptr;
    bool loadStarted_ = false;
    int pendingTone_ = 0; // asked for while the module was loading
};

// The WAV file of a tone as built into the program (tone 10..21).
QByteArray embeddedToneWave(int tone);

} // namespace keyspell
