// libFuzzer target: any bytes as a word list for `keyspell-dict build`, read
// by ReadWordList from a file descriptor as the builder reads its lists, with
// and without --keep-capitals. The words kept are what the filter promises,
// and the reading does not depend on how the bytes arrive: a memfd hands them
// over in one read, a packet-mode pipe in small pieces, and both answer as the
// lines cut straight from the bytes do. The one failure is an InOutError,
// for a NUL byte.

#include "inout_error.h"
#include "latin_letters.h"
#include "memory_file.h"
#include "word_filter.h"
#include "word_list.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

using namespace keyspell;

namespace {

struct Outcome {
    std::vector<std::string> words;
    std::vector<size_t> dropped; // by reason
    size_t overlong = 0;
    bool failed = false; // an InOutError

    bool operator==(const Outcome &other) const
    {
        return words == other.words && dropped == other.dropped && overlong == other.overlong && failed == other.failed;
    }
};

Outcome finish(const WordFilter &filter, Outcome outcome)
{
    outcome.words = filter.words();
    for (int r = 0; r < static_cast<int>(DropReason::Count); ++r)
        outcome.dropped.push_back(filter.dropped(static_cast<DropReason>(r)));
    return outcome;
}

Outcome readList(const std::string &path, bool keepCapitals)
{
    WordFilter filter(keepCapitals);
    Outcome outcome;
    try {
        outcome.overlong = readWordList(path, filter);
    } catch (const InOutError &) {
        outcome.failed = true;
    }
    return finish(filter, outcome);
}

// The same list with the lines cut here: at each LF, less one CR at a line's
// end; a line with a NUL ends the reading, a longer one than MaxWordListLine
// is skipped, and the first line loses a byte-order mark.
Outcome expectedOutcome(const uint8_t *data, size_t size, bool keepCapitals)
{
    WordFilter filter(keepCapitals);
    Outcome outcome;
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (size_t start = 0, number = 1; start < text.size(); ++number) {
        const size_t newline = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, newline - start);
        start = newline + 1;
        if (line.find('\0') != std::string::npos) {
            outcome.failed = true;
            outcome.overlong = 0; // a list that fails reports no count
            break;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > MaxWordListLine) {
            ++outcome.overlong;
            continue;
        }
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        filter.take(line);
    }
    return finish(filter, outcome);
}

// Reads the list from a pipe filled beforehand in pieces: in packet mode each
// write is one read of the reader's, so lines and CR LF pairs are cut across
// reads wherever the input's bytes say. A piece takes a page of the pipe, so
// there are no more pieces than it has pages.
Outcome readInPieces(const uint8_t *data, size_t size, bool keepCapitals)
{
    int ends[2];
    if (::pipe2(ends, O_DIRECT | O_CLOEXEC | O_NONBLOCK) != 0)
        std::abort();
    ::fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    const size_t pages = static_cast<size_t>(::fcntl(ends[1], F_GETPIPE_SZ) / ::sysconf(_SC_PAGESIZE));
    const size_t least = (size + pages - 1) / pages;
    for (size_t at = 0; at < size;) {
        const size_t piece = std::min(std::max<size_t>(1 + data[at] % 32, least), size - at);
        if (::write(ends[1], data + at, piece) != static_cast<ssize_t>(piece))
            std::abort(); // the pipe is full: more pieces than pages
        at += piece;
    }
    ::close(ends[1]);
    const Outcome outcome = readList("/proc/self/fd/" + std::to_string(ends[0]), keepCapitals);
    ::close(ends[0]);
    return outcome;
}

std::string upper(std::string text)
{
    for (char &ch : text)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

std::string lower(std::string text)
{
    for (char &ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

// What the filter promises of the words it keeps: 1 to 10 letters A to Y
// without Q (and so without Z), one-letter words only A and I, a vowel or Y in
// each, none twice; each as it stood in the list once its accented letters are
// folded, in lower case unless capitals are kept.
void checkWords(const std::vector<std::string> &words, const std::string &text, bool keepCapitals)
{
    const std::string folded = foldLatinLetters(text);
    const std::string upperText = upper(folded);
    std::set<std::string> seen;
    for (const std::string &word : words) {
        if (word.empty() || word.size() > 10 || !seen.insert(word).second)
            __builtin_trap();
        for (const char ch : word)
            if (ch < 'A' || ch > 'Y' || ch == 'Q')
                __builtin_trap();
        if ((word.size() == 1 && word != "A" && word != "I") || word.find_first_of("AEIOUY") == std::string::npos)
            __builtin_trap();
        if ((keepCapitals ? upperText : folded).find(keepCapitals ? word : lower(word)) == std::string::npos)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The lines are short; a longer list says nothing more, and must fit the pipe.
    if (size > 1 << 16)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data), size);
    const bool holdsNul = std::memchr(data, '\0', size) != nullptr;
    const MemoryFile file(data, size);
    std::set<std::string> capitalsKept;
    for (const bool keepCapitals : {true, false}) {
        const Outcome outcome = readList(file.path(), keepCapitals);
        if (outcome.failed != holdsNul || !(outcome == expectedOutcome(data, size, keepCapitals)) ||
            (keepCapitals && !(outcome == readInPieces(data, size, keepCapitals))))
            __builtin_trap();
        checkWords(outcome.words, text, keepCapitals);
        // Without --keep-capitals the builder keeps only words it keeps with it.
        for (const std::string &word : outcome.words)
            if (keepCapitals ? !capitalsKept.insert(word).second : !capitalsKept.count(word))
                __builtin_trap();
        if (keepCapitals && outcome.dropped[static_cast<size_t>(DropReason::Capital)] != 0)
            __builtin_trap();
    }
    return 0;
}
