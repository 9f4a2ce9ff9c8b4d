/*
 * Collects counts of word pairs and turns them into bonuses for the second word. read() and
 * fromLines() fill the pair table through take() and the single-word counts through WordCounts;
 * bonusOf() then weighs one against the other. ofRecords() carries the result over to a
 * dictionary, replacing words by record numbers.
 */
#include "word_pairs.h"

#include "common_score.h"
#include "dict_header.h"
#include "dict_inspect.h"
#include "level_lists.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace keyspell {

namespace {

// Counts past this are not real (as in word_counts.cpp).
constexpr uint64_t MostCount = uint64_t{1} << 62;

} // namespace

void WordPairs::take(const std::string &line)
{
    std::istringstream fields(line);
    std::string count, first, second, more;
    // A line without exactly three fields is passed over. At most 18 digits keeps the count below
    // 2^62, so stoull() cannot overflow, nor can the sum below before it is capped.
    if (!(fields >> count >> first >> second) || (fields >> more) ||
        count.find_first_not_of("0123456789") != std::string::npos || count.size() > 18)
        return;
    const std::string a = storedForm(first), b = storedForm(second);
    if (a.empty() || b.empty())
        return;
    uint64_t &sum = pairs_[a + ' ' + b];
    sum = std::min<uint64_t>(sum + std::stoull(count), MostCount);
}

WordPairs WordPairs::read(const std::string &path)
{
    WordPairs pairs;
    pairs.words_ = WordCounts::read(path, [&pairs](const std::string &line) { pairs.take(line); });
    return pairs;
}

WordPairs WordPairs::fromLines(const std::vector<std::string> &lines)
{
    WordPairs pairs;
    std::vector<std::string> words;
    for (const std::string &line : lines) {
        std::istringstream fields(line);
        std::string field;
        int count = 0;
        while (fields >> field)
            ++count;
        if (count == 3)
            pairs.take(line);
        else
            words.push_back(line);
    }
    pairs.words_ = WordCounts::fromLines(words);
    return pairs;
}

unsigned WordPairs::bonusOf(uint64_t together, uint64_t first, uint64_t second) const
{
    // Keeps zero out of the divisor and the logarithm.
    if (together == 0 || first == 0 || second == 0)
        return 0;
    // With 20 pairs, words counted 100 and 1000 times and a total of 10000, the ratio is 20 *
    // 10000 / (100 * 1000) = 2, and 10 * log10(2) rounds to 3. A ratio below 1 gives a negative
    // value, clamped to 0. Doubles are used since the products could overflow 64 bits.
    const double more = static_cast<double>(together) * static_cast<double>(words_.total()) /
                        (static_cast<double>(first) * static_cast<double>(second));
    return static_cast<unsigned>(
        std::clamp(std::round(10 * std::log10(more)), 0.0, double{common_score::MostPairBonus}));
}

unsigned WordPairs::bonus(const std::string &first, const std::string &second) const
{
    const auto found = pairs_.find(first + ' ' + second);
    return found == pairs_.end() ? 0 : bonusOf(found->second, words_.count(first), words_.count(second));
}

std::vector<WordPair> WordPairs::ofRecords(const std::vector<unsigned char> &image) const
{
    const KeypadKind keypad = keypadOfHeader(image.data(), static_cast<int64_t>(image.size()));
    std::unordered_map<std::string, uint32_t> records;
    uint32_t record = 0;
    forEachStoredWord(image, [&](const StoredWord &word) {
        // The number goes up for each word visited, even if emplace() finds the word already there
        // and keeps its first record.
        records.emplace(Dictionary::decodeCombination(word.index, word.number(), keypad), record++);
    });
    std::vector<WordPair> found;
    for (const auto &[pair, together] : pairs_) {
        const size_t space = pair.find(' ');
        const std::string first = pair.substr(0, space), second = pair.substr(space + 1);
        const auto a = records.find(first), b = records.find(second);
        if (a == records.end() || b == records.end())
            continue;
        const unsigned bonus = bonusOf(together, words_.count(first), words_.count(second));
        // Pairs are added in the hash table's order, not by record number.
        if (bonus >= 1)
            found.push_back({a->second, b->second, static_cast<uint8_t>(bonus)});
    }
    return found;
}

} // namespace keyspell
