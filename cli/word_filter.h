#pragma once
// Which lines of a word list become dictionary words, and why the others do not.

#include "keyletters.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace keyspell {

enum class DropReason { None, NotLetters, TooLong, Capital, QOrZ, OneLetter, NoVowel, Duplicate, Count };

// A human-readable name of a reason, for the builder's report.
const char *dropReasonText(DropReason reason);

class WordFilter {
public:
    // keypad: the keypad the words are for; only the classic one drops words with Q or Z.
    explicit WordFilter(bool keepCapitals, KeypadKind keypad = KeypadKind::Classic)
        : keepCapitals_(keepCapitals), keypad_(keypad)
    {
    }

    // Takes one line; answers why it was dropped, or None and adds the word.
    // Accented Latin letters count as their base letters (foldLatinLetters).
    // Blank lines are skipped and counted nowhere.
    DropReason take(const std::string &line);
    // Takes a word known to be in use, as a count of words knows it: a
    // capital letter keeps it too. Answers whether it was added; a word
    // dropped is counted nowhere.
    bool takeKnown(const std::string &word);
    // Drops the kept words of `letters` letters or fewer for which `unknown`
    // answers true, and answers them in the order they were kept.
    template <class Unknown>
    std::vector<std::string> dropShort(size_t letters, Unknown unknown)
    {
        std::vector<std::string> dropped;
        std::vector<std::string> kept;
        for (std::string &word : words_)
            (word.size() <= letters && unknown(word) ? dropped : kept).push_back(std::move(word));
        words_ = std::move(kept);
        return dropped;
    }

    const std::vector<std::string> &words() const { return words_; }
    size_t dropped(DropReason reason) const { return dropped_[static_cast<size_t>(reason)]; }
    size_t droppedTotal() const;

private:
    DropReason judge(const std::string &line, std::string &word, bool keepCapitals) const;

    bool keepCapitals_;
    KeypadKind keypad_;
    std::vector<std::string> words_;
    // The words kept so far, each as a number (5 bits a letter and its
    // length), in an open-addressed table: no string is copied or hashed.
    class SeenWords {
    public:
        bool contains(const std::string &word) const;
        void insert(const std::string &word);

    private:
        static uint64_t packed(const std::string &word);
        size_t slotOf(uint64_t code) const;
        std::vector<uint64_t> slots_ = std::vector<uint64_t>(1 << 12, 0);
        size_t count_ = 0;
    };
    SeenWords seen_;
    std::array<size_t, static_cast<size_t>(DropReason::Count)> dropped_{};
};

} // namespace keyspell
