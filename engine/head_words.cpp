#include "head_words.h"

#include "keyletters.h"
#include "ranked_keyspells.h"

#include <cstring>

namespace keyspell {

void HeadWords::reset(Dictionary &dict, std::string_view number)
{
    dict_ = &dict;
    number_.assign(number);
    for (size_t pos = 0; pos < number.size(); ++pos) {
        for (size_t length = 1; pos + length <= number.size(); ++length) {
            Head &head = heads_[pos][length];
            head.looked = head.decoded = head.placed = false;
            head.same = nullptr;
        }
    }
}

HeadWords::Head &HeadWords::lookedUp(size_t pos, size_t length)
{
    Head &head = heads_[pos][length];
    if (head.looked)
        return head;
    head.looked = true;
    head.choices.clear();
    for (size_t other = 0; other + length <= number_.size(); ++other) {
        const Head &looked = heads_[other][length];
        if (other != pos && looked.looked && std::memcmp(&number_[other], &number_[pos], length) == 0) {
            head.same = looked.same;
            return head;
        }
    }
    head.same = &head;
    dict_->lookupChoices(std::string_view(number_).substr(pos, length), head.choices);
    return head;
}

const StringList &HeadWords::words(size_t pos, size_t length)
{
    Head &head = lookedUp(pos, length);
    if (!head.decoded) {
        head.decoded = true;
        head.words.clear();
        const std::string_view digits = std::string_view(number_).substr(pos, length);
        for (const uint32_t choice : head.same->choices)
            head.words.push_back(Dictionary::decodeCombination(choice, digits, dict_->keypad()));
    }
    return head.words;
}

const std::vector<uint64_t> &HeadWords::places(size_t pos, size_t length)
{
    Head &head = lookedUp(pos, length);
    if (!head.placed) {
        head.placed = true;
        head.places.clear();
        const KeypadKind keypad = dict_->keypad();
        const int bits = RankedKeyspells::placeBits(keypad);
        const auto base = static_cast<uint32_t>(choiceBase(keypad));
        for (uint32_t choice : head.same->choices) {
            uint64_t places = 0;
            for (size_t j = 0; j < length; ++j, choice /= base)
                places |= RankedKeyspells::placeField(pos + j, j == 0, 1 + choice % base, bits);
            head.places.push_back(places);
        }
    }
    return head.places;
}

} // namespace keyspell
