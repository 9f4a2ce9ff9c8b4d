/*
 * Makes files and folders with unique names under /tmp that vanish with the object that owns them,
 * and supplies test data: random words and the header of a dictionary image.
 */
#include "temp_file.h"

#include "keyletters.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

TempFile::TempFile(const std::vector<unsigned char> &bytes)
{
    // mkstemp writes the chosen name over the X's, so this must be a writable array.
    char name[] = "/tmp/keyspell-test-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    path_ = name;
    if (!bytes.empty() && ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("write failed");
    ::close(fd);
}

TempFile::~TempFile() { std::remove(path_.c_str()); }

TempFolder::TempFolder()
{
    char name[] = "/tmp/keyspell-test-XXXXXX";
    if (!::mkdtemp(name))
        throw std::runtime_error("mkdtemp failed");
    path_ = name;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports failures there, where an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::names() const
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> randomWords(std::mt19937 &random, size_t count, int shortest, int longest,
                                     keyspell::KeypadKind keypad)
{
    const char *letters = keyspell::keypadLetters(keypad);
    // Both bounds are inclusive, hence the 1 taken off the letter count.
    std::uniform_int_distribution<int> length(shortest, longest),
        letter(0, static_cast<int>(std::char_traits<char>::length(letters)) - 1);
    std::vector<std::string> words;
    for (size_t i = 0; i < count; ++i) {
        std::string word;
        for (int n = length(random); n > 0; --n)
            word += letters[letter(random)];
        words.push_back(word);
    }
    return words;
}

void ImageBuilder::setHeader(int i, int32_t offset)
{
    // Low byte first, header i starting at byte 4 * (i - 1).
    for (int b = 0; b < 4; ++b)
        bytes[4 * (i - 1) + b] = static_cast<unsigned char>(static_cast<uint32_t>(offset) >> (8 * b));
}

void ImageBuilder::layOut(const std::vector<int> &sectionBytes)
{
    // Eleven headers of four bytes come first. Sizes {5, 3} give 44, 49, 52, then 52 up to header
    // 11, the end of the last section.
    int32_t offset = 44;
    for (int k = 1; k <= 10; ++k) {
        setHeader(k, offset);
        offset += k - 1 < static_cast<int>(sectionBytes.size()) ? sectionBytes[k - 1] : 0;
    }
    setHeader(11, offset);
}
