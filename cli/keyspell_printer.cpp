#include "keyspell_printer.h"

namespace keyspell {

// Writes each result as it comes. Final, so that a call on it needs no virtual dispatch.
class KeyspellPrinter::Lines final : public KeyspellSink {
public:
    Lines(OutputBuffer &out, std::string_view prefix) : out_(out), prefix_(prefix) {}

    bool take(std::string_view keyspell) override
    {
        out_.appendLine(prefix_, keyspell);
        ++count_;
        return true;
    }
    size_t count() const { return count_; }

private:
    OutputBuffer &out_;
    std::string_view prefix_;
    size_t count_ = 0;
};

KeyspellPrinter::KeyspellPrinter(MakeMode mode, Dictionary &dict, size_t best, bool withNumber,
                                 OutputBuffer &out, KeypadKind keypad)
    : mode_(mode), dict_(dict), withNumber_(withNumber), out_(out), maker_(best, keypad)
{
}

size_t KeyspellPrinter::print(const std::string &digits, const std::string &keptText, const std::string &keptDigits)
{
    const std::string prefix = withNumber_ ? keptDigits + digits + '\t' + keptText : keptText;
    if (mode_ == MakeMode::SomeReal) {
        // Straight from the ranking to the lines, tens of thousands of them,
        // each without a call through the sink's interface.
        size_t count = 0;
        maker_.makeRanked(dict_, digits).forEach([&](std::string_view keyspell) {
            out_.appendLineFromRoom<RankedKeyspells::TextRoom>(prefix, keyspell);
            ++count;
            return true;
        });
        return count;
    }
    Lines lines(out_, prefix);
    maker_.make(mode_, dict_, digits, lines);
    return lines.count();
}

} // namespace keyspell
