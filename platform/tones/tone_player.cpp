/*
 * Hands key tones to a sound module that a thread loads once, at prepare() or the first play().
 * Until load() has set player_, play() only notes the tone, and load() plays the last one noted.
 * mutex_ covers this handover, while samples_ needs no lock because only the constructor writes
 * it.
 */
#include "tone_player.h"

#include "key_tones.h"
#include "program_module.h"
#include "pulse_tones_interface.h"

namespace keyspell {

PulseTonePlayer::PulseTonePlayer()
{
    for (int tone = FirstTone; tone <= PoundTone; ++tone)
        samples_[tone - FirstTone] = embeddedToneWave(tone).mid(44); // the data chunk's samples
}

PulseTonePlayer::~PulseTonePlayer()
{
    // The thread uses this object and may still set player_, so it must end before player_ is read
    // and destroyed.
    if (loader_.joinable())
        loader_.join();
    if (player_)
        module_->destroy(player_);
}

void PulseTonePlayer::prepare()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (loadStarted_)
        return;
    loadStarted_ = true;
    loader_ = std::thread([this] { load(); });
}

void PulseTonePlayer::load()
{
    const ProgramModule module = openProgramModule("libkeyspell-pulse-tones.so", "keyspell_pulse_tones_interface");
    if (!module.entry)
        return; // silence: the phone is whole without its tones
    using Entry = const PulseTonesInterface *(*)();
    const PulseTonesInterface *interface = reinterpret_cast<Entry>(module.entry)();
    if (!interface || interface->version != PulseTonesInterfaceVersion)
        return;
    const char *samples[std::tuple_size<decltype(samples_)>::value];
    size_t sizes[std::size(samples)];
    for (size_t i = 0; i < std::size(samples); ++i) {
        samples[i] = samples_[i].constData();
        sizes[i] = static_cast<size_t>(samples_[i].size());
    }
    void *player = interface->create(samples, sizes, static_cast<int>(std::size(samples)), ToneSampleRate,
                                     KEYSPELL_APP_ID);
    // Taken only now: loading can be slow, and play() must not wait for it.
    std::lock_guard<std::mutex> lock(mutex_);
    module_ = interface;
    player_ = player;
    if (player_ && pendingTone_) {
        module_->play(player_, pendingTone_ - FirstTone);
        pendingTone_ = 0;
    }
}

void PulseTonePlayer::play(int tone)
{
    if (tone < FirstTone || tone > PoundTone)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (player_) {
            module_->play(player_, tone - FirstTone);
            return;
        }
        pendingTone_ = tone;
    }
    // Outside the block above, because prepare() locks the same mutex_, which is not recursive.
    prepare();
}

} // namespace keyspell
