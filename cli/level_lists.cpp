/*
 * Gives each record of a dictionary image the level of the graded word lists that hold its word.
 * levelListsIn picks the lists of a folder by name; levelsOfRecords turns every record into one
 * integer, sorts these codes and searches them for each list line. A line passes through
 * storedForm before it is coded. Records and list words must share the image's keypad and codeOf,
 * or no word would be found.
 */
#include "level_lists.h"

#include "dict_header.h"
#include "dict_inspect.h"
#include "dict_writer.h"
#include "inout_error.h"
#include "latin_letters.h"
#include "line_reader.h"
#include "word_levels.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace keyspell {

namespace {

// The level a list's name gives it (english-words.35: 35), or 0 when the
// name is not one of a graded list.
int levelOfName(const std::string &name)
{
    if (name.rfind("english-", 0) != 0 && name.rfind("american-", 0) != 0)
        return 0;
    const size_t dot = name.rfind('.');
    // One or two characters must follow the last dot, which keeps levels to 99 and within a
    // uint8_t: .35 gives 3, then 3 * 10 + 5, while .100 is refused.
    if (dot == std::string::npos || dot + 1 == name.size() || name.size() - dot > 3)
        return 0;
    int level = 0;
    for (size_t i = dot + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        level = level * 10 + (name[i] - '0');
    }
    return level;
}

bool validUtf8(const std::string &text)
{
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of a lead byte tell how many bytes follow it; 4 means it cannot start a
        // character. A Latin-1 0xE9 at the end of a line claims two more bytes, runs past the end
        // and so fails.
        const size_t more = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : 4;
        if (more == 4 || i + more >= text.size())
            return false;
        for (size_t j = 1; j <= more; ++j)
            if ((static_cast<unsigned char>(text[i + j]) >> 6) != 2)
                return false;
        i += more + 1;
    }
    return true;
}

// Older graded lists are Latin-1 text, newer ones UTF-8: a line that is not
// UTF-8 is read as Latin-1.
std::string asUtf8(const std::string &line)
{
    if (validUtf8(line))
        return line;
    std::string text;
    for (const char ch : line) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            text += ch;
        } else {
            // Latin-1 codes equal the Unicode code points, so two bytes are enough: 0xE9 becomes
            // 0xC3 0xA9.
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// A word's number and letter choice as one integer: its length, its digits
// and its choice index, each in a field of its own.
uint64_t codeOf(int length, uint64_t digits, uint32_t index)
{
    // Ten digits stay below 2^34, so shifted by 22 they end under bit 56, where the length begins;
    // index must stay below 2^22. The length keeps apart numbers that differ only in leading
    // zeros.
    return static_cast<uint64_t>(length) << 56 | digits << 22 | index;
}

} // namespace

std::string storedForm(const std::string &line)
{
    std::string word = foldLatinLetters(asUtf8(line));
    while (!word.empty() && (word.back() == '\r' || word.back() == ' ' || word.back() == '\t'))
        word.pop_back();
    if (word.empty() || word.size() > MaxDigits)
        return {};
    for (char &ch : word) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        else if (ch < 'A' || ch > 'Z')
            return {};
    }
    return word;
}

std::vector<std::string> levelListsIn(const std::string &folder)
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        throw InOutError::fromSystem(errno);
    std::vector<std::string> lists;
    while (const dirent *entry = ::readdir(dir))
        if (levelOfName(entry->d_name) > 0)
            lists.push_back(folder + "/" + entry->d_name);
    ::closedir(dir);
    if (lists.empty())
        throw InOutError(ErrorCode::NoGradedWordLists);
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(lists.begin(), lists.end());
    return lists;
}

std::vector<uint8_t> levelsOfRecords(const std::vector<unsigned char> &image, const std::vector<std::string> &lists)
{
    const KeypadKind keypad = keypadOfHeader(image.data(), static_cast<int64_t>(image.size()));
    // Every record by its word's code, to find a list's word among them.
    std::vector<std::pair<uint64_t, uint32_t>> records;
    forEachStoredWord(image, [&records](const StoredWord &word) {
        const uint64_t digits = std::stoull(word.number());
        // The second value is the record's place in the file, kept because sorting reorders the
        // pairs.
        records.emplace_back(codeOf(word.length, digits, word.index), static_cast<uint32_t>(records.size()));
    });
    std::vector<uint8_t> levels(records.size(), UnknownLevel);
    std::sort(records.begin(), records.end());

    for (const std::string &path : lists) {
        const size_t slash = path.rfind('/');
        const int level = levelOfName(path.substr(slash == std::string::npos ? 0 : slash + 1));
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw InOutError::fromSystem(errno).about(path);
        // LineReader does not close the descriptor, so this does after each list, also when
        // reading throws.
        struct CloseAtEnd {
            int fd;
            ~CloseAtEnd() { ::close(fd); }
        } closer{fd};
        LineReader reader(fd, 256);
        std::string line;
        for (;;) {
            const LineReader::Status status = reader.next(line);
            // A NUL byte ends only this list; levels already taken from it stay.
            if (status == LineReader::End || status == LineReader::Binary)
                break;
            if (status != LineReader::Line)
                continue;
            const std::string word = storedForm(line);
            const std::string number = word.empty() ? std::string() : numberOfWord(word, keypad);
            if (number.empty())
                continue;
            const uint64_t code = codeOf(static_cast<int>(number.size()), std::stoull(number),
                                         choiceIndexOf(word, keypad));
            // Pairing the code with 0, the smallest place, makes the search stop at the first pair
            // of that code, or at a greater code or the end when there is none.
            const auto found = std::lower_bound(records.begin(), records.end(), std::make_pair(code, uint32_t{0}));
            if (found == records.end() || found->first != code)
                continue;
            uint8_t &stored = levels[found->second];
            // The lowest level wins in whatever order the lists come: a word in lists 35 and 10
            // gets 10.
            if (stored == UnknownLevel || level < stored)
                stored = static_cast<uint8_t>(level);
        }
    }
    return levels;
}

} // namespace keyspell
