// The key tones: sample values by the rule, the fade, and the WAV layout.

#include "key_tones.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace keyspell;

namespace {

// Compares the generated key tones with a formula worked out here, and the WAV bytes with a fixed
// layout. This function assembles a little-endian value from the highest byte down, so the bytes
// 11 2B give 0x2B11, or 11025; rule() gives the expected sample, and the tests set both against
// the tone functions.
uint32_t read(const std::vector<uint8_t> &bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + i];
    return value;
}

// Gain is 1 up to sample 1082, then 19/20 at 1083 and 1/20 at 1101. Two sines of 8192 peak at
// 16384 at most, within 16 bits.
double rule(int tone, int k)
{
    const TonePair pair = toneFrequencies(tone);
    const double gain = k <= 1082 ? 1.0 : (1102 - k) / 20.0;
    return 8192.0 * (std::sin(2 * M_PI * pair.low * k / 11025.0) + std::sin(2 * M_PI * pair.high * k / 11025.0)) * gain;
}

} // namespace

TEST(KeyTones, KeysHaveTheirDtmfPairs)
{
    struct Case {
        int tone, low, high;
    };
    for (const Case c : {Case{10, 941, 1336}, Case{11, 697, 1209}, Case{15, 770, 1336}, Case{19, 852, 1477},
                         Case{20, 941, 1209}, Case{21, 941, 1477}}) {
        EXPECT_EQ(toneFrequencies(c.tone).low, c.low) << c.tone;
        EXPECT_EQ(toneFrequencies(c.tone).high, c.high) << c.tone;
    }
    EXPECT_THROW(toneFrequencies(22), std::out_of_range);
}

TEST(KeyTones, SamplesFollowTheRuleAndFadeAtTheEnd)
{
    for (int tone = 10; tone <= 21; ++tone) {
        const std::vector<int16_t> samples = toneSamplesOf(tone);
        ASSERT_EQ(samples.size(), 1102u);
        EXPECT_EQ(samples[0], 0);
        // A difference of up to 1 leaves room for rounding or truncation to whole samples.
        for (int k = 0; k < 1102; ++k)
            ASSERT_LE(std::abs(samples[k] - rule(tone, k)), 1.0) << "tone " << tone << " sample " << k;
        // The envelope over the last 20 samples falls linearly to a twentieth.
        for (int k = 1083; k < 1102; ++k)
            ASSERT_LE(std::abs(samples[k]), std::ceil(16384.0 * (1102 - k) / 20.0)) << k;
    }
}

TEST(KeyTones, WaveFileLayout)
{
    const std::vector<uint8_t> wave = toneWave(15);
    // 44 header bytes and 1102 samples of 2 bytes make 2248; the RIFF size leaves out the first 8,
    // giving 2240.
    ASSERT_EQ(wave.size(), 2248u);
    EXPECT_EQ(std::memcmp(wave.data(), "RIFF", 4), 0);
    EXPECT_EQ(read(wave, 4, 4), 2240u);
    EXPECT_EQ(std::memcmp(wave.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(read(wave, 16, 4), 16u);    // format chunk size
    EXPECT_EQ(read(wave, 20, 2), 1u);     // PCM
    EXPECT_EQ(read(wave, 22, 2), 1u);     // mono
    EXPECT_EQ(read(wave, 24, 4), 11025u); // rate
    EXPECT_EQ(read(wave, 28, 4), 22050u); // bytes per second
    EXPECT_EQ(read(wave, 32, 2), 2u);
    EXPECT_EQ(read(wave, 34, 2), 16u);
    EXPECT_EQ(std::memcmp(wave.data() + 36, "data", 4), 0);
    EXPECT_EQ(read(wave, 40, 4), 2204u);
    const std::vector<int16_t> samples = toneSamplesOf(15);
    // The cast restores the sign that read() drops for negative samples.
    EXPECT_EQ(static_cast<int16_t>(read(wave, 44 + 2 * 100, 2)), samples[100]);
}
