// libFuzzer target: any bytes as a dictionary file, then a lookup of every head
// of a number, on disk and in memory. Every failure must be an InOutError;
// nothing may read outside the file; both readers give the same answers, or
// both find the same damaged record.
// (The generators are left out: a file that stores one number a hundred
// times makes an astronomical, though correct, number of results.)

#include "dictionary.h"
#include "inout_error.h"
#include "memory_file.h"

#include <string>

using namespace keyspell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The last bytes also pick the number to try.
    std::string number = "4355696753";
    if (size > 0) {
        const size_t digits = 1 + data[size - 1] % 10;
        number.clear();
        for (size_t i = 0; i < digits && i + 1 < size; ++i)
            number += static_cast<char>('2' + data[size - 2 - i] % 8);
        if (number.empty())
            number = "2";
    }
    const MemoryFile file(data, size);
    Dictionary dict, inMemory;
    dict.setPath(file.path());
    inMemory.setPath(file.path());
    try {
        dict.open();
    } catch (const InOutError &) {
        try {
            inMemory.openInMemory();
        } catch (const InOutError &) {
            return 0;
        }
        __builtin_trap(); // one reader took a file the other refused
    }
    inMemory.openInMemory();
    for (size_t pos = 0; pos < number.size(); ++pos) {
        for (size_t length = 1; pos + length <= number.size(); ++length) {
            StringList words, wordsInMemory;
            bool found = false;
            try {
                found = dict.lookupNumber(number.substr(pos, length), words);
            } catch (const DamagedDictionary &damaged) {
                try {
                    inMemory.lookupNumber(number.substr(pos, length), wordsInMemory);
                } catch (const DamagedDictionary &same) {
                    if (same.error().values == damaged.error().values)
                        continue;
                }
                __builtin_trap(); // the readers disagree about the damage
            } catch (const InOutError &failed) {
                // Offsets past the file's end fail the lookups that reach
                // them, alike in both readers.
                try {
                    inMemory.lookupNumber(number.substr(pos, length), wordsInMemory);
                } catch (const InOutError &same) {
                    if (same.error().code == failed.error().code && failed.error().code == ErrorCode::ReadBeyondEnd)
                        continue;
                }
                __builtin_trap(); // a file that opened reads within itself
            }
            if (found != !words.empty() || inMemory.lookupNumber(number.substr(pos, length), wordsInMemory) != found ||
                wordsInMemory != words)
                __builtin_trap();
            for (const std::string &word : words)
                if (word.size() != length)
                    __builtin_trap();
        }
    }
    return 0;
}
