// libFuzzer target: any bytes as the rest of a levels file of costs (version
// 3) or of costs and word pairs (version 4) after a header that ties it to a
// small dictionary. Read, it is refused or read whole; damaged pairs are left
// out as they are read, never read past, and the best few results of a
// number ranked with them are still the first of all its results, in both
// dictionary modes, with the pairs read head by head or all at once.

#include "dict_writer.h"
#include "generators.h"
#include "inout_error.h"
#include "keyspell_list.h"
#include "memory_file.h"
#include "word_levels.h"

#include <cstring>
#include <string>
#include <vector>

using namespace keyspell;

namespace {

void put(std::vector<unsigned char> &out, size_t at, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

StringList make(Dictionary &dict, const WordLevels &levels, MakeMode mode, const char *number, size_t best)
{
    KeyspellMaker maker(best);
    maker.rankByCommonness(&levels);
    KeyspellList list;
    maker.make(mode, dict, number, list);
    StringList out;
    for (size_t i = 0; i < list.size(); ++i)
        out.emplace_back(list.at(i));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 12)
        return 0;
    static const std::vector<unsigned char> words = buildDictionaryImage(
        {"THE", "NOW", "BALL", "CALL", "GOT", "HOT", "DOGS", "JUNK", "A", "I"});
    static const MemoryFile dictionaryFile(words.data(), words.size());
    std::vector<unsigned char> image(LevelsHeaderBytes + size - 1);
    std::memcpy(image.data(), LevelsMagic, sizeof LevelsMagic);
    put(image, 16, 3 + data[0] % 2, 4);
    put(image, 20, 10, 4);
    put(image, 24, words.size(), 8);
    put(image, 32, dictionaryChecksum(words.data(), words.size()), 8);
    std::memcpy(image.data() + LevelsHeaderBytes, data + 1, size - 1);

    WordLevels levels;
    try {
        levels.setImage(image, words);
    } catch (const InOutError &) {
        if (!levels.empty() || levels.hasPairs())
            __builtin_trap(); // a refused file leaves nothing behind
        return 0;
    }
    Dictionary dict;
    dict.setPath(dictionaryFile.path());
    dict.openInMemory();
    for (const bool allAtOnce : {false, true}) {
        if (allAtOnce && !levels.readAllPairs())
            break;
        for (const MakeMode mode : {MakeMode::SomeReal, MakeMode::AllReal}) {
            for (const char *number : {"2255669", "4683647", "6692255", "2255468364", "8432255"}) {
                const StringList all = make(dict, levels, mode, number, 0);
                const StringList best = make(dict, levels, mode, number, 3);
                if (best != StringList(all.begin(), all.begin() + std::min<size_t>(3, all.size())))
                    __builtin_trap();
            }
        }
    }
    return 0;
}
