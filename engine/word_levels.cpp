#include "word_levels.h"

#include "open_file.h"

#include "common_score.h"
#include "dict_header.h"
#include "generation.h"
#include "heap_policy.h"
#include "inout_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace keyspell {

namespace {

// Version 4 holds costs and pairs; version 3, costs; versions 1 and 2, levels.
constexpr uint32_t PairsVersion = 4;
constexpr uint32_t CostsVersion = 3;
constexpr uint32_t LevelsVersion = 2;
// Version 1 had no dictionary time: its levels start here.
constexpr size_t FirstVersionHeaderBytes = 40;
// No dictionary holds more records than 2^31 (ten sections of at most 2^31
// bytes), nor have its levels and pairs together more bytes than this.
constexpr long long MostLevelsBytes = 1LL << 36;

uint64_t load64(const unsigned char *bytes)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint64_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
#else
    return uint64_t{littleEndian(bytes, 4)} | uint64_t{littleEndian(bytes + 4, 4)} << 32;
#endif
}

void put(std::vector<unsigned char> &out, size_t at, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

uint64_t rotateLeft(uint64_t value, int bits) { return value << bits | value >> (64 - bits); }

// The number of records of a dictionary whose first `available` bytes are
// `dictionary` and whose file is `size` bytes long, or -1 when its header is
// not sound.
int64_t recordsOf(const unsigned char *dictionary, size_t available, size_t size)
{
    const KeypadKind keypad = keypadOfHeader(dictionary, static_cast<int64_t>(available));
    if (available < static_cast<size_t>(headerBytesOf(keypad)))
        return -1;
    const DictHeader header = parseHeader(dictionary, keypad);
    if (!headerFault(header, static_cast<int64_t>(size), keypad).empty())
        return -1;
    return recordCountOf(header, keypad);
}

// What a companion's header says of its levels, checked against the file's size.
struct LevelsHeader {
    uint32_t count;         // of records
    size_t levelsStart;     // where their levels start
    int64_t dictionaryTime; // 0: unknown
    LevelsKind kind;
    bool pairs; // version 4: the pairs follow the levels
};

// Where version 4's parts start, after N levels, for P pairs.
struct PairsLayout {
    uint64_t count, index, pairs, end;
    PairsLayout(uint64_t records, uint64_t pairCount)
        : count(LevelsHeaderBytes + records), index(count + 4), pairs(index + 4 * (records + 1)),
          end(pairs + 4 * pairCount)
    {
    }
};

// `bytes` holds the first LevelsHeaderBytes of the file, or the whole file if shorter.
LevelsHeader checkedHeader(const unsigned char *bytes, size_t size)
{
    if (size < FirstVersionHeaderBytes || std::memcmp(bytes, LevelsMagic, sizeof LevelsMagic) != 0)
        throw InOutError(ErrorCode::NotALevelsFile);
    const uint32_t version = littleEndian(bytes + 16, 4);
    if (version < 1 || version > PairsVersion)
        throw InOutError(ErrorCode::NotALevelsFile);
    const size_t levelsStart = version == 1 ? FirstVersionHeaderBytes : LevelsHeaderBytes;
    const uint32_t count = littleEndian(bytes + 20, 4);
    const bool pairs = version == PairsVersion;
    // With pairs, the rest of the size is checked once their count is read.
    if (pairs ? size < PairsLayout(count, 0).end : size != levelsStart + size_t{count})
        throw InOutError(ErrorCode::NotALevelsFile);
    return {count, levelsStart, version == 1 ? 0 : static_cast<int64_t>(load64(bytes + 40)),
            version >= CostsVersion ? LevelsKind::Costs : LevelsKind::Levels, pairs};
}

// Refuses levels that hold a value no builder writes: damage, which would
// otherwise reorder the lists unseen.
void checkValues(const LevelBytes &levels, LevelsKind kind)
{
    const unsigned most = kind == LevelsKind::Costs ? common_score::MostWordCost : MostLevel;
    uint8_t highest = 0;
    for (const uint8_t level : levels)
        highest = std::max(highest, level);
    if (highest > most)
        throw InOutError(ErrorCode::DamagedLevels);
}

// Values read little-endian in place.
template <class Values>
void fromLittleEndian(Values &values)
{
#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
    for (uint32_t &value : values)
        value = littleEndian(reinterpret_cast<const unsigned char *>(&value), 4);
#else
    (void)values;
#endif
}

// Refuses a companion made for a dictionary of another size or record count
// before the checksum, which reads the whole dictionary, is taken at all.
void checkSizes(const unsigned char *levels, uint32_t count, size_t dictionarySize, int64_t records)
{
    if (load64(levels + 24) != dictionarySize || records != count)
        throw InOutError(ErrorCode::LevelsOfAnotherDictionary);
}

// A file's modification time in nanoseconds since 1970.
int64_t modificationTime(const struct stat &status)
{
    return static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

// Reads `size` bytes at `offset`; a file that ends before them is refused.
void readAt(int fd, unsigned char *out, size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t got = ::pread(fd, out, size, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InOutError::fromSystem(errno);
        if (got == 0)
            throw InOutError(ErrorCode::FileEndedEarly);
        out += got;
        size -= static_cast<size_t>(got);
        offset += got;
    }
}

// The checksum of a dictionary file's `size` bytes, read through one small
// buffer that stays in the cache: the file is read once, never copied whole
// or mapped, which costs a single run more than the sum itself.
uint64_t checksumOfFile(int fd, size_t size)
{
    unsigned char buffer[1 << 14];
    ChecksumRun run;
    for (size_t at = 0; at < size;) {
        const size_t piece = std::min(sizeof buffer, size - at);
        readAt(fd, buffer, piece, static_cast<off_t>(at));
        run.add(buffer, piece);
        at += piece;
    }
    return run.sum();
}

} // namespace

std::string levelsPathOf(const std::string &dictionaryPath)
{
    const size_t slash = dictionaryPath.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = dictionaryPath.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    const std::string stem = hasExtension ? dictionaryPath.substr(0, dot) : dictionaryPath;
    bool lowercase = false;
    for (size_t i = hasExtension ? dot + 1 : nameStart; i < dictionaryPath.size(); ++i)
        lowercase = lowercase || (dictionaryPath[i] >= 'a' && dictionaryPath[i] <= 'z');
    return stem + (lowercase ? ".lvl" : ".LVL");
}

void ChecksumRun::add(const unsigned char *data, size_t size)
{
    constexpr uint64_t Odd = 0x9E3779B97F4A7C15;
    size_ += size;
    size_t i = 0;
    // Four independent lanes, so the multiplications overlap.
    for (; i + 32 <= size; i += 32) {
        lanes_[0] = rotateLeft((lanes_[0] ^ load64(data + i)) * Odd, 29);
        lanes_[1] = rotateLeft((lanes_[1] ^ load64(data + i + 8)) * Odd, 29);
        lanes_[2] = rotateLeft((lanes_[2] ^ load64(data + i + 16)) * Odd, 29);
        lanes_[3] = rotateLeft((lanes_[3] ^ load64(data + i + 24)) * Odd, 29);
    }
    tailSize_ = size - i;
    std::memcpy(tail_, data + i, tailSize_);
}

uint64_t ChecksumRun::sum() const
{
    constexpr uint64_t Odd = 0x9E3779B97F4A7C15;
    uint64_t sum = size_;
    for (const uint64_t lane : lanes_)
        sum = rotateLeft((sum ^ lane) * Odd, 29);
    for (size_t i = 0; i < tailSize_; ++i)
        sum = (sum ^ tail_[i]) * Odd;
    sum ^= sum >> 30;
    sum *= 0xBF58476D1CE4E5B9;
    sum ^= sum >> 27;
    sum *= 0x94D049BB133111EB;
    return sum ^ sum >> 31;
}

uint64_t dictionaryChecksum(const unsigned char *data, size_t size)
{
    ChecksumRun run;
    run.add(data, size);
    return run.sum();
}

int64_t fileTime(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? modificationTime(info) : 0;
}

std::vector<unsigned char> buildLevelsImage(const std::vector<unsigned char> &dictionary,
                                            const std::vector<uint8_t> &levels, int64_t dictionaryTime, LevelsKind kind,
                                            const std::vector<WordPair> &pairs)
{
    const bool withPairs = kind == LevelsKind::Costs && !pairs.empty() && levels.size() < PairRecordMask;
    const PairsLayout layout(levels.size(), pairs.size());
    std::vector<unsigned char> image(withPairs ? layout.end : LevelsHeaderBytes + levels.size());
    std::memcpy(image.data(), LevelsMagic, sizeof LevelsMagic);
    put(image, 16, withPairs ? PairsVersion : kind == LevelsKind::Costs ? CostsVersion : LevelsVersion, 4);
    put(image, 20, levels.size(), 4);
    put(image, 24, dictionary.size(), 8);
    put(image, 32, dictionaryChecksum(dictionary.data(), dictionary.size()), 8);
    put(image, 40, static_cast<uint64_t>(dictionaryTime), 8);
    std::copy(levels.begin(), levels.end(), image.begin() + LevelsHeaderBytes);
    if (!withPairs)
        return image;
    // By second record, then first: each record's pairs in one run, ready to search.
    std::vector<WordPair> ordered = pairs;
    std::sort(ordered.begin(), ordered.end(), [](const WordPair &a, const WordPair &b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    put(image, layout.count, ordered.size(), 4);
    size_t next = 0;
    for (size_t record = 0; record <= levels.size(); ++record) {
        const size_t start = next;
        unsigned most = 0;
        for (; next < ordered.size() && ordered[next].second == record; ++next) {
            const unsigned bonus = std::min<unsigned>(
                {ordered[next].bonus, levels[record], common_score::MostPairBonus});
            put(image, layout.pairs + 4 * next, ordered[next].first | uint64_t{bonus} << PairRecordBits, 4);
            most = std::max(most, bonus);
        }
        put(image, layout.index + 4 * record, start | uint64_t{most} << PairRecordBits, 4);
    }
    return image;
}

void WordLevels::clear()
{
    levels_.clear();
    pairCount_ = 0;
    pairsFile_.reset();
    pairsImage_.clear();
    allPairs_ = PairBlock();
    kind_ = LevelsKind::Levels;
    generation_ = newGeneration();
}

void WordLevels::take(LevelBytes levels, LevelsKind kind)
{
    checkValues(levels, kind);
    levels_ = std::move(levels);
    kind_ = kind;
}

void WordLevels::setImage(const std::vector<unsigned char> &image, const std::vector<unsigned char> &dictionary)
{
    clear();
    const LevelsHeader header = checkedHeader(image.data(), image.size());
    const uint32_t count = header.count;
    checkSizes(image.data(), count, dictionary.size(),
               recordsOf(dictionary.data(), dictionary.size(), dictionary.size()));
    if (load64(image.data() + 32) != dictionaryChecksum(dictionary.data(), dictionary.size()))
        throw InOutError(ErrorCode::LevelsOfAnotherDictionary);
    const auto first = image.begin() + static_cast<std::ptrdiff_t>(header.levelsStart);
    take(LevelBytes(first, first + count), header.kind);
    if (header.pairs) {
        pairsImage_ = image;
        takePairs(image.size());
    }
}

bool WordLevels::readBytes(void *out, size_t size, uint64_t offset) const
{
    if (size == 0)
        return true; // `out` may be the null data() of an empty run of pairs
    if (!pairsFile_) {
        if (offset > pairsImage_.size() || size > pairsImage_.size() - offset)
            return false;
        std::memcpy(out, pairsImage_.data() + offset, size);
        return true;
    }
    try {
        readAt(pairsFile_->fd(), static_cast<unsigned char *>(out), size, static_cast<off_t>(offset));
        return true;
    } catch (const InOutError &) {
        return false; // the file changed in place, or reading failed: no pairs there
    }
}

void WordLevels::takePairs(uint64_t fileSize)
{
    const size_t records = levels_.size();
    unsigned char countBytes[4];
    const bool read = records < PairRecordMask && readBytes(countBytes, 4, PairsLayout(records, 0).count);
    const uint32_t pairs = read ? littleEndian(countBytes, 4) : 0;
    if (!read || pairs > PairRecordMask || PairsLayout(records, pairs).end != fileSize) {
        clear();
        throw InOutError(ErrorCode::NotALevelsFile);
    }
    pairCount_ = pairs;
}

bool WordLevels::readBlock(uint32_t begin, uint32_t end, PairBlock &block) const
{
    block.clear(); // its memory kept for the next head
    block.begin_ = begin;
    const PairsLayout layout(levels_.size(), pairCount_);
    std::vector<uint32_t> &starts = block.starts_;
    starts.resize(end - begin + size_t{1});
    if (!readBytes(starts.data(), 4 * starts.size(), layout.index + 4 * uint64_t{begin}))
        return false;
    fromLittleEndian(starts);
    // The last entry's most is the next record's, or 0 after the last record.
    block.records_.assign(end - begin, 0);
    for (size_t r = 0; r < starts.size(); ++r) {
        if (r + 1 < starts.size()) {
            const unsigned most = starts[r] >> PairRecordBits;
            block.records_[r] = std::min<unsigned>({most, levels_[begin + r], common_score::MostPairBonus});
            block.sound_ = block.sound_ && block.records_[r] == most;
        }
        starts[r] &= PairRecordMask;
        if ((r > 0 && starts[r] < starts[r - 1]) || starts[r] > pairCount_)
            return false;
    }
    const uint32_t first = starts.front();
    block.pairs_.resize(starts.back() - first);
    if (!readBytes(block.pairs_.data(), 4 * block.pairs_.size(), layout.pairs + 4 * uint64_t{first}))
        return false;
    fromLittleEndian(block.pairs_);
    block.filter_.assign(block.pairs_.size(), 0);
    for (size_t r = 0; r + 1 < starts.size(); ++r) {
        const uint32_t count = starts[r + 1] - starts[r];
        for (uint32_t i = starts[r] - first; i < starts[r + 1] - first; ++i) {
            uint32_t &pair = block.pairs_[i];
            const uint32_t bonus = std::min<uint32_t>(pair >> PairRecordBits, block.records_[r] & PairBlock::MostMask);
            block.sound_ = block.sound_ && bonus == pair >> PairRecordBits;
            pair = (pair & PairRecordMask) | bonus << PairRecordBits;
            block.records_[r] |= uint32_t{1} << PairBlock::signatureBit(pair & PairRecordMask);
            if (count >= PairBlock::FilteredFrom) {
                const uint32_t bit = PairBlock::filterBit(pair & PairRecordMask, count);
                block.filter_[starts[r] - first + bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
            }
        }
        starts[r] -= first;
    }
    starts.back() -= first;
    return true;
}

void WordLevels::readPairs(uint32_t begin, uint32_t end, PairBlock &block) const
{
    if (!hasPairs() || begin >= end || end > levels_.size() || !readBlock(begin, end, block))
        block.clear();
}

bool WordLevels::readAllPairs() const
{
    if (allPairsRead() || !hasPairs())
        return hasPairs();
    PairBlock all;
    const auto records = static_cast<uint32_t>(levels_.size());
    if (!readBlock(0, records, all) || all.starts_.back() != pairCount_ || !all.sound_)
        return false;
    allPairs_ = std::move(all);
    return true;
}

bool WordLevels::load(const std::string &dictionaryPath, bool checksumAlways)
{
    clear();
    const int fd = ::open(levelsPathOf(dictionaryPath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        throw InOutError::fromSystem(errno);
    }
    auto file = std::make_unique<OpenFile>(fd);
    const long long size = regularFileSize(fd, ErrorCode::NotALevelsFile);
    if (size < static_cast<long long>(FirstVersionHeaderBytes) || size > MostLevelsBytes)
        throw InOutError(ErrorCode::NotALevelsFile);
    unsigned char header[LevelsHeaderBytes] = {};
    readAt(fd, header, std::min<size_t>(sizeof header, static_cast<size_t>(size)), 0);
    const LevelsHeader levels = checkedHeader(header, static_cast<size_t>(size));
    const uint32_t count = levels.count;

    const int dictionaryFd = ::open(dictionaryPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (dictionaryFd < 0)
        throw InOutError::fromErrno(errno);
    const OpenFile dictionary(dictionaryFd);
    const struct stat dictionaryStatus = regularFileStatus(dictionaryFd, ErrorCode::NotADictionary);
    const auto dictionarySize = static_cast<size_t>(dictionaryStatus.st_size);
    unsigned char dictionaryHeader[ModernHeaderBytes] = {};
    const size_t headerSize = std::min(sizeof dictionaryHeader, dictionarySize);
    readAt(dictionaryFd, dictionaryHeader, headerSize, 0);
    checkSizes(header, count, dictionarySize, recordsOf(dictionaryHeader, headerSize, dictionarySize));
    const bool unchanged = levels.dictionaryTime != 0 && !checksumAlways &&
                           modificationTime(dictionaryStatus) == levels.dictionaryTime;
    if (!unchanged && load64(header + 32) != checksumOfFile(dictionaryFd, dictionarySize))
        throw InOutError(ErrorCode::LevelsOfAnotherDictionary);

    // Its pages backed in one call before they are read into (and never
    // set before that): fresh pages touched one fault at a time cost more
    // than reading the file.
    LevelBytes values;
    values.reserve(count);
    prefault(values.data(), count);
    values.resize(count);
    readAt(fd, values.data(), count, static_cast<off_t>(levels.levelsStart));
    take(std::move(values), levels.kind);
    if (levels.pairs) {
        pairsFile_ = std::move(file); // held open for the pairs, read as they are needed
        takePairs(static_cast<uint64_t>(size));
    }
    return true;
}

} // namespace keyspell
