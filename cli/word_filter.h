#pragma once
// Which lines of a word list become dictionary words, and why the others do not.

#include "keyletters.h"

#include <array>
#include <string>
#include <unordered_set>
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

    const std::vector<std::string> &words() const { return words_; }
    size_t dropped(DropReason reason) const { return dropped_[static_cast<size_t>(reason)]; }
    size_t droppedTotal() const;

private:
    DropReason judge(const std::string &line, std::string &word) const;

    bool keepCapitals_;
    KeypadKind keypad_;
    std::vector<std::string> words_;
    std::unordered_set<std::string> seen_;
    std::array<size_t, static_cast<size_t>(DropReason::Count)> dropped_{};
};

} // namespace keyspell
