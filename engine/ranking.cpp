#include "ranking.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace keyspell {

namespace {

bool fitsTwoDigits(int value) { return value >= 0 && value <= 99; }

// The ranking key of one result, packed big-endian into three integers so that
// comparing them in turn compares bytes in order: the two numbers as one byte
// each (within 0..99 that orders as their two-digit form does), then the
// result's first 18 characters, zero-padded. Sorting reaches for the strings
// only when two keys are equal that far.
struct RankKey {
    uint64_t high;     // the two numbers and characters 0..5
    uint64_t middle;   // characters 6..13
    uint32_t low;      // characters 14..17
    uint32_t position; // where the result stands in the list
};

constexpr size_t KeyTextBytes = 18;

RankKey makeRankKey(const RankCounts &counts, const std::string &s, uint32_t position)
{
    unsigned char bytes[2 + KeyTextBytes] = {static_cast<unsigned char>(counts.fromLongest),
                                             static_cast<unsigned char>(counts.fromLetters)};
    std::memcpy(bytes + 2, s.data(), std::min(s.size(), KeyTextBytes));
    auto pack = [&bytes](size_t from, size_t count) {
        uint64_t value = 0;
        for (size_t i = from; i < from + count; ++i)
            value = (value << 8) | bytes[i];
        return value;
    };
    return {pack(0, 8), pack(8, 8), static_cast<uint32_t>(pack(16, 4)), position};
}

// The ranking done literally: "%.2d%.2d" of the two numbers before each
// result, a sort, and the first four characters cut off again.
void rankByFormattedKeys(int length, StringList &out)
{
    StringList formatted;
    formatted.reserve(out.size());
    for (const std::string &s : out) {
        const RankCounts counts = countsOf(s, length);
        char head[32];
        std::snprintf(head, sizeof head, "%.2d%.2d", counts.fromLongest, counts.fromLetters);
        formatted.push_back(head + s);
    }
    std::sort(formatted.begin(), formatted.end());
    for (size_t i = 0; i < formatted.size(); ++i)
        out[i] = formatted[i].substr(std::min<size_t>(4, formatted[i].size()));
}

} // namespace

RankCounts countsOf(std::string_view keyspell, int length)
{
    int letters = 0, longest = 0, run = 0;
    for (const char ch : keyspell) {
        if (ch >= 'A' && ch <= 'Z') {
            ++letters;
            longest = std::max(longest, ++run);
        } else {
            run = 0;
        }
    }
    return {length - longest, length - letters};
}

void rankSomeReal(const std::string &number, StringList &out)
{
    const int length = static_cast<int>(number.size());
    std::vector<RankKey> keys;
    keys.reserve(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const std::string &s = out[i];
        const RankCounts counts = countsOf(s, length);
        if (!fitsTwoDigits(counts.fromLongest) || !fitsTwoDigits(counts.fromLetters)) {
            // Only results that did not come from this number get here.
            rankByFormattedKeys(length, out);
            return;
        }
        keys.push_back(makeRankKey(counts, s, static_cast<uint32_t>(i)));
    }

    std::sort(keys.begin(), keys.end(), [&out](const RankKey &a, const RankKey &b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.middle != b.middle)
            return a.middle < b.middle;
        if (a.low != b.low)
            return a.low < b.low;
        const std::string &sa = out[a.position], &sb = out[b.position];
        if (sa.size() <= KeyTextBytes || sb.size() <= KeyTextBytes)
            return sa.size() < sb.size(); // equal so far: the shorter first
        return sa.compare(KeyTextBytes, std::string::npos, sb, KeyTextBytes, std::string::npos) < 0;
    });
    StringList ranked;
    ranked.reserve(out.size());
    for (const RankKey &key : keys)
        ranked.push_back(std::move(out[key.position]));
    out.swap(ranked);
}

} // namespace keyspell
