#pragma once
// One generation run asks for the same heads of the number over and over; this
// looks each distinct digit string up in the file once and answers the rest
// from memory. It lives for one run only, so a replaced file is read afresh.

#include "dictionary.h"

#include <string>
#include <vector>

namespace keyspell {

class HeadLookups {
public:
    HeadLookups(Dictionary &dict, const std::string &number);

    // The words of the number's digits [pos, pos + length), looked up on first use.
    const StringList &words(size_t pos, size_t length);

private:
    struct Entry {
        std::string digits;
        StringList words;
    };

    Dictionary &dict_;
    const std::string &number_;
    std::vector<Entry> entries_;
    int slot_[MaxDigits][MaxDigits + 1]; // entry index per (pos, length), -1 before first use
};

} // namespace keyspell
