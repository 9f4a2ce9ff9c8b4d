/*
 * Turns a list of words into the bytes of a dictionary file and puts them at a path. Each word is
 * packed into one 64-bit integer whose order is the record order; the integers are sorted, and the
 * records are cut back out of their bit fields, one section per word length. The header's space is
 * reserved first and its offsets filled in last, once the sections' places are known.
 */
#include "dict_writer.h"

#include "file_replace.h"
#include "keyletters.h"

#include <algorithm>
#include <cstring>

namespace keyspell {

// One letter without a key empties the whole result, and an empty word gives "" as well.
std::string numberOfWord(const std::string &word, KeypadKind keypad)
{
    std::string number;
    for (const char ch : word) {
        if (ch < 'A' || ch > 'Z')
            return {};
        const int digit = digitOfLetter(ch, keypad);
        if (digit < 0)
            return {};
        number += static_cast<char>('0' + digit);
    }
    return number;
}

uint32_t choiceIndexOf(const std::string &word, KeypadKind keypad)
{
    const uint32_t base = static_cast<uint32_t>(choiceBase(keypad));
    uint32_t index = 0;
    // Going from the last letter to the first leaves the first letter in the lowest base digit,
    // where decodeCombination looks for it. Choices 1, 0, 2 in base 3 give 2, then 2 * 3 + 0 = 6,
    // then 6 * 3 + 1 = 19.
    for (size_t i = word.size(); i-- > 0;)
        index = index * base + static_cast<uint32_t>(choiceOfLetter(word[i], keypad));
    return index;
}

namespace {

void putLittleEndian(std::vector<unsigned char> &out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

} // namespace

namespace {

// Each letter's key and place on it, by letter, for one keypad.
struct LetterPlaces {
    LetterPlace of[26] = {};
    constexpr explicit LetterPlaces(KeypadKind keypad)
    {
        for (int i = 0; i < 26; ++i)
            of[i] = placeOfLetter(static_cast<char>('A' + i), keypad);
    }
};
constexpr LetterPlaces ClassicPlaces(KeypadKind::Classic);
constexpr LetterPlaces ModernPlaces(KeypadKind::Modern);

// A word as one number that sorts as its record must: by length, then by
// its digits, then by its letters' places on their keys (which is
// alphabetical among the words of one number), each field from the first
// letter on. 4 bits of length, 4 bits for each of ten digits, 2 bits for
// each of ten places. 0 for a word the keypad cannot spell.
constexpr int DigitsShift = 2 * MaxDigits;
// Places fill bits 0 to 19, digits bits 20 to 59 and the length bits 60 to 63, so the 64 bits are
// all in use.
constexpr int LengthShift = DigitsShift + 4 * MaxDigits;
uint64_t packedWord(const std::string &word, const LetterPlaces &places)
{
    if (word.empty() || word.size() > MaxDigits)
        return 0;
    uint64_t code = uint64_t{word.size()} << LengthShift;
    for (size_t i = 0; i < word.size(); ++i) {
        const char ch = word[i];
        if (ch < 'A' || ch > 'Z')
            return 0;
        const LetterPlace place = places.of[ch - 'A'];
        if (place.digit < 0)
            return 0;
        // The first letter takes the highest slot, 9, so comparison starts there; slots past a
        // short word's end stay zero.
        const int from = MaxDigits - 1 - static_cast<int>(i);
        code |= uint64_t(place.digit) << (DigitsShift + 4 * from) | uint64_t(place.choice) << (2 * from);
    }
    return code;
}

} // namespace

std::vector<unsigned char> buildDictionaryImage(const std::vector<std::string> &words, KeypadKind keypad)
{
    // Packed words sort as integers: no strings are copied or compared.
    const LetterPlaces &places = keypad == KeypadKind::Modern ? ModernPlaces : ClassicPlaces;
    std::vector<uint64_t> codes;
    codes.reserve(words.size());
    // Zero can mark a rejected word because a packed one has a length of at least 1. Equal codes
    // are kept, so a word listed twice gets two records.
    for (const std::string &word : words)
        if (const uint64_t code = packedWord(word, places))
            codes.push_back(code);
    std::sort(codes.begin(), codes.end());

    const int headerBytes = headerBytesOf(keypad);
    size_t bytes = headerBytes;
    for (const uint64_t code : codes)
        bytes += recordSize(static_cast<int>(code >> LengthShift), keypad);
    std::vector<unsigned char> image;
    image.reserve(bytes);
    image.resize(headerBytes, 0);
    if (keypad == KeypadKind::Modern)
        std::memcpy(image.data(), ModernMagic, MagicBytes);
    const uint32_t base = static_cast<uint32_t>(choiceBase(keypad));
    std::vector<uint32_t> offsets;
    size_t next = 0;
    for (int k = 1; k <= MaxDigits; ++k) {
        // Taken before the section's records are added, so a length without words starts where the
        // next one does.
        offsets.push_back(static_cast<uint32_t>(image.size()));
        const RecordLayout layout = layoutForLength(k, keypad);
        // The codes are sorted by length first, so `next` walks them once across all sections.
        for (; next < codes.size() && (codes[next] >> LengthShift) == static_cast<uint64_t>(k); ++next) {
            const uint64_t code = codes[next];
            uint32_t key = 0, index = 0, weight = 1;
            for (int i = 0; i < k; ++i) {
                const int from = MaxDigits - 1 - i;
                // The key stops at nine digits because ten may not fit 32 bits; the tenth goes
                // into its own byte below.
                if (i < 9)
                    key = key * 10 + static_cast<uint32_t>(code >> (DigitsShift + 4 * from) & 15);
                // The weight grows from the first letter on, giving the same index as
                // choiceIndexOf: choices 1, 2 in base 4 make 1 + 2 * 4 = 9.
                index += static_cast<uint32_t>(code >> (2 * from) & 3) * weight;
                weight *= base;
            }
            putLittleEndian(image, key, layout.keyBytes);
            if (layout.tenthBytes)
                image.push_back(static_cast<unsigned char>(code >> DigitsShift & 15));
            putLittleEndian(image, index, layout.indexBytes);
        }
    }
    // The last offset is the end of the last section, not a start.
    offsets.push_back(static_cast<uint32_t>(image.size()));
    // The offsets fill the header's last HeaderBytes bytes: from 0 in a classic file, from 60 - 44
    // = 16 in a modern one.
    const int offsetsAt = headerBytes - HeaderBytes;
    for (int i = 0; i < HeaderCount; ++i)
        for (int b = 0; b < 4; ++b)
            image[offsetsAt + 4 * i + b] = static_cast<unsigned char>(offsets[i] >> (8 * b));
    return image;
}

void writeDictionaryFile(const std::string &path, const std::vector<std::string> &words, KeypadKind keypad)
{
    // The image is complete before the path is touched, so a failure while building it leaves an
    // existing file as it was.
    const std::vector<unsigned char> image = buildDictionaryImage(words, keypad);
    replaceFile(path, image.data(), image.size());
}

} // namespace keyspell
