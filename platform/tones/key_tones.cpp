/*
 * Computes a key's tone as two summed sine waves and packs it into a mono 16-bit WAVE file held in
 * memory. toneWave takes its samples from toneSamplesOf, which takes the two frequencies from
 * toneFrequencies, so a tone outside 10..21 ends all three with std::out_of_range. Nothing
 * computed is kept between calls.
 */
#include "key_tones.h"

#include <cmath>
#include <stdexcept>

namespace keyspell {

namespace {

// Lowest byte first, whatever the machine's own byte order: 2240 in 4 bytes becomes C0 08 00 00.
void putLittleEndian(std::vector<uint8_t> &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<uint8_t> &out, const char *tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

TonePair toneFrequencies(int tone)
{
    // Rows 697 770 852 941 Hz, columns 1209 1336 1477 Hz, as on the keypad.
    static const TonePair pairs[] = {
        {941, 1336},                           // 0
        {697, 1209}, {697, 1336}, {697, 1477}, // 1 2 3
        {770, 1209}, {770, 1336}, {770, 1477}, // 4 5 6
        {852, 1209}, {852, 1336}, {852, 1477}, // 7 8 9
        {941, 1209},                           // star
        {941, 1477},                           // pound
    };
    if (tone < FirstTone || tone > PoundTone)
        throw std::out_of_range("no such tone");
    // The table's order is the tone numbers' order and must stay so: tone 20, star, takes
    // pairs[10].
    return pairs[tone - FirstTone];
}

std::vector<int16_t> toneSamplesOf(int tone)
{
    const TonePair pair = toneFrequencies(tone);
    const double twoPi = 2.0 * 3.14159265358979323846;
    std::vector<int16_t> samples(ToneSamples);
    for (int k = 0; k < ToneSamples; ++k) {
        // The gain is still 1 at k = 1082 (20 / 20) and falls to 0.05 at k = 1101. Two sines of
        // 8192 reach at most 16384 together, which fits int16_t.
        const double gain = k < ToneSamples - ToneFadeSamples ? 1.0 : (ToneSamples - k) / double(ToneFadeSamples);
        const double value = 8192.0 *
                             (std::sin(twoPi * pair.low * k / ToneSampleRate) +
                              std::sin(twoPi * pair.high * k / ToneSampleRate)) *
                             gain;
        samples[k] = static_cast<int16_t>(std::lround(value));
    }
    return samples;
}

std::vector<uint8_t> toneWave(int tone)
{
    const std::vector<int16_t> samples = toneSamplesOf(tone);
    const uint32_t dataBytes = 2 * ToneSamples;
    std::vector<uint8_t> wave;
    wave.reserve(ToneWaveBytes);
    putTag(wave, "RIFF");
    // The RIFF size leaves out the tag and itself, 8 bytes: 2248 - 8 = 2240.
    putLittleEndian(wave, ToneWaveBytes - 8, 4);
    putTag(wave, "WAVE");
    putTag(wave, "fmt ");
    putLittleEndian(wave, 16, 4);                 // format chunk size
    putLittleEndian(wave, 1, 2);                  // linear PCM
    putLittleEndian(wave, 1, 2);                  // one channel
    putLittleEndian(wave, ToneSampleRate, 4);     // samples per second
    putLittleEndian(wave, ToneSampleRate * 2, 4); // bytes per second
    putLittleEndian(wave, 2, 2);                  // bytes per sample frame
    putLittleEndian(wave, 16, 2);                 // bits per sample
    putTag(wave, "data");
    putLittleEndian(wave, dataBytes, 4);
    for (int16_t sample : samples)
        putLittleEndian(wave, static_cast<uint16_t>(sample), 2);
    return wave;
}

} // namespace keyspell
