#include "head_words.h"

#include "common_score.h"
#include "keyletters.h"
#include "ranked_keyspells.h"

namespace keyspell {

void HeadWords::reset(Dictionary &dict, std::string_view number, const WordLevels *levels)
{
    dict_ = &dict;
    levels_ = levels != nullptr && !levels->empty() ? levels : nullptr;
    number_.assign(number);
    for (size_t pos = 0; pos < number.size(); ++pos) {
        uint64_t digits = 0;
        for (size_t length = 1; pos + length <= number.size(); ++length) {
            Head &head = heads_[pos][length];
            head.looked = head.decoded = head.placed = false;
            head.same = nullptr;
            digits = digits * 16 + static_cast<unsigned char>(number[pos + length - 1]) % 16;
            head.digits = digits;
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
        if (other != pos && looked.looked && looked.digits == head.digits) {
            head.same = looked.same;
            return head;
        }
    }
    head.same = &head;
    head.costs.clear();
    if (levels_) {
        std::vector<uint32_t> &records = records_;
        records.clear();
        dict_->lookupChoices(std::string_view(number_).substr(pos, length), head.choices, &records);
        for (const uint32_t record : records)
            head.costs.push_back(common_score::wordCost(levels_->level(record), static_cast<unsigned>(length)));
    } else {
        dict_->lookupChoices(std::string_view(number_).substr(pos, length), head.choices);
        head.costs.assign(head.choices.size(), common_score::wordCost(UnknownLevel, static_cast<unsigned>(length)));
    }
    return head;
}

const StringList &HeadWords::decode(Head &head, size_t pos, size_t length)
{
    lookedUp(pos, length);
    head.decoded = true;
    head.words.clear();
    const std::string_view digits = std::string_view(number_).substr(pos, length);
    for (const uint32_t choice : head.same->choices)
        head.words.push_back(Dictionary::decodeCombination(choice, digits, dict_->keypad()));
    return head.words;
}

const std::vector<uint64_t> &HeadWords::place(Head &head, size_t pos, size_t length)
{
    lookedUp(pos, length);
    head.placed = true;
    head.places.clear();
    const KeypadKind keypad = dict_->keypad();
    const int bits = RankedKeyspells::placeBits(keypad);
    const auto base = static_cast<uint32_t>(choiceBase(keypad));
    const std::vector<uint32_t> &choices = head.same->choices;
    for (size_t w = 0; w < choices.size(); ++w) {
        uint64_t places = levels_ ? RankedKeyspells::scoreField(head.same->costs[w], bits) : 0;
        uint32_t choice = choices[w];
        for (size_t j = 0; j < length; ++j, choice /= base)
            places |= RankedKeyspells::placeField(pos + j, j == 0, 1 + choice % base, bits);
        head.places.push_back(places);
    }
    return head.places;
}

const std::vector<unsigned> &HeadWords::costs(size_t pos, size_t length) { return lookedUp(pos, length).same->costs; }

} // namespace keyspell
