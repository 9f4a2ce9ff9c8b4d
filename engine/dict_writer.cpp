#include "dict_writer.h"

#include "file_replace.h"
#include "keyletters.h"

#include <algorithm>
#include <cstring>

namespace keyspell {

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

std::vector<unsigned char> buildDictionaryImage(std::vector<std::string> words, KeypadKind keypad)
{
    struct Entry {
        std::string number;
        std::string word;
    };
    std::vector<Entry> entries;
    entries.reserve(words.size());
    for (std::string &word : words) {
        std::string number = numberOfWord(word, keypad);
        if (!number.empty() && number.size() <= MaxDigits)
            entries.push_back({std::move(number), std::move(word)});
    }
    // Numbers of one length sort as their decimal value (and tenth digit) sorts.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.number.size() != b.number.size())
            return a.number.size() < b.number.size();
        if (a.number != b.number)
            return a.number < b.number;
        return a.word < b.word;
    });

    const int headerBytes = headerBytesOf(keypad);
    std::vector<unsigned char> image(headerBytes, 0);
    if (keypad == KeypadKind::Modern)
        std::memcpy(image.data(), ModernMagic, MagicBytes);
    std::vector<uint32_t> offsets;
    size_t next = 0;
    for (int k = 1; k <= MaxDigits; ++k) {
        offsets.push_back(static_cast<uint32_t>(image.size()));
        const RecordLayout layout = layoutForLength(k, keypad);
        for (; next < entries.size() && entries[next].number.size() == static_cast<size_t>(k); ++next) {
            const std::string &number = entries[next].number;
            const uint32_t key = static_cast<uint32_t>(std::stoul(number.substr(0, 9)));
            putLittleEndian(image, key, layout.keyBytes);
            if (layout.tenthBytes)
                image.push_back(static_cast<unsigned char>(number[9] - '0'));
            putLittleEndian(image, choiceIndexOf(entries[next].word, keypad), layout.indexBytes);
        }
    }
    offsets.push_back(static_cast<uint32_t>(image.size()));
    const int offsetsAt = headerBytes - HeaderBytes;
    for (int i = 0; i < HeaderCount; ++i)
        for (int b = 0; b < 4; ++b)
            image[offsetsAt + 4 * i + b] = static_cast<unsigned char>(offsets[i] >> (8 * b));
    return image;
}

void writeDictionaryFile(const std::string &path, const std::vector<std::string> &words, KeypadKind keypad)
{
    const std::vector<unsigned char> image = buildDictionaryImage(words, keypad);
    replaceFile(path, image.data(), image.size());
}

} // namespace keyspell
