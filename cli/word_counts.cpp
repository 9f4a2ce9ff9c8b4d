/*
 * Turns word counts into costs: the rarer a word in the counted text, the higher its cost. read
 * and fromLines feed lines to take, which sums counts by stored form and adds to total_; finish
 * then works out the costs of words that were not counted. Costs depend on the final total_, so
 * finish must follow the last line and cost must follow finish, an order both factories keep.
 * costsOfRecords applies the result to a dictionary image.
 */
#include "word_counts.h"

#include "common_score.h"
#include "dict_header.h"
#include "dict_inspect.h"
#include "dictionary.h"
#include "inout_error.h"
#include "level_lists.h"
#include "line_reader.h"
#include "open_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>

namespace keyspell {

namespace {

// Counts past this are not real: a corrupt file, not ten billion billion words.
constexpr uint64_t MostCount = uint64_t{1} << 62;

// COUNT and WORD of a line "COUNT WORD", or false.
bool splitLine(const std::string &line, uint64_t &count, std::string &word)
{
    size_t i = 0;
    count = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        count = count * 10 + static_cast<uint64_t>(line[i] - '0');
        if (count > MostCount)
            return false;
    }
    if (i == 0 || i == line.size() || (line[i] != ' ' && line[i] != '\t'))
        return false;
    size_t start = i;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    size_t end = line.size();
    while (end > start && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r'))
        --end;
    // A blank inside the word means more than two fields: 12 NEW YORK is refused. Trailing blanks
    // lie at or past end, and npos is greater than any index, so neither trips this.
    if (start == end || line.find_first_of(" \t", start) < end)
        return false;
    word = line.substr(start, end - start);
    return true;
}

// Reads the counts in `path` line by line: take(1, line) for each line of a
// model's "\1-grams:" section, or every line of a plain file, and take(2,
// line) for each line of its "\2-grams:" section. Throws InOutError when the
// file cannot be read.
void readCountLines(const std::string &path, const std::function<void(int, const std::string &)> &take)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, before regularFileSize
    // can look at the file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw InOutError::fromSystem(errno);
    const OpenFile file(fd);
    regularFileSize(fd, ErrorCode::SpecialFile);
    LineReader reader(fd, 1024);
    std::string line;
    // An ARPA-like model counts its unigrams and bigrams in sections; a plain file, on every line.
    enum { Plain, Heading, Unigrams, Bigrams, Other } part = Plain;
    bool counted = false;
    for (;;) {
        const LineReader::Status status = reader.next(line);
        if (status == LineReader::End)
            break;
        if (status == LineReader::Binary)
            throw InOutError(ErrorCode::NotATextFile);
        if (status != LineReader::Line)
            continue;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "\\data\\" && part == Plain && !counted) {
            part = Heading;
        } else if (line == "\\1-grams:" || line == "\\2-grams:") {
            part = line[1] == '1' ? Unigrams : Bigrams;
        } else if (!line.empty() && line.front() == '\\') {
            // In a plain file a backslash line is merely passed over; in a model it opens a part
            // to be ignored, until one of the two headings above comes.
            if (part != Plain)
                part = Other;
        } else if (!line.empty() && (part == Plain || part == Unigrams || part == Bigrams)) {
            take(part == Bigrams ? 2 : 1, line);
            counted = true;
        }
    }
}

} // namespace

void WordCounts::take(const std::string &line)
{
    uint64_t count;
    std::string word;
    if (!splitLine(line, count, word)) {
        ++unread_;
        return;
    }
    // The model's own tokens: the start and end of a sentence, unknown words, numbers.
    if (word.front() == '<' && word.back() == '>')
        return;
    // Words that cannot be stored still count here, so costs are shares of the whole text. Both
    // addends are at most 2^62, so the sum cannot overflow 64 bits.
    total_ = std::min(total_ + count, MostCount);
    const std::string stored = storedForm(word);
    if (!stored.empty() && count > 0) {
        uint64_t &sum = counts_[stored];
        sum = std::min(sum + count, MostCount);
    }
}

unsigned WordCounts::costOfCount(uint64_t count) const
{
    // Ten times the decimal logarithm of the word's rarity: 1,000 of 1,000,000 words gives 30, and
    // twice the count costs about 3 less. count must not be 0.
    const double cost = std::round(10 * std::log10(static_cast<double>(total_) / static_cast<double>(count)));
    return static_cast<unsigned>(std::clamp(cost, 0.0, static_cast<double>(common_score::MostWordCost)));
}

void WordCounts::finish()
{
    if (counts_.empty())
        throw InOutError(ErrorCode::NoCountedWords);
    unsigned rarest[11] = {}, rarestOfAll = 0;
    for (const auto &[word, count] : counts_) {
        const unsigned cost = costOfCount(count);
        // storedForm lets through at most 10 letters, so the length fits the 11 entries.
        rarest[word.size()] = std::max(rarest[word.size()], cost);
        counted_[word.size()] = true;
        rarestOfAll = std::max(rarestOfAll, cost);
    }
    for (size_t length = 0; length < std::size(missedCost_); ++length) {
        // An uncounted word costs MissedRarity more than the dearest counted word of its length,
        // up to the cap; a length without counted words goes by the dearest of all.
        const unsigned above = (counted_[length] ? rarest[length] : rarestOfAll) + MissedRarity;
        missedCost_[length] = static_cast<uint8_t>(std::min(above, common_score::MostWordCost));
    }
}

uint8_t WordCounts::cost(const std::string &word) const
{
    const uint64_t counted = count(word);
    if (counted != 0)
        return static_cast<uint8_t>(costOfCount(counted));
    return missedCost_[std::min(word.size(), std::size(missedCost_) - 1)];
}

WordCounts WordCounts::read(const std::string &path, const std::function<void(const std::string &)> &pair)
{
    WordCounts counts;
    // pair gets the bigram lines unparsed while the file is still being read, before finish;
    // without pair they are dropped.
    readCountLines(path, [&counts, &pair](int section, const std::string &line) {
        if (section == 1)
            counts.take(line);
        else if (pair)
            pair(line);
    });
    counts.finish();
    return counts;
}

WordCounts WordCounts::fromLines(const std::vector<std::string> &lines)
{
    WordCounts counts;
    for (const std::string &line : lines)
        counts.take(line);
    counts.finish();
    return counts;
}

std::vector<uint8_t> costsOfRecords(const std::vector<unsigned char> &image, const WordCounts &counts)
{
    const KeypadKind keypad = keypadOfHeader(image.data(), static_cast<int64_t>(image.size()));
    std::vector<uint8_t> costs;
    forEachStoredWord(image, [&](const StoredWord &word) {
        // The letters must come out as storedForm writes them, in capitals A to Z, to match the
        // keys of the counts.
        costs.push_back(counts.cost(Dictionary::decodeCombination(word.index, word.number(), keypad)));
    });
    return costs;
}

} // namespace keyspell
