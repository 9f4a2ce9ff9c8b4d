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

// Version 3 holds costs; versions 1 and 2, levels.
constexpr uint32_t CostsVersion = 3;
constexpr uint32_t LevelsVersion = 2;
// Version 1 had no dictionary time: its levels start here.
constexpr size_t FirstVersionHeaderBytes = 40;
// No dictionary holds more records than this (ten sections of at most 2^31 bytes).
constexpr long long MostLevelsBytes = LevelsHeaderBytes + (1LL << 31);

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
};

// `bytes` holds the first LevelsHeaderBytes of the file, or the whole file if shorter.
LevelsHeader checkedHeader(const unsigned char *bytes, size_t size)
{
    if (size < FirstVersionHeaderBytes || std::memcmp(bytes, LevelsMagic, sizeof LevelsMagic) != 0)
        throw InOutError(ErrorCode::NotALevelsFile);
    const uint32_t version = littleEndian(bytes + 16, 4);
    if (version != 1 && version != LevelsVersion && version != CostsVersion)
        throw InOutError(ErrorCode::NotALevelsFile);
    const size_t levelsStart = version == 1 ? FirstVersionHeaderBytes : LevelsHeaderBytes;
    const uint32_t count = littleEndian(bytes + 20, 4);
    if (size != levelsStart + size_t{count})
        throw InOutError(ErrorCode::NotALevelsFile);
    return {count, levelsStart, version == 1 ? 0 : static_cast<int64_t>(load64(bytes + 40)),
            version == CostsVersion ? LevelsKind::Costs : LevelsKind::Levels};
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
                                            const std::vector<uint8_t> &levels, int64_t dictionaryTime, LevelsKind kind)
{
    std::vector<unsigned char> image(LevelsHeaderBytes + levels.size());
    std::memcpy(image.data(), LevelsMagic, sizeof LevelsMagic);
    put(image, 16, kind == LevelsKind::Costs ? CostsVersion : LevelsVersion, 4);
    put(image, 20, levels.size(), 4);
    put(image, 24, dictionary.size(), 8);
    put(image, 32, dictionaryChecksum(dictionary.data(), dictionary.size()), 8);
    put(image, 40, static_cast<uint64_t>(dictionaryTime), 8);
    std::copy(levels.begin(), levels.end(), image.begin() + LevelsHeaderBytes);
    return image;
}

void WordLevels::clear()
{
    levels_.clear();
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
    const OpenFile file(fd);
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
    return true;
}

} // namespace keyspell
