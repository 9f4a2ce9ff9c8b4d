#include "keyspell_printer.h"

namespace keyspell {

// Writes each result as it comes, and stops the generator after `best`.
class KeyspellPrinter::Lines : public KeyspellSink {
public:
    Lines(OutputBuffer &out, std::string_view prefix, size_t best) : out_(out), prefix_(prefix), best_(best) {}

    bool take(std::string_view keyspell) override
    {
        out_.append(prefix_);
        out_.append(keyspell);
        out_.append('\n');
        ++count_;
        return best_ == 0 || count_ < best_;
    }
    size_t count() const { return count_; }

private:
    OutputBuffer &out_;
    std::string_view prefix_;
    size_t best_;
    size_t count_ = 0;
};

KeyspellPrinter::KeyspellPrinter(MakeMode mode, Dictionary &dict, size_t best, bool withNumber,
                                 OutputBuffer &out)
    : mode_(mode), dict_(dict), best_(best), withNumber_(withNumber), out_(out)
{
}

size_t KeyspellPrinter::print(const std::string &digits)
{
    const std::string prefix = withNumber_ ? digits + '\t' : std::string();
    // Some real words are limited while ranked; the others as they come.
    Lines lines(out_, prefix, mode_ == MakeMode::SomeReal ? 0 : best_);
    switch (mode_) {
    case MakeMode::AllReal:
        makeAllReal(dict_, digits, lines);
        break;
    case MakeMode::JustLetters:
        makeJustLetters(digits, lines);
        break;
    case MakeMode::SomeReal:
        makeSomeReal(dict_, digits, best_, ranked_);
        ranked_.forEach([&lines](std::string_view keyspell) { lines.take(keyspell); });
        break;
    }
    return lines.count();
}

} // namespace keyspell
