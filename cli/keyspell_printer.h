#pragma once
// Writes the keyspells of one number after another, one a line, each line
// after "NUMBER<TAB>" when many numbers share the output.

#include "generators.h"
#include "output_buffer.h"

#include <string>

namespace keyspell {

class KeyspellPrinter {
public:
    // best: print only the first `best` keyspells of each number (0: all);
    // keypad: the letters of Just letters (the dictionary modes spell with the
    // dictionary's).
    KeyspellPrinter(MakeMode mode, Dictionary &dict, size_t best, bool withNumber, OutputBuffer &out,
                    KeypadKind keypad = KeypadKind::Classic);

    // Ranks the dictionary modes by commonness with these levels (see KeyspellMaker).
    void rankByCommonness(const WordLevels *levels) { maker_.rankByCommonness(levels); }

    // Prints the keyspells of `digits` (1 to 10 digits), each after
    // `keptText` ("1-800-": the groups of the number kept as digits, whose
    // digits are `keptDigits`); answers how many.
    size_t print(const std::string &digits, const std::string &keptText = {}, const std::string &keptDigits = {});

private:
    class Lines;
    // Prints the ranked results after `prefix`; answers how many.
    size_t printRanked(const RankedKeyspells &ranked, const std::string &prefix);

    MakeMode mode_;
    Dictionary &dict_;
    bool withNumber_;
    OutputBuffer &out_;
    KeyspellMaker maker_; // kept between numbers, so its memory is reused
};

} // namespace keyspell
