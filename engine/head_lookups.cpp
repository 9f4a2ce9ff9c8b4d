/*
 * Answers words() from the slot of a position and length, then from an earlier entry with equal
 * digits, and asks the dictionary only when both miss.
 */
#include "head_lookups.h"

namespace keyspell {

HeadLookups::HeadLookups(Dictionary &dict, const std::string &number) : dict_(dict), number_(number)
{
    for (auto &row : slot_)
        for (int &slot : row)
            slot = -1;
    // Room for every position and length, so push_back never moves entries_ and references already
    // returned by words() stay good.
    entries_.reserve(MaxDigits * (MaxDigits + 1) / 2);
}

const StringList &HeadLookups::words(size_t pos, size_t length)
{
    int &slot = slot_[pos][length];
    if (slot < 0) {
        const std::string digits = number_.substr(pos, length);
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].digits == digits) {
                slot = static_cast<int>(i);
                return entries_[i].words;
            }
        }
        Entry entry{digits, {}};
        dict_.lookupNumber(digits, entry.words);
        entries_.push_back(std::move(entry));
        slot = static_cast<int>(entries_.size() - 1);
    }
    return entries_[slot].words;
}

} // namespace keyspell
