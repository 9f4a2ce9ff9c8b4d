#include "dictionary.h"

#include "dict_header.h"
#include "generation.h"
#include "inout_error.h"
#include "keyletters.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace keyspell {

namespace {

// Bytes kept after an in-memory image's end.
constexpr size_t ImagePadding = 8;

constexpr uint32_t powerOfTen(int exponent)
{
    uint32_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The choice indexes met in one run of equal records. A run is a handful of
// words, so a short list serves; a long one (only a damaged file has those)
// moves to a bitmap of every index the records' index field can hold.
class ChoiceSet {
public:
    explicit ChoiceSet(int indexBytes) : indexBits_(8 * indexBytes) {}

    // Answers whether `index` is new.
    bool insert(uint32_t index)
    {
        if (bitmap_.empty()) {
            if (std::find(few_.begin(), few_.begin() + count_, index) != few_.begin() + count_)
                return false;
            if (count_ < few_.size()) {
                few_[count_++] = index;
                return true;
            }
            bitmap_.assign(size_t{1} << indexBits_, false);
            for (const uint32_t seen : few_)
                bitmap_[seen] = true;
        }
        if (bitmap_[index])
            return false;
        bitmap_[index] = true;
        return true;
    }

private:
    int indexBits_;
    std::array<uint32_t, 32> few_; // the first count_ are set
    size_t count_ = 0;
    std::vector<bool> bitmap_;
};

// Where a run's choice indexes go, each once: a damaged file may store a
// word twice; it is still one word.
class RunChoices {
public:
    RunChoices(int indexBytes, std::vector<uint32_t> &choices, std::vector<uint32_t> *records, uint32_t firstRecord)
        : seen_(indexBytes), choices_(choices), records_(records), firstRecord_(firstRecord)
    {
    }
    void add(uint32_t index, int64_t j)
    {
        if (!seen_.insert(index))
            return;
        choices_.push_back(index);
        if (records_)
            records_->push_back(firstRecord_ + static_cast<uint32_t>(j));
    }

private:
    ChoiceSet seen_;
    std::vector<uint32_t> &choices_;
    std::vector<uint32_t> *records_;
    uint32_t firstRecord_;
};

// The choice indexes of the run of records whose sort key is `target`, each
// once: the first record not below the target, then every equal one after it.
// The file and the in-memory image are searched alike, so that both answer
// alike even for a damaged file whose records are out of order.
// The search looks in [lo, hi) of the section's `count` records, which must
// hold the first record not below the target when there is one.
template <class RecordAt>
bool findRun(int64_t count, int64_t lo, int64_t hi, uint64_t target, int indexBytes, RecordAt recordAt,
             std::vector<uint32_t> &choices, std::vector<uint32_t> *records, uint32_t firstRecord)
{
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (recordAt(mid).sortKey < target)
            lo = mid + 1;
        else
            hi = mid;
    }
    RunChoices run(indexBytes, choices, records, firstRecord);
    bool found = false;
    for (int64_t j = lo; j < count; ++j) {
        const auto record = recordAt(j);
        if (record.sortKey != target)
            break;
        found = true;
        run.add(record.index, j);
    }
    return found;
}

constexpr std::array<uint32_t, MaxDigits + 1> PowersOfTen = {1,       10,       100,       1000,       10000, 100000,
                                                             1000000, 10000000, 100000000, 1000000000, 0};
constexpr std::array<uint32_t, MaxDigits + 1> PowersOfThree = {1, 3, 9, 27, 81, 243, 729, 2187, 6561, 19683, 59049};

// Whether n (below 1000) is written, without leading zeros, in digits that
// have letters (2 to 9) only.
constexpr std::array<bool, 1000> lettersOnlyTable()
{
    std::array<bool, 1000> table{};
    for (int n = 1; n < 1000; ++n) {
        bool letters = true;
        for (int rest = n; rest > 0; rest /= 10)
            letters = letters && rest % 10 >= 2;
        table[static_cast<size_t>(n)] = letters;
    }
    return table;
}
constexpr std::array<bool, 1000> LettersOnly = lettersOnlyTable();

constexpr bool everyClassicKeyHasThreeLetters()
{
    for (int digit = 2; digit <= 9; ++digit)
        if (lettersOnKey(digit, KeypadKind::Classic) != 3)
            return false;
    return true;
}
static_assert(everyClassicKeyHasThreeLetters(), "any classic choice index below 3^k picks letters of its keys");

// Whether a record of section k keeps the rules every record of a sound file
// keeps (as keyspell-dict check has them): a number of k digits, each with
// letters, and a letter choice within each key's letters. The choice index's
// lowest base digit is the number's first digit. Three digits at a time, as
// it runs over every record of a file read in memory.
bool recordIsSound(uint64_t sortKey, uint32_t index, int k, KeypadKind keypad)
{
    const auto key = static_cast<uint32_t>(sortKey >> 8);
    const auto tenth = static_cast<uint32_t>(sortKey & 0xFF);
    const int keyDigits = k < MaxDigits ? k : MaxDigits - 1;
    if (key < PowersOfTen[keyDigits - 1] || key >= PowersOfTen[keyDigits])
        return false;
    uint32_t rest = key;
    for (int digits = keyDigits; digits > 3; digits -= 3) {
        const uint32_t group = rest % 1000; // its leading zeros are digits too
        if (group < 100 || !LettersOnly[group])
            return false;
        rest /= 1000;
    }
    if (!LettersOnly[rest] || (k == MaxDigits ? tenth < 2 || tenth > 9 : tenth != 0))
        return false;
    if (keypad == KeypadKind::Classic)
        return index < PowersOfThree[k];
    if (index >> (2 * k) != 0)
        return false;
    // A fourth letter (choice 3) only on a key that has one.
    for (uint32_t fourths = index & index >> 1 & 0x55555u; fourths != 0; fourths &= fourths - 1) {
        const int at = __builtin_ctz(fourths) / 2;
        const uint32_t digit = at < keyDigits ? key / PowersOfTen[keyDigits - 1 - at] % 10 : tenth;
        if (lettersOnKey(static_cast<int>(digit), keypad) < 4)
            return false;
    }
    return true;
}

// The bisection of a search whose records may be damaged: every record it
// reads is checked as above, and against the order of the records read
// before it (`low`, `high`: the sort keys known to lie before lo and at hi),
// so that an answer never rests on a damaged record: `damaged(j)` is called
// (and does not return) for the first one that breaks a rule.
struct CheckedSearch {
    int64_t lo, hi;
    uint64_t target;
    int k;
    KeypadKind keypad;
    uint64_t low = 0, high = UINT64_MAX;

    // Halves [lo, hi) until it holds `width` records at most.
    template <class RecordAt, class Damaged>
    void narrow(int64_t width, RecordAt recordAt, Damaged damaged)
    {
        while (hi - lo > width) {
            const int64_t mid = lo + (hi - lo) / 2;
            const auto record = recordAt(mid);
            if (record.sortKey < low || record.sortKey > high ||
                !recordIsSound(record.sortKey, record.index, k, keypad))
                damaged(mid);
            if (record.sortKey < target) {
                lo = mid + 1;
                low = record.sortKey;
            } else {
                hi = mid;
                high = record.sortKey;
            }
        }
    }

    // findRun's answer, from the search narrowed so far.
    template <class RecordAt, class Damaged>
    bool findRun(int64_t count, int indexBytes, RecordAt recordAt, Damaged damaged, std::vector<uint32_t> &choices,
                 std::vector<uint32_t> *records, uint32_t firstRecord)
    {
        narrow(0, recordAt, damaged);
        RunChoices run(indexBytes, choices, records, firstRecord);
        bool found = false;
        uint64_t previous = low;
        for (int64_t j = lo; j < count; ++j) {
            const auto record = recordAt(j);
            // The first record from lo on is the first not below the target.
            if (record.sortKey < previous || (j == lo && record.sortKey < target) ||
                !recordIsSound(record.sortKey, record.index, k, keypad))
                damaged(j);
            previous = record.sortKey;
            if (record.sortKey != target)
                break;
            found = true;
            run.add(record.index, j);
        }
        return found;
    }
};

} // namespace

Dictionary::~Dictionary() { close(); }

void Dictionary::open()
{
    close();
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before the
    // check below could refuse it.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw InOutError::fromErrno(errno);
    fd_ = fd;
    try {
        const long long size = regularFileSize(fd_, ErrorCode::NotADictionary);
        unsigned char bytes[ModernHeaderBytes];
        readExactly(bytes, HeaderBytes, 0);
        keypad_ = keypadOfHeader(bytes, HeaderBytes);
        if (keypad_ == KeypadKind::Modern) {
            if (size < ModernHeaderBytes)
                throw InOutError(ErrorCode::NotADictionary);
            readExactly(bytes + HeaderBytes, ModernHeaderBytes - HeaderBytes, HeaderBytes);
        }
        header_ = parseHeader(bytes, keypad_);
        if (!readerHeaderFault(header_, size, keypad_).empty())
            throw InOutError(ErrorCode::NotADictionary);
        fileSize_ = size;
        uint32_t first = 0;
        for (int k = 1; k <= MaxDigits; ++k) {
            firstRecord_[k] = first;
            first += static_cast<uint32_t>((header_[k] - header_[k - 1]) / recordSize(k, keypad_));
        }
    } catch (...) {
        close();
        throw;
    }
}

void Dictionary::openInMemory()
{
    open();
    // A file cut short is read where it is: a lookup past its end then fails
    // as reading the file would.
    if (header_[MaxDigits] > fileSize_)
        return;
    // A few bytes more than the file, so that any record can be read with one 8-byte load.
    std::vector<unsigned char> image(static_cast<size_t>(header_[MaxDigits]) + ImagePadding);
    try {
        readExactly(image.data(), header_[MaxDigits], 0);
    } catch (...) {
        close();
        throw;
    }
    image_.swap(image);
    inMemory_ = true;
    indexPrefixes();
    indexLengths();
}

void Dictionary::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    generation_ = newGeneration();
    keypad_ = KeypadKind::Classic;
    inMemory_ = false;
    image_ = {};
    for (std::vector<uint32_t> &starts : prefixStarts_)
        starts = {};
    prefixLengths_ = {};
    fineLengths_ = {};
    coarseAnswers_ = 0;
}

void Dictionary::readExactly(void *buffer, int64_t size, int64_t offset) const
{
    // A record offset before the file's start comes only from a damaged header;
    // it fails like the seek it stands for.
    if (offset < 0)
        throw InOutError::fromErrno(EINVAL);
    auto *out = static_cast<unsigned char *>(buffer);
    while (size > 0) {
        const ssize_t got = ::pread(fd_, out, static_cast<size_t>(size), static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError::fromErrno(errno);
        }
        if (got == 0)
            throw InOutError(ErrorCode::ReadBeyondEnd);
        out += got;
        size -= got;
        offset += got;
    }
}

Dictionary::Record Dictionary::readRecord(int64_t sectionStart, int64_t j, const RecordLayout &layout) const
{
    unsigned char bytes[8];
    readExactly(bytes, layout.size, sectionStart + j * layout.size);
    const uint32_t key = littleEndian(bytes, layout.keyBytes);
    const uint32_t tenth = layout.tenthBytes ? bytes[layout.keyBytes] : 0;
    return {sortKeyOf(key, tenth), littleEndian(bytes + layout.keyBytes + layout.tenthBytes, layout.indexBytes)};
}

namespace {

// The records of one section of the image in memory, each read with one 8-byte
// load (the image is padded for the last one); the fields' places are worked
// out once for the whole search.
class ImageRecords {
public:
    ImageRecords(const unsigned char *section, const RecordLayout &layout)
        : section_(section), size_(layout.size), keyBits_(8 * layout.keyBytes), keyMask_((uint64_t{1} << keyBits_) - 1),
          tenthMask_(layout.tenthBytes ? 0xFF : 0), indexShift_(keyBits_ + 8 * layout.tenthBytes),
          indexMask_((uint64_t{1} << (8 * layout.indexBytes)) - 1)
    {
    }

    template <class Record>
    Record at(int64_t j) const
    {
        const unsigned char *at = section_ + j * size_;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        uint64_t bytes;
        std::memcpy(&bytes, at, sizeof bytes);
#else
        const uint64_t bytes = uint64_t{littleEndian(at, 4)} | uint64_t{littleEndian(at + 4, 4)} << 32;
#endif
        const uint64_t key = bytes & keyMask_;
        const uint64_t tenth = bytes >> keyBits_ & tenthMask_;
        return {key << 8 | tenth, static_cast<uint32_t>(bytes >> indexShift_ & indexMask_)};
    }

private:
    const unsigned char *section_;
    int64_t size_;
    int keyBits_;
    uint64_t keyMask_, tenthMask_;
    int indexShift_;
    uint64_t indexMask_;
};

} // namespace

bool Dictionary::lookupNumber(const std::string &digits, StringList &words)
{
    std::vector<uint32_t> choices;
    if (!lookupChoices(digits, choices))
        return false;
    for (const uint32_t choice : choices)
        words.push_back(decodeCombination(choice, digits, keypad_));
    return true;
}

bool Dictionary::lookupChoices(std::string_view digits, std::vector<uint32_t> &choices, std::vector<uint32_t> *records)
{
    if (!isOpen())
        return false;
    const int k = static_cast<int>(digits.size());
    if (k < 1 || k > MaxDigits)
        return false;

    uint32_t targetKey = 0;
    uint32_t targetTenth = 0;
    for (int i = 0; i < k; ++i) {
        const char ch = digits[i];
        if (ch < '0' || ch > '9')
            return false;
        if (i < 9)
            targetKey = targetKey * 10 + static_cast<uint32_t>(ch - '0');
        else
            targetTenth = static_cast<uint32_t>(ch - '0');
    }

    const RecordLayout layout = layoutForLength(k, keypad_);
    const int64_t start = header_[k - 1];
    const int64_t end = header_[k];
    const int64_t count = end > start ? (end - start) / layout.size : 0;
    const uint64_t target = sortKeyOf(targetKey, targetTenth);
    if (inMemory_) {
        const ImageRecords image(image_.data() + start, layout);
        int64_t lo = 0, hi = count;
        const std::vector<uint32_t> &starts = prefixStarts_[k];
        if (!starts.empty()) {
            uint32_t prefix = 0;
            for (int i = 0; i < prefixDigitsOf(k); ++i)
                prefix = prefix * 10 + static_cast<uint32_t>(digits[i] - '0');
            lo = starts[prefix];
            hi = starts[prefix + 1];
            if (lo == hi)
                return false; // no number starts so: the table alone answers
        }
        const auto recordAt = [&image](int64_t j) { return image.at<Record>(j); };
        // A section found sound at opening is searched as it is; any other, checking what it reads.
        if (!starts.empty())
            return findRun(count, lo, hi, target, layout.indexBytes, recordAt, choices, records, firstRecord_[k]);
        CheckedSearch search{lo, hi, target, k, keypad_};
        return search.findRun(
            count, layout.indexBytes, recordAt, [this, k](int64_t j) { throwDamaged(k, j); }, choices, records,
            firstRecord_[k]);
    }
    ++fileLookups_;
    // The search reads one record at a time only while its range is wide;
    // the rest of it, and mostly the run, come from one read of the range.
    constexpr int64_t BlockBytes = 2048;
    const int64_t blockRecords = BlockBytes / layout.size;
    CheckedSearch search{0, count, target, k, keypad_};
    const auto damaged = [this, k](int64_t j) { throwDamaged(k, j); };
    search.narrow(
        blockRecords, [&](int64_t j) { return readRecord(start, j, layout); }, damaged);
    const int64_t blockStart = search.lo;
    const int64_t blockEnd = std::min(count, blockStart + 2 * blockRecords);
    unsigned char block[2 * BlockBytes + ImagePadding] = {};
    if (blockEnd > blockStart)
        readExactly(block, (blockEnd - blockStart) * layout.size, start + blockStart * layout.size);
    const ImageRecords inBlock(block, layout);
    return search.findRun(
        count, layout.indexBytes,
        [&](int64_t j) {
            return j >= blockStart && j < blockEnd ? inBlock.at<Record>(j - blockStart) : readRecord(start, j, layout);
        },
        damaged, choices, records, firstRecord_[k]);
}

void Dictionary::throwDamaged(int section, int64_t record) const
{
    Error error(ErrorCode::DamagedDictionary, {std::to_string(record), std::to_string(section)});
    error.path = path_;
    throw DamagedDictionary(error);
}

void Dictionary::indexPrefixes()
{
    for (int k = 1; k <= MaxDigits; ++k) {
        std::vector<uint32_t> &starts = prefixStarts_[k];
        starts.clear();
        const RecordLayout layout = layoutForLength(k, keypad_);
        const int64_t start = header_[k - 1];
        const int64_t count = header_[k] > start ? (header_[k] - start) / layout.size : 0;
        const int digits = prefixDigitsOf(k);
        const uint32_t buckets = powerOfTen(digits);
        const uint32_t below = powerOfTen(std::min(k, 9) - digits); // a key divided by it leaves those digits
        std::vector<uint32_t> table(buckets + 1);
        const ImageRecords image(image_.data() + start, layout);
        uint32_t next = 0; // the first prefix whose start is not yet known
        uint64_t previous = 0;
        bool sound = true;
        for (int64_t j = 0; j < count && sound; ++j) {
            const Record record = image.at<Record>(j);
            const uint64_t prefix = (record.sortKey >> 8) / below;
            // Records out of order or that break a record's rules come only
            // from a damaged section, which is searched whole, each record
            // it reads checked, as on disk.
            sound = record.sortKey >= previous && prefix < buckets &&
                    recordIsSound(record.sortKey, record.index, k, keypad_);
            previous = record.sortKey;
            for (; sound && next <= prefix; ++next)
                table[next] = static_cast<uint32_t>(j);
        }
        if (!sound)
            continue;
        for (; next <= buckets; ++next)
            table[next] = static_cast<uint32_t>(count);
        starts.swap(table);
    }
}

void Dictionary::indexLengths()
{
    const uint32_t prefixes = powerOfTen(PrefixDigits);
    prefixLengths_.assign(prefixes, 0);
    for (int k = 1; k <= MaxDigits; ++k) {
        const std::vector<uint32_t> &starts = prefixStarts_[k];
        // A section of fewer digits is indexed by all its digits: prefix p
        // holds its word when its first k digits are one.
        const uint32_t shorter = powerOfTen(PrefixDigits - prefixDigitsOf(k));
        for (uint32_t p = 0; p < prefixes; ++p) {
            const uint32_t q = p / shorter;
            if (starts.empty() || starts[q] < starts[q + 1])
                prefixLengths_[p] = static_cast<uint16_t>(prefixLengths_[p] | 1u << k);
        }
    }
}

uint32_t Dictionary::lengthsFrom(std::string_view digits)
{
    constexpr uint32_t Every = (1u << (MaxDigits + 1)) - 2;
    if (prefixLengths_.empty() || digits.empty())
        return Every;
    for (const char ch : digits.substr(0, FineDigits))
        if (ch < '0' || ch > '9')
            return 0; // a lookup of anything but digits finds nothing
    if (digits.size() < PrefixDigits) {
        // Exact for the lengths these digits can hold, from the sections' own tables.
        uint32_t lengths = Every & ~((2u << digits.size()) - 1);
        uint32_t prefix = 0;
        for (size_t k = 1; k <= digits.size(); ++k) {
            prefix = prefix * 10 + static_cast<uint32_t>(digits[k - 1] - '0');
            const std::vector<uint32_t> &starts = prefixStarts_[k];
            if (starts.empty() || starts[prefix] < starts[prefix + 1])
                lengths |= 1u << k;
        }
        return lengths;
    }
    // A run of many numbers earns the finer table.
    if (fineLengths_.empty() && ++coarseAnswers_ == FineTableAfter)
        indexFineLengths();
    if (digits.size() >= FineDigits && !fineLengths_.empty()) {
        uint32_t fine = 0;
        bool letters = true;
        for (size_t i = 0; i < FineDigits; ++i) {
            letters = letters && digits[i] >= '2';
            fine = fine * 8 + static_cast<uint32_t>(digits[i] - '2');
        }
        if (letters)
            return fineLengths_[fine] | fineUnfiltered_;
    }
    uint32_t prefix = 0;
    for (size_t i = 0; i < PrefixDigits; ++i)
        prefix = prefix * 10 + static_cast<uint32_t>(digits[i] - '0');
    return prefixLengths_[prefix];
}

void Dictionary::indexFineLengths()
{
    constexpr uint32_t Slots = 1u << (3 * FineDigits);
    fineLengths_.assign(Slots, 0);
    fineUnfiltered_ = 0;
    for (int k = 1; k <= MaxDigits; ++k) {
        const RecordLayout layout = layoutForLength(k, keypad_);
        const int64_t start = header_[k - 1];
        const int64_t count = header_[k] > start ? (header_[k] - start) / layout.size : 0;
        const ImageRecords image(image_.data() + start, layout);
        const int used = std::min(k, FineDigits);
        // What a key is divided by to leave its first `used` digits, and the place of the first.
        const uint32_t below = powerOfTen(std::min(k, 9) - used);
        const uint32_t firstDigit = powerOfTen(used - 1);
        // A word of fewer digits than the table's stands in every slot its digits begin.
        const uint32_t span = 1u << (3 * (FineDigits - used));
        for (int64_t j = 0; j < count; ++j) {
            const uint32_t key = static_cast<uint32_t>(image.at<Record>(j).sortKey >> 8) / below;
            uint32_t slot = 0;
            bool letters = true;
            for (uint32_t divisor = firstDigit; divisor > 0; divisor /= 10) {
                const uint32_t digit = key / divisor % 10;
                letters = letters && digit >= 2;
                slot = slot * 8 + (digit >= 2 ? digit - 2 : 0);
            }
            if (!letters) {
                // Only a damaged file stores digits without letters: its lengths go unfiltered.
                fineUnfiltered_ |= 1u << k;
                continue;
            }
            for (uint32_t s = slot * span; s < (slot + 1) * span; ++s)
                fineLengths_[s] = static_cast<uint16_t>(fineLengths_[s] | 1u << k);
        }
    }
}

std::string Dictionary::decodeCombination(uint32_t index, std::string_view digits, KeypadKind keypad)
{
    const uint32_t base = static_cast<uint32_t>(choiceBase(keypad));
    std::string word(digits.size(), ' ');
    for (size_t i = 0; i < digits.size(); ++i) {
        const char ch = digits[i];
        // A choice past a key's letters comes only from a damaged file; it reads as
        // the key's last letter rather than another key's.
        const int digit = ch - '0';
        const int choice = static_cast<int>(index % base);
        // 0 and 1 carry no letters: such a position stands for itself.
        word[i] = (ch >= '2' && ch <= '9') ? keyLetter(digit, std::min(choice, lettersOnKey(digit, keypad) - 1), keypad)
                                           : ch;
        index /= base;
    }
    return word;
}

int Dictionary::compareKeys(uint32_t key, uint32_t tenth, uint32_t targetKey, uint32_t targetTenth)
{
    if (key != targetKey)
        return key < targetKey ? -1 : 1;
    if (tenth != targetTenth)
        return tenth < targetTenth ? -1 : 1;
    return 0;
}

} // namespace keyspell
