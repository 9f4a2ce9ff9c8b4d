// libFuzzer target: `keyspell-dict check` against the reader. Any bytes are a
// dictionary file; when check calls it sound, it stores no word twice, the
// phone's reader opens it, on disk and in memory, and the lookup of every
// stored number answers exactly the words stored for it, in file order: a
// file check passes reads as it lists (`keyspell-dict dump`).

#include "dict_inspect.h"
#include "dictionary.h"
#include "inout_error.h"
#include "memory_file.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace keyspell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The work grows with the records; a sound file of this size says all a larger one would.
    if (size > 1 << 16)
        return 0;
    const MemoryFile file(data, size);
    DictionaryFile checked;
    try {
        checked = readDictionaryFile(file.path()); // as check reads it
    } catch (const InOutError &) {
        __builtin_trap(); // a regular file that can be read
    }
    // Reading the file as check does judges it as the whole image does.
    if (checked.fault != findDictionaryFault(std::vector<unsigned char>(data, data + size)))
        __builtin_trap();
    if (!checked.fault.empty())
        return 0;

    std::map<std::string, StringList> stored; // the words of each number, in file order
    forEachStoredWord(checked.image, [&stored, &checked](const StoredWord &word) {
        const std::string number = word.number();
        stored[number].push_back(Dictionary::decodeCombination(word.index, number, checked.keypad));
    });

    Dictionary onDisk, inMemory;
    onDisk.setPath(file.path());
    inMemory.setPath(file.path());
    try {
        onDisk.open();
        inMemory.openInMemory();
        for (const auto &[number, words] : stored) {
            StringList sorted = words;
            std::sort(sorted.begin(), sorted.end());
            if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
                __builtin_trap();
            for (Dictionary *dictionary : {&onDisk, &inMemory}) {
                StringList found;
                if (!dictionary->lookupNumber(number, found) || found != words)
                    __builtin_trap();
            }
        }
    } catch (const InOutError &) {
        __builtin_trap(); // a sound file opens and reads within itself
    }
    return 0;
}
