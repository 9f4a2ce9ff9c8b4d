/*
 * Recognises a dictionary's keypad from its first bytes, reads the section offsets after any
 * magic, and checks them against the strict layout rules. Section k lies between header[k - 1] and
 * header[k]. The keypad must be known first, since it decides where the offsets lie and how long a
 * record is.
 */
#include "dict_header.h"

#include <cstring>

namespace keyspell {

KeypadKind keypadOfHeader(const unsigned char *bytes, int64_t size)
{
    // The size is tested first, so memcmp never reads past a buffer shorter than the magic; such a
    // buffer counts as Classic.
    if (size >= MagicBytes && std::memcmp(bytes, ModernMagic, MagicBytes) == 0)
        return KeypadKind::Modern;
    return KeypadKind::Classic;
}

DictHeader parseHeader(const unsigned char *bytes, KeypadKind keypad)
{
    const unsigned char *offsets = bytes + (keypad == KeypadKind::Modern ? MagicBytes : 0);
    DictHeader header;
    for (int i = 0; i < HeaderCount; ++i)
        header[i] = static_cast<int32_t>(littleEndian(offsets + 4 * i, 4));
    return header;
}

std::string headerFault(const DictHeader &header, int64_t fileSize, KeypadKind keypad)
{
    const int headerBytes = headerBytesOf(keypad);
    if (header[0] != headerBytes)
        return "the first section starts at H1 = " + std::to_string(header[0]) + ", not right after the " +
               std::to_string(headerBytes) + "-byte header";
    for (int i = 1; i < HeaderCount; ++i)
        if (header[i] < header[i - 1])
            return "section " + std::to_string(i) + " ends before it starts (H" + std::to_string(i + 1) + " = " +
                   std::to_string(header[i]) + " < H" + std::to_string(i) + " = " + std::to_string(header[i - 1]) + ")";
    if (header[MaxDigits] > fileSize)
        return "the sections end at H11 = " + std::to_string(header[MaxDigits]) + ", past the file's end at " +
               std::to_string(fileSize);
    for (int k = 1; k <= MaxDigits; ++k) {
        // The order check above rules out a negative length, and an empty section gives 0 and
        // passes.
        const int64_t bytes = static_cast<int64_t>(header[k]) - header[k - 1];
        const int size = recordSize(k, keypad);
        if (bytes % size != 0)
            return "section " + std::to_string(k) + " holds " + std::to_string(bytes) +
                   " bytes, not a whole number of " + std::to_string(size) + "-byte records";
    }
    return {};
}

uint32_t recordCountOf(const DictHeader &header, KeypadKind keypad)
{
    uint32_t count = 0;
    // Needs offsets that never decrease: a negative quotient would wrap to a huge unsigned count.
    for (int k = 1; k <= MaxDigits; ++k)
        count += static_cast<uint32_t>((header[k] - header[k - 1]) / recordSize(k, keypad));
    return count;
}

} // namespace keyspell
