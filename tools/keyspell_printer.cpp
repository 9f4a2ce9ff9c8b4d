/*
 * Prints the keyspells of one number as lines in an output buffer and returns how many it wrote.
 * The mode picks the generator, which feeds a line-writing sink; that sink counts afresh for each
 * number, so the limit holds per number.
 */
#include "keyspell_printer.h"

namespace keyspell {

// Writes each result as it comes, and stops the generator after `best`.
class KeyspellPrinter::Lines : public KeyspellSink {
public:
    Lines(OutputBuffer &out, std::string_view prefix, size_t best) : out_(out), prefix_(prefix), best_(best) {}

    bool Take(std::string_view keyspell) override
    {
        out_.Append(prefix_);
        out_.Append(keyspell);
        out_.Append('\n');
        ++count_;
        // The line is written before the limit is tested: with `best_` 3, the third call writes
        // and returns false. 0 means no limit.
        return best_ == 0 || count_ < best_;
    }
    size_t Count() const { return count_; }

private:
    OutputBuffer &out_;
    std::string_view prefix_;
    size_t best_;
    size_t count_ = 0;
};

KeyspellPrinter::KeyspellPrinter(TMakeMode mode, TWordDictionary &dict, size_t best, bool withNumber,
                                 OutputBuffer &out)
    : mode_(mode), dict_(dict), best_(best), withNumber_(withNumber), out_(out)
{
}

size_t KeyspellPrinter::Print(const std::string &digits)
{
    // Lines keeps only a view of this string, so it has to outlive `lines`.
    const std::string prefix = withNumber_ ? digits + '\t' : std::string();
    // Some real words are limited while ranked; the others as they come.
    Lines lines(out_, prefix, mode_ == mmSomeReal ? 0 : best_);
    switch (mode_) {
    case mmAllReal:
        MakeAllReal(dict_, digits, lines);
        break;
    case mmJustLetters:
        MakeJustLetters(digits, lines);
        break;
    case mmSomeReal:
        MakeSomeReal(dict_, digits, best_, ranked_);
        ranked_.ForEach([&lines](std::string_view keyspell) { lines.Take(keyspell); });
        break;
    }
    return lines.Count();
}

} // namespace keyspell
