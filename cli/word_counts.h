#pragma once
// How often each word occurs in a large count of running text, and what that
// makes each word of a dictionary cost in the ranking by commonness
// (common_score.h). Read from a file of lines COUNT WORD, or the unigrams of
// a language model in ARPA-like text (the lines of its "\1-grams:" section),
// as Debian's onboard-data has them in /usr/share/onboard/models/LANG.lm.
// Words are taken as the dictionary stores them: accented letters folded, in
// capitals, whatever their case in the counts; the counts of words that fold
// to the same letters (us, US) add up.

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace keyspell {

class WordCounts {
public:
    // Reads the counts in `path`, and hands each line of a model's
    // "\2-grams:" section to `pair` when given. Throws InOutError when the
    // file cannot be read or counts no word.
    static WordCounts read(const std::string &path, const std::function<void(const std::string &)> &pair = {});
    // Counts from lines COUNT WORD (for tests).
    static WordCounts fromLines(const std::vector<std::string> &lines);

    // The count of a word as the dictionary stores it, 0 when not counted.
    uint64_t count(const std::string &word) const
    {
        const auto found = counts_.find(word);
        return found == counts_.end() ? 0 : found->second;
    }
    // A word's cost: ten times -log10 of its share of all the words counted,
    // rounded; a word the counts missed costs MissedRarity more than the
    // rarest counted word of its length.
    uint8_t cost(const std::string &word) const;
    // The words that could be stored, with their counts.
    const std::unordered_map<std::string, uint64_t> &words() const { return counts_; }
    // Every word counted, the ones no dictionary could store included.
    uint64_t total() const { return total_; }
    // Whether the counts hold any word of `letters` letters: some hold none
    // of one letter, and cannot tell a rare one from a common one.
    bool countsLength(size_t letters) const { return letters < std::size(counted_) && counted_[letters]; }
    // Lines of the counts that are not COUNT WORD.
    size_t unreadLines() const { return unread_; }

    // How much rarer a word the counts missed is than the rarest they hold
    // (a halving): they hold every word down to a cut-off.
    static constexpr unsigned MissedRarity = 3;

private:
    void take(const std::string &line);
    void finish();
    unsigned costOfCount(uint64_t count) const;

    std::unordered_map<std::string, uint64_t> counts_;
    uint64_t total_ = 0;
    size_t unread_ = 0;
    uint8_t missedCost_[11] = {}; // by length
    bool counted_[11] = {};       // by length: any word of it counted
};

// The cost of each record of the dictionary `image` (a sound one), in file order.
std::vector<uint8_t> costsOfRecords(const std::vector<unsigned char> &image, const WordCounts &counts);

} // namespace keyspell
