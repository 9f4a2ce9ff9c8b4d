#pragma once
// The commonness levels of a dictionary's words, from word lists graded by how
// common their words are: a folder of lists named english-KIND.N and
// american-KIND.N, N the level of every word in the list (lower: more
// common), as Debian's scowl package has them in /usr/share/dict/scowl.

#include <cstdint>
#include <string>
#include <vector>

namespace keyspell {

// Where the builder looks for the lists when none are named.
inline constexpr char DefaultLevelsFolder[] = "/usr/share/dict/scowl";

// A word of a list (UTF-8, or Latin-1 when it is not UTF-8) as the
// dictionary stores it: folded, in capitals, 1 to 10 letters A to Z; "" when
// it could not be stored.
std::string storedForm(const std::string &line);

// The lists in `folder`, sorted by name; throws InOutError when the folder
// cannot be read or holds none.
std::vector<std::string> levelListsIn(const std::string &folder);

// The level of each record of the dictionary `image` (a sound one), in file
// order: the lowest level of any list holding its word, the letters folded
// and in any case, or UnknownLevel. Throws InOutError when a list cannot be read.
std::vector<uint8_t> levelsOfRecords(const std::vector<unsigned char> &image, const std::vector<std::string> &lists);

} // namespace keyspell
