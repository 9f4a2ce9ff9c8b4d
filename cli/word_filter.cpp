/*
 * Sorts lines of a word list into words to keep and reasons to drop. judge() folds, tests and
 * capitalises a line without changing the filter; take() and takeKnown() act on its answer, adding
 * a kept word both to words_ and to the hash set that the duplicate test reads. Only take() counts
 * drops. A word that dropShort() later removes from words_ stays in that set, so it is still a
 * duplicate if it comes again.
 */
#include "word_filter.h"

#include "latin_letters.h"
#include "translated.h"

namespace keyspell {

namespace {

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v'; }

std::string trim(const std::string &line)
{
    size_t first = 0, last = line.size();
    while (first < last && isBlank(line[first]))
        ++first;
    while (last > first && isBlank(line[last - 1]))
        --last;
    return line.substr(first, last - first);
}

bool isAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

} // namespace

const char *dropReasonText(DropReason reason)
{
    switch (reason) {
    case DropReason::NotLetters: return N_("not made of Latin letters");
    case DropReason::TooLong: return N_("longer than 10 letters");
    case DropReason::Capital: return N_("with a capital letter");
    case DropReason::QOrZ: return N_("with Q or Z, which no key carries");
    case DropReason::OneLetter: return N_("one-letter words other than A and I");
    case DropReason::NoVowel: return N_("without A, E, I, O, U or Y");
    case DropReason::Duplicate: return N_("duplicates");
    default: return "";
    }
}

// The first test that fails names the reason, so the order matters: on the classic keypad "Qzx" is
// dropped as Capital, or as QOrZ when capitals are kept. `word` is fit for use only when the
// answer is None.
DropReason WordFilter::judge(const std::string &line, std::string &word, bool keepCapitals) const
{
    word = foldLatinLetters(trim(line));
    if (word.empty())
        return DropReason::NotLetters;
    bool capital = false;
    for (char &ch : word) {
        if (!isAsciiLetter(ch))
            return DropReason::NotLetters;
        capital = capital || (ch >= 'A' && ch <= 'Z');
    }
    // Past the loop above every byte is an ASCII letter, so size() counts letters.
    if (word.size() > 10)
        return DropReason::TooLong;
    if (capital && !keepCapitals)
        return DropReason::Capital;
    // Capitalising comes after the capital test, which needs the original case, and before the
    // tests below, which look for capitals only.
    for (char &ch : word)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    if (keypad_ == KeypadKind::Classic && word.find_first_of("QZ") != std::string::npos)
        return DropReason::QOrZ;
    if (word.size() == 1 && word != "A" && word != "I")
        return DropReason::OneLetter;
    if (word.find_first_of("AEIOUY") == std::string::npos)
        return DropReason::NoVowel;
    // Last, because packing a word for the lookup relies on the length and letter tests above.
    if (seen_.contains(word))
        return DropReason::Duplicate;
    return DropReason::None;
}

DropReason WordFilter::take(const std::string &line)
{
    // judge() would call a blank line NotLetters and it would be counted; the answer None
    // therefore does not prove that a word was added.
    if (trim(line).empty())
        return DropReason::None;
    std::string word;
    const DropReason reason = judge(line, word, keepCapitals_);
    if (reason == DropReason::None) {
        // The set needs the word's text, so this comes before the move.
        seen_.insert(word);
        words_.push_back(std::move(word));
    } else {
        ++dropped_[static_cast<size_t>(reason)];
    }
    return reason;
}

bool WordFilter::takeKnown(const std::string &known)
{
    std::string word;
    if (known.empty() || judge(known, word, true) != DropReason::None)
        return false;
    seen_.insert(word);
    words_.push_back(std::move(word));
    return true;
}

// A kept word is 1 to 10 letters A to Z: with its length, it fits 54 bits, and
// no word is 0, the empty slot.
uint64_t WordFilter::SeenWords::packed(const std::string &word)
{
    // For example AB starts as 2, becomes 2 * 32 + 1 = 65, then 65 * 32 + 2 = 2082.
    uint64_t code = word.size();
    for (const char ch : word)
        code = code << 5 | static_cast<uint64_t>(ch - 'A' + 1);
    return code;
}

size_t WordFilter::SeenWords::slotOf(uint64_t code) const
{
    // The mask works because the table's size is a power of two: it starts at 4096 and only
    // doubles. The probe ends because insert() leaves at least half the slots empty, and it stops
    // at the word's own slot or at the free one where it belongs.
    const size_t mask = slots_.size() - 1;
    size_t slot = static_cast<size_t>((code * 0x9E3779B97F4A7C15) >> 32) & mask;
    while (slots_[slot] != 0 && slots_[slot] != code)
        slot = (slot + 1) & mask;
    return slot;
}

bool WordFilter::SeenWords::contains(const std::string &word) const { return slots_[slotOf(packed(word))] != 0; }

void WordFilter::SeenWords::insert(const std::string &word)
{
    if (2 * (count_ + 1) > slots_.size()) {
        std::vector<uint64_t> old(2 * slots_.size(), 0);
        // The swap comes first, as slotOf() probes slots_: each old code needs a new place under
        // the wider mask.
        old.swap(slots_);
        for (const uint64_t code : old)
            if (code != 0)
                slots_[slotOf(code)] = code;
    }
    const uint64_t code = packed(word);
    uint64_t &slot = slots_[slotOf(code)];
    count_ += slot == 0;
    slot = code;
}

size_t WordFilter::droppedTotal() const
{
    size_t total = 0;
    for (size_t count : dropped_)
        total += count;
    return total;
}

} // namespace keyspell
