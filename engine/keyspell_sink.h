#pragma once
// Where a generator puts its results: one at a time, in the generator's order.

#include "dictionary.h"

#include <string_view>

namespace keyspell {

class KeyspellSink {
public:
    virtual ~KeyspellSink() = default;

    // Takes the next result; answers false when it wants no more, which ends the run.
    virtual bool take(std::string_view keyspell) = 0;

    // Whether a result whose longest word has at most `longest` letters and that
    // holds at most `letters` letters in all could still be kept; a generator
    // skips the results that could not.
    virtual bool couldKeep(int longest, int letters) const
    {
        (void)longest;
        (void)letters;
        return true;
    }
};

} // namespace keyspell
