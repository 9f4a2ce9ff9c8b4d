#pragma once
// The telephone key tones: two sine waves of a key's DTMF pair, 1102 samples at
// 11025 per second, each as a 2248-byte RIFF WAVE file.

#include <cstdint>
#include <vector>

namespace keyspell {

constexpr int FirstTone = 10; // key 0; 10 + d for digit key d
constexpr int StarTone = 20;
constexpr int PoundTone = 21;
constexpr int ToneSampleRate = 11025;
constexpr int ToneSamples = 1102;
constexpr int ToneFadeSamples = 20;
constexpr int ToneWaveBytes = 44 + 2 * ToneSamples; // 2248

struct TonePair {
    int low;  // Hz
    int high; // Hz
};

// The frequencies of tone n (10..21).
TonePair toneFrequencies(int tone);

// Sample k of a tone, by the rule: 8192 (sin lo + sin hi), faded over the last 20.
std::vector<int16_t> toneSamplesOf(int tone);

// The complete RIFF WAVE file of tone n.
std::vector<uint8_t> toneWave(int tone);

} // namespace keyspell
