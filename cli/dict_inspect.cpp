/*
 * Loads a dictionary file into memory, checks it and walks its records. Section k, for numbers of
 * k digits, lies between the header's offsets k-1 and k, and both walks rest on this.
 * readDictionaryFile reads and checks the header, then reads the sections and hands the image to
 * the record checks, so the fault it returns is the first one met. The keypad is worked out from
 * the image's own first bytes. forEachStoredWord checks nothing, so a fault must be ruled out
 * before it is called.
 */
#include "dict_inspect.h"

#include "dict_header.h"
#include "inout_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <unordered_set>

namespace keyspell {

namespace {

// The offsets fill the last HeaderBytes of the header; a longer header has its extra bytes in
// front of them. `i` runs from 0 to MaxDigits, the last being the end of the sections.
int32_t headerOffset(const std::vector<unsigned char> &image, int i, KeypadKind keypad)
{
    const size_t at = static_cast<size_t>(headerBytesOf(keypad) - HeaderBytes) + 4 * static_cast<size_t>(i);
    return static_cast<int32_t>(littleEndian(image.data() + at, 4));
}

// A record is its key, then the tenth digit if the layout has one, then the choice index. The
// whole record must lie in the image: no bound is checked here.
StoredWord recordAt(const std::vector<unsigned char> &image, size_t at, int k, KeypadKind keypad)
{
    const RecordLayout layout = layoutForLength(k, keypad);
    StoredWord word;
    word.length = k;
    word.key = littleEndian(image.data() + at, layout.keyBytes);
    word.tenth = layout.tenthBytes ? image[at + layout.keyBytes] : 0;
    word.index = littleEndian(image.data() + at + layout.keyBytes + layout.tenthBytes, layout.indexBytes);
    return word;
}

uint32_t power(uint32_t base, int k)
{
    uint32_t value = 1;
    while (k-- > 0)
        value *= base;
    return value;
}

std::string shorterThanHeader(KeypadKind keypad)
{
    return "the file is shorter than its " + std::to_string(headerBytesOf(keypad)) + "-byte header";
}

// The keypad of an image, from as much of its start as there is.
KeypadKind keypadOfImage(const std::vector<unsigned char> &image)
{
    return keypadOfHeader(image.data(), static_cast<int64_t>(image.size()));
}

// The first position of `number` whose letter choice lies past its key's
// letters (a base-4 digit 3 on a key of three letters), or -1.
int choicePastKey(uint32_t index, const std::string &number, KeypadKind keypad)
{
    // The first letter's choice is the lowest digit of the index. Index 14 for number 23 in base
    // 4: 14 % 4 = 2 is a letter of key 2, then 14 / 4 = 3 asks for a fourth letter on key 3, so 1
    // is returned.
    const uint32_t base = static_cast<uint32_t>(choiceBase(keypad));
    for (size_t i = 0; i < number.size(); ++i, index /= base)
        if (static_cast<int>(index % base) >= lettersOnKey(number[i] - '0', keypad))
            return static_cast<int>(i);
    return -1;
}

} // namespace

// Leading zeros are lost in the key and put back here: key 25 of length 3 gives "025". A key with
// too many digits is not cut, and findRecordFault finds it by the number's size.
std::string StoredWord::number() const
{
    std::string digits = std::to_string(key);
    const size_t keyDigits = length == 10 ? 9 : static_cast<size_t>(length);
    if (digits.size() < keyDigits)
        digits.insert(0, keyDigits - digits.size(), '0');
    // The remainder keeps this one character long even for a stored value above 9.
    if (length == 10)
        digits += static_cast<char>('0' + tenth % 10);
    return digits;
}

namespace {

// Closes the file however reading ends.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string &path)
    {
        // O_NONBLOCK: a FIFO is refused below instead of waited on.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0)
            throw InOutError::fromErrno(errno);
    }
    ~ReadOnlyFile() { ::close(fd_); }
    // A copy would close the same descriptor twice.
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // The qualified name is needed: inside the class the plain one finds this member, which hides
    // the free function.
    int64_t regularFileSize() const { return keyspell::regularFileSize(fd_, ErrorCode::SpecialFile); }

    // Reads up to `size` bytes from `offset`; fewer only at the file's end.
    size_t read(unsigned char *buffer, size_t size, int64_t offset) const
    {
        size_t done = 0;
        while (done < size) {
            // pread may give fewer bytes than asked for, so the loop goes on from `done`.
            const ssize_t got = ::pread(fd_, buffer + done, size - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw InOutError::fromErrno(errno);
            if (got == 0)
                break;
            done += static_cast<size_t>(got);
        }
        return done;
    }

private:
    int fd_;
};

} // namespace

// The first fault of the records of a sound header's sections, as far as
// the image holds them: whole records only.
std::string findRecordFault(const std::vector<unsigned char> &image);

// A broken rule comes back in `fault`, with the image as far as it was read; a failed read is
// thrown.
DictionaryFile readDictionaryFile(const std::string &path, bool asTheReader)
{
    const ReadOnlyFile file(path);
    const int64_t size = file.regularFileSize();
    DictionaryFile dictionary;
    // The classic header's length first: only a modern file's magic asks for more.
    dictionary.image.resize(HeaderBytes);
    size_t start = file.read(dictionary.image.data(), HeaderBytes, 0);
    dictionary.image.resize(start);
    dictionary.keypad = keypadOfImage(dictionary.image);
    const auto headerBytes = static_cast<size_t>(headerBytesOf(dictionary.keypad));
    if (start == static_cast<size_t>(HeaderBytes) && headerBytes > start) {
        dictionary.image.resize(headerBytes);
        start += file.read(dictionary.image.data() + start, headerBytes - start, static_cast<int64_t>(start));
        dictionary.image.resize(start);
    }
    if (start < headerBytes) {
        dictionary.fault = shorterThanHeader(dictionary.keypad);
        return dictionary;
    }
    const DictHeader header = parseHeader(dictionary.image.data(), dictionary.keypad);
    dictionary.fault = asTheReader ? readerHeaderFault(header, size, dictionary.keypad)
                                   : headerFault(header, size, dictionary.keypad);
    if (!dictionary.fault.empty())
        return dictionary;
    // The reader answers what a file cut short holds; so does a listing of it.
    const auto claimed = static_cast<size_t>(header[MaxDigits]);
    // Memory is taken for no more than the file holds, whatever the header claims. A claim of 5000
    // bytes in a file of 3000 gives an end of 3000 and cutShort true.
    const size_t end = std::min(claimed, static_cast<size_t>(size));
    dictionary.cutShort = claimed > end;
    dictionary.image.resize(end);
    if (file.read(dictionary.image.data() + headerBytes, end - headerBytes, static_cast<int64_t>(headerBytes)) <
        end - headerBytes)
        throw InOutError(ErrorCode::ReadBeyondEnd); // cut short while being read
    // findDictionaryFault applies the builder's header rules, which could refuse what the reader's
    // rules have just let through, so the reader's way goes straight to the records.
    dictionary.fault = asTheReader ? findRecordFault(dictionary.image) : findDictionaryFault(dictionary.image);
    return dictionary;
}

// The order matters: the header must be long enough before parseHeader reads it, and must keep its
// rules before findRecordFault uses its offsets as positions.
std::string findDictionaryFault(const std::vector<unsigned char> &image)
{
    const KeypadKind keypad = keypadOfImage(image);
    if (image.size() < static_cast<size_t>(headerBytesOf(keypad)))
        return shorterThanHeader(keypad);
    const std::string fault = headerFault(parseHeader(image.data(), keypad), static_cast<int64_t>(image.size()),
                                          keypad);
    if (!fault.empty())
        return fault;
    return findRecordFault(image);
}

std::string findRecordFault(const std::vector<unsigned char> &image)
{
    const KeypadKind keypad = keypadOfImage(image);
    const uint32_t base = static_cast<uint32_t>(choiceBase(keypad));
    for (int k = 1; k <= MaxDigits; ++k) {
        const RecordLayout layout = layoutForLength(k, keypad);
        const size_t start = static_cast<size_t>(headerOffset(image, k - 1, keypad));
        // In a file cut short the offsets may lie past the image. The end is held to the image's
        // size, and a section that starts beyond it gives no records.
        const size_t end = std::min(static_cast<size_t>(headerOffset(image, k, keypad)), image.size());
        const uint32_t choices = power(base, k);
        StoredWord previous{};
        std::unordered_set<uint32_t> runChoices; // the choice indexes of the current number
        for (size_t at = start; at + static_cast<size_t>(layout.size) <= end; at += static_cast<size_t>(layout.size)) {
            const StoredWord word = recordAt(image, at, k, keypad);
            const std::string where = "record " + std::to_string((at - start) / layout.size) + " of section " +
                                      std::to_string(k);
            // Checked before number() is called, which reduces the tenth digit to 0 to 9 and would
            // hide the fault.
            if (word.tenth > 9)
                return where + ": tenth digit " + std::to_string(word.tenth) + " is not a digit 0 to 9";
            const std::string number = word.number();
            if (number.size() != static_cast<size_t>(k))
                return where + ": key " + std::to_string(word.key) + " has more than " + std::to_string(k) + " digits";
            if (number.find_first_of("01") != std::string::npos)
                return where + ": number " + number + " holds a digit without letters (0 or 1)";
            if (word.index >= choices)
                return where + ": choice index " + std::to_string(word.index) + " is not below " +
                       std::to_string(base) + "^" + std::to_string(k) + " = " + std::to_string(choices);
            const int past = choicePastKey(word.index, number, keypad);
            if (past >= 0)
                return where + ": choice index " + std::to_string(word.index) + " picks letter 4 of key " +
                       number[static_cast<size_t>(past)] + ", which has 3";
            // 1 starts a new number, 0 stays on the same one, and a negative value breaks the sort
            // order. The first record has nothing before it, so it counts as 1.
            const int order = at == start ? 1
                                          : Dictionary::compareKeys(word.key, word.tenth, previous.key, previous.tenth);
            if (order < 0)
                return where + ": number " + number + " is out of order after " + previous.number();
            // Sorting keeps a number's records side by side, so the set need hold no more than one
            // number's choices to find a repeat.
            if (order > 0)
                runChoices.clear();
            if (!runChoices.insert(word.index).second)
                return where + ": number " + number + " stores the word " +
                       Dictionary::decodeCombination(word.index, number, keypad) + " again";
            previous = word;
        }
    }
    return {};
}

// Uses the same bounds as findRecordFault, so the records visited are the ones it checks. A caller
// may count the calls to get a record's place in the file across sections.
void forEachStoredWord(const std::vector<unsigned char> &image, const std::function<void(const StoredWord &)> &visit)
{
    const KeypadKind keypad = keypadOfImage(image);
    for (int k = 1; k <= MaxDigits; ++k) {
        const size_t size = static_cast<size_t>(layoutForLength(k, keypad).size);
        const size_t start = static_cast<size_t>(headerOffset(image, k - 1, keypad));
        const size_t end = std::min(static_cast<size_t>(headerOffset(image, k, keypad)), image.size());
        for (size_t at = start; at + size <= end; at += size)
            visit(recordAt(image, at, k, keypad));
    }
}

} // namespace keyspell
