#pragma once
// A generator asks for the words of the same heads of a number over and over:
// the words of each (position, length) are looked up on first use and answered
// from memory after that; a digit string met at another position is not
// looked up again. Made ready for each number with reset(), keeping its memory.

#include "dictionary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keyspell {

class HeadWords {
public:
    void reset(Dictionary &dict, std::string_view number);

    // The words on the digits [pos, pos + length) as text.
    const StringList &words(size_t pos, size_t length);
    // The same words as ranking places (see ranked_keyspells.h): the fields of
    // the positions the word covers, its first one marked as a piece's start.
    const std::vector<uint64_t> &places(size_t pos, size_t length);

private:
    struct Head {
        bool looked = false, decoded = false, placed = false;
        const Head *same = nullptr; // the head that looked these digits up: another one, or this
        std::vector<uint32_t> choices;
        StringList words;
        std::vector<uint64_t> places;
    };
    Head &lookedUp(size_t pos, size_t length);

    Dictionary *dict_ = nullptr;
    std::string number_;
    Head heads_[MaxDigits][MaxDigits + 1];
};

} // namespace keyspell
