/*
 * Loads a dictionary file into memory, finds the first fault in it and hands its records one by
 * one to a visitor. The image starts with a table of 32-bit offsets; two neighbouring offsets
 * bound the section for one number length, and a section is a run of fixed-size records. The
 * readers of single values check no bounds, so an image has to pass FindDictionaryFault before
 * ForEachStoredWord walks it.
 */
#include "dict_inspect.h"

#include "inout_error.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace keyspell {

namespace {

// Goes from the last byte to the first, so the bytes 34 12 (hex) give 0x1234. With more than 4
// bytes the high ones would be shifted out of the value.
uint32_t ReadLittleEndian(const std::vector<unsigned char> &image, size_t at, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | image[at + i];
    return value;
}

int32_t HeaderOffset(const std::vector<unsigned char> &image, int i)
{
    return static_cast<int32_t>(ReadLittleEndian(image, 4 * static_cast<size_t>(i), 4));
}

StoredWord RecordAt(const std::vector<unsigned char> &image, size_t at, int k)
{
    const RecordLayout layout = LayoutForLength(k);
    StoredWord word;
    word.length = k;
    word.key = ReadLittleEndian(image, at, layout.keyBytes);
    word.tenth = layout.tenthBytes ? image[at + layout.keyBytes] : 0;
    word.index = ReadLittleEndian(image, at + layout.keyBytes + layout.tenthBytes, layout.indexBytes);
    return word;
}

uint32_t PowerOfThree(int k)
{
    uint32_t value = 1;
    while (k-- > 0)
        value *= 3;
    return value;
}

} // namespace

// Puts back the leading zeros that a number loses: key 225 of length 4 gives "0225". At length 10
// the key holds the first nine digits and `tenth` the last. A key with too many digits is not cut,
// and FindDictionaryFault knows it by the longer string.
std::string StoredWord::Number() const
{
    std::string digits = std::to_string(key);
    const size_t keyDigits = length == 10 ? 9 : static_cast<size_t>(length);
    if (digits.size() < keyDigits)
        digits.insert(0, keyDigits - digits.size(), '0');
    if (length == 10)
        digits += static_cast<char>('0' + tenth % 10);
    return digits;
}

std::vector<unsigned char> ReadWholeFile(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw EInOutError::FromErrno(errno);
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    // errno is kept before fclose, which may change it.
    const bool failed = std::ferror(file);
    const int error = errno;
    std::fclose(file);
    if (failed)
        throw EInOutError::FromErrno(error);
    return bytes;
}

std::string FindDictionaryFault(const std::vector<unsigned char> &image)
{
    if (image.size() < static_cast<size_t>(HeaderBytes))
        return "the file is shorter than its 44-byte header";
    // A negative offset is caught here, before the casts to size_t below would turn it into a huge
    // one.
    for (int i = 0; i < HeaderCount; ++i) {
        const int64_t offset = HeaderOffset(image, i);
        if (offset < HeaderBytes || offset > static_cast<int64_t>(image.size()))
            return "header offset H" + std::to_string(i + 1) + " = " + std::to_string(offset) +
                   " lies outside the file's sections (44.." + std::to_string(image.size()) + ")";
        // Equal offsets pass: they bound an empty section.
        if (i > 0 && offset < HeaderOffset(image, i - 1))
            return "section " + std::to_string(i) + " ends before it starts";
    }
    for (int k = 1; k <= MaxDigits; ++k) {
        const RecordLayout layout = LayoutForLength(k);
        const size_t start = static_cast<size_t>(HeaderOffset(image, k - 1));
        const size_t end = static_cast<size_t>(HeaderOffset(image, k));
        // With whole records only, the loop below never reads past the section's end.
        if ((end - start) % static_cast<size_t>(layout.size) != 0)
            return "section " + std::to_string(k) + " holds " + std::to_string(end - start) +
                   " bytes, not a whole number of " + std::to_string(layout.size) + "-byte records";
        // Three letters to a digit: section 4 allows the indexes 0 to 80.
        const uint32_t choices = PowerOfThree(k);
        StoredWord previous{};
        for (size_t at = start; at < end; at += static_cast<size_t>(layout.size)) {
            const StoredWord word = RecordAt(image, at, k);
            const std::string where = "record " + std::to_string((at - start) / layout.size) + " of section " +
                                      std::to_string(k);
            const std::string number = word.Number();
            if (number.size() != static_cast<size_t>(k))
                return where + ": key " + std::to_string(word.key) + " has more than " + std::to_string(k) + " digits";
            if (number.find_first_of("01") != std::string::npos)
                return where + ": number " + number + " holds a digit without letters (0 or 1)";
            if (word.index >= choices)
                return where + ": choice index " + std::to_string(word.index) + " is not below 3^" +
                       std::to_string(k) + " = " + std::to_string(choices);
            // Equal numbers pass, since several words may share one, as BALL and CALL share 2255.
            // The first record has no predecessor to compare with.
            if (at != start &&
                TWordDictionary::CompareKeys(word.key, word.tenth, previous.key, previous.tenth) < 0)
                return where + ": number " + number + " is out of order after " + previous.Number();
            previous = word;
        }
    }
    return {};
}

void ForEachStoredWord(const std::vector<unsigned char> &image, const std::function<void(const StoredWord &)> &visit)
{
    for (int k = 1; k <= MaxDigits; ++k) {
        const size_t size = static_cast<size_t>(LayoutForLength(k).size);
        const size_t start = static_cast<size_t>(HeaderOffset(image, k - 1));
        const size_t end = static_cast<size_t>(HeaderOffset(image, k));
        for (size_t at = start; at + size <= end; at += size)
            visit(RecordAt(image, at, k));
    }
}

} // namespace keyspell
