#include "keyspell_printer.h"

#include <cstring>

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

KeyspellPrinter::KeyspellPrinter(MakeMode mode, Dictionary &dict, size_t best, bool withNumber, OutputBuffer &out,
                                 KeypadKind keypad)
    : mode_(mode), dict_(dict), withNumber_(withNumber), out_(out), maker_(best, keypad)
{
}

size_t KeyspellPrinter::print(const std::string &digits, const std::string &keptText, const std::string &keptDigits)
{
    const std::string prefix = withNumber_ ? keptDigits + digits + '\t' + keptText : keptText;
    if (mode_ == MakeMode::SomeReal)
        return printRanked(maker_.makeRanked(dict_, digits), prefix);
    Lines lines(out_, prefix);
    maker_.make(mode_, dict_, digits, lines);
    return lines.count();
}

size_t KeyspellPrinter::printRanked(const RankedKeyspells &ranked, const std::string &prefix)
{
    // Straight from the ranking to the lines, tens of thousands of them, each
    // written in place in the output: the prefix, the whole block the text
    // starts (one copy of a fixed size) and a line feed after the text.
    constexpr size_t Block = RankedKeyspells::TextRoom;
    const size_t most = prefix.size() + Block + 1;
    size_t count = 0;
    if (most > out_.capacity()) {
        ranked.forEach([&](std::string_view keyspell) {
            out_.appendLine(prefix, keyspell);
            ++count;
            return true;
        });
        return count;
    }
    const char *const prefixData = prefix.data();
    const size_t prefixSize = prefix.size();
    char *to = out_.room(most);
    char *const end = out_.roomEnd();
    ranked.forEach([&](std::string_view keyspell) {
        if (static_cast<size_t>(end - to) < most) {
            out_.wrote(to);
            to = out_.room(most);
        }
        if (prefixSize != 0) {
            std::memcpy(to, prefixData, prefixSize);
            to += prefixSize;
        }
        std::memcpy(to, keyspell.data(), Block);
        to[keyspell.size()] = '\n';
        to += keyspell.size() + 1;
        ++count;
        return true;
    });
    out_.wrote(to);
    return count;
}

} // namespace keyspell
