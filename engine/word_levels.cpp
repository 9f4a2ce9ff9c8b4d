#include "word_levels.h"

#include "dict_header.h"
#include "inout_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace keyspell {

namespace {

constexpr uint32_t LevelsVersion = 1;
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

// The number of records of a dictionary's bytes, or -1 when its header is not sound.
int64_t recordsOf(const unsigned char *dictionary, size_t size)
{
    const KeypadKind keypad = keypadOfHeader(dictionary, static_cast<int64_t>(size));
    if (size < static_cast<size_t>(headerBytesOf(keypad)))
        return -1;
    const DictHeader header = parseHeader(dictionary, keypad);
    if (!headerFault(header, static_cast<int64_t>(size), keypad).empty())
        return -1;
    return recordCountOf(header, keypad);
}

class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

void readAll(int fd, unsigned char *out, size_t size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, out, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw InOutError::fromSystem(errno);
        if (got == 0)
            throw InOutError("the file ended early");
        out += got;
        size -= static_cast<size_t>(got);
    }
}

// The dictionary's bytes, mapped for as long as the object lives: only read
// once, for the checksum, so they are not copied.
class MappedFile {
public:
    explicit MappedFile(const std::string &path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            throw InOutError::fromErrno(errno);
        const OpenFile file(fd);
        size_ = static_cast<size_t>(regularFileSize(fd, NotADictionary));
        if (size_ == 0)
            return;
        void *data = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (data == MAP_FAILED)
            throw InOutError::fromSystem(errno);
        data_ = static_cast<const unsigned char *>(data);
    }
    ~MappedFile()
    {
        if (data_)
            ::munmap(const_cast<unsigned char *>(data_), size_);
    }
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;
    const unsigned char *data() const { return data_; }
    size_t size() const { return size_; }

private:
    const unsigned char *data_ = nullptr;
    size_t size_ = 0;
};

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

uint64_t dictionaryChecksum(const unsigned char *data, size_t size)
{
    constexpr uint64_t Odd = 0x9E3779B97F4A7C15;
    uint64_t lanes[4] = {1, 2, 3, 4};
    size_t i = 0;
    // Four independent lanes, so the multiplications overlap.
    for (; i + 32 <= size; i += 32) {
        lanes[0] = rotateLeft((lanes[0] ^ load64(data + i)) * Odd, 29);
        lanes[1] = rotateLeft((lanes[1] ^ load64(data + i + 8)) * Odd, 29);
        lanes[2] = rotateLeft((lanes[2] ^ load64(data + i + 16)) * Odd, 29);
        lanes[3] = rotateLeft((lanes[3] ^ load64(data + i + 24)) * Odd, 29);
    }
    uint64_t sum = size;
    for (const uint64_t lane : lanes)
        sum = rotateLeft((sum ^ lane) * Odd, 29);
    for (; i < size; ++i)
        sum = (sum ^ data[i]) * Odd;
    sum ^= sum >> 30;
    sum *= 0xBF58476D1CE4E5B9;
    sum ^= sum >> 27;
    sum *= 0x94D049BB133111EB;
    return sum ^ sum >> 31;
}

std::vector<unsigned char> buildLevelsImage(const std::vector<unsigned char> &dictionary,
                                            const std::vector<uint8_t> &levels)
{
    std::vector<unsigned char> image(LevelsHeaderBytes + levels.size());
    std::memcpy(image.data(), LevelsMagic, sizeof LevelsMagic);
    put(image, 16, LevelsVersion, 4);
    put(image, 20, levels.size(), 4);
    put(image, 24, dictionary.size(), 8);
    put(image, 32, dictionaryChecksum(dictionary.data(), dictionary.size()), 8);
    std::copy(levels.begin(), levels.end(), image.begin() + LevelsHeaderBytes);
    return image;
}

void WordLevels::take(const unsigned char *bytes, size_t size, const unsigned char *dictionary,
                      size_t dictionarySize)
{
    levels_.clear();
    if (size < LevelsHeaderBytes || std::memcmp(bytes, LevelsMagic, sizeof LevelsMagic) != 0 ||
        littleEndian(bytes + 16, 4) != LevelsVersion)
        throw InOutError(NotALevelsFile);
    const uint32_t count = littleEndian(bytes + 20, 4);
    if (size != LevelsHeaderBytes + size_t{count})
        throw InOutError(NotALevelsFile);
    if (load64(bytes + 24) != dictionarySize || recordsOf(dictionary, dictionarySize) != count ||
        load64(bytes + 32) != dictionaryChecksum(dictionary, dictionarySize))
        throw InOutError(LevelsOfAnotherDictionary);
    levels_.assign(bytes + LevelsHeaderBytes, bytes + size);
}

void WordLevels::setImage(const std::vector<unsigned char> &image, const std::vector<unsigned char> &dictionary)
{
    take(image.data(), image.size(), dictionary.data(), dictionary.size());
}

bool WordLevels::load(const std::string &dictionaryPath)
{
    levels_.clear();
    const int fd = ::open(levelsPathOf(dictionaryPath).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        throw InOutError::fromSystem(errno);
    }
    const OpenFile file(fd);
    const long long size = regularFileSize(fd, NotALevelsFile);
    if (size < LevelsHeaderBytes || size > MostLevelsBytes)
        throw InOutError(NotALevelsFile);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    readAll(fd, bytes.data(), bytes.size());
    const MappedFile dictionary(dictionaryPath);
    take(bytes.data(), bytes.size(), dictionary.data(), dictionary.size());
    return true;
}

} // namespace keyspell
