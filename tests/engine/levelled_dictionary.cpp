/*
 * Builds a small dictionary and its levels file on disk, loads both, and turns a maker's results
 * into plain strings to compare. The dictionary is written first, as the levels are made from its
 * image, and both files must exist before they are loaded.
 */
#include "levelled_dictionary.h"

#include "dict_writer.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace keyspell;

void writeBytes(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

LevelledDictionary::LevelledDictionary(const std::vector<std::string> &words, const LevelsOf &levelsOf)
{
    image_ = buildDictionaryImage(words);
    writeBytes(path(), image_);
    levelsImage_ = levelsOf(image_, folder_.path());
    writeBytes(levelsPathOf(path()), levelsImage_);
    EXPECT_TRUE(levels_.load(path()));
    dict_.setPath(path());
    dict_.open();
}

uint32_t LevelledDictionary::recordOf(const std::string &word)
{
    // Words that share a number come back together, so the choice index picks this word's record
    // from the parallel lists.
    std::vector<uint32_t> choices, records;
    dict_.lookupChoices(numberOfWord(word), choices, &records);
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == choiceIndexOf(word))
            return records[i];
    // This marks the test as failed without stopping it, and 0 is also a record's number.
    ADD_FAILURE() << word << " is not in the dictionary";
    return 0;
}

StringList listOf(const KeyspellList &list)
{
    StringList out;
    for (size_t i = 0; i < list.size(); ++i)
        out.emplace_back(list.at(i));
    return out;
}

StringList rankedKeyspells(Dictionary &dict, const WordLevels *levels, MakeMode mode, const std::string &number,
                           size_t best)
{
    KeyspellMaker maker(best);
    maker.rankByCommonness(levels);
    KeyspellList list;
    maker.make(mode, dict, number, list);
    return listOf(list);
}
