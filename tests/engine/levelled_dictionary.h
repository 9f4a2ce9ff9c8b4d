#pragma once
// A small dictionary with its levels file, for the tests of the ranking by
// commonness, and the keyspells a maker ranks with them.

#include "dictionary.h"
#include "generators.h"
#include "keyspell_list.h"
#include "temp_file.h"
#include "word_levels.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

void writeBytes(const std::string &path, const std::vector<unsigned char> &bytes);

// The dictionary of `words` in a folder of its own, WORDS.DAT, with the
// levels file levelsOf(dictionary image, folder) makes beside it, read.
class LevelledDictionary {
public:
    using LevelsOf =
        std::function<std::vector<unsigned char>(const std::vector<unsigned char> &image, const std::string &folder)>;
    LevelledDictionary(const std::vector<std::string> &words, const LevelsOf &levelsOf);

    std::string path() const { return folder_.path() + "/WORDS.DAT"; }
    keyspell::Dictionary &dict() { return dict_; }
    const keyspell::WordLevels &levels() const { return levels_; }
    const std::vector<unsigned char> &image() const { return image_; }
    const std::vector<unsigned char> &levelsImage() const { return levelsImage_; }
    // The record of `word`, which the dictionary must hold.
    uint32_t recordOf(const std::string &word);

private:
    TempFolder folder_;
    std::vector<unsigned char> image_, levelsImage_;
    keyspell::WordLevels levels_;
    keyspell::Dictionary dict_;
};

// The keyspells a list holds, in its order.
keyspell::StringList listOf(const keyspell::KeyspellList &list);

// The keyspells of `number` in `dict` by `mode`, ranked by `levels` (null: by
// length), the first `best` of them (0: all).
keyspell::StringList rankedKeyspells(keyspell::Dictionary &dict, const keyspell::WordLevels *levels,
                                     keyspell::MakeMode mode, const std::string &number, size_t best = 0);
