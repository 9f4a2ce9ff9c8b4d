#pragma once
// What the phone asks of the sound server, as the module
// libkeyspell-pulse-tones.so answers it. libpulse brings a dozen libraries
// with it (D-Bus, libsndfile and its codecs, systemd's), whose loading costs
// the phone's start a fifth of its time, so the phone loads the module once
// its window is on screen (tone_player.h). The module and the programs are
// built together; the version tells a module of another build.

#include <cstddef>

namespace keyspell {

// Raised with every change to PulseTonesInterface.
constexpr int PulseTonesInterfaceVersion = 1;

struct PulseTonesInterface {
    int version;
    // A player of `count` tones, tone i the 16-bit little-endian mono samples
    // samples[i] (sizes[i] bytes, copied) at `rate` per second, which connects
    // to the server in the background; null when it cannot even start.
    void *(*create)(const char *const *samples, const size_t *sizes, int count, unsigned rate, const char *appId);
    // Starts tone `index` at once, cutting off the one still playing; silent
    // without a server.
    void (*play)(void *player, int index);
    void (*destroy)(void *player);
};

} // namespace keyspell

// The module's one exported symbol.
extern "C" const keyspell::PulseTonesInterface *keyspell_pulse_tones_interface();
