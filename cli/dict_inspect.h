#pragma once
// Reading a whole dictionary file into memory to list or check it; a tool's way,
// not the phone's, which looks words up on disk.

#include "dictionary.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace keyspell {

struct StoredWord {
    int length;     // digits of the number
    uint32_t key;   // first nine digits as a number
    uint32_t tenth; // tenth digit, ten-digit numbers only
    uint32_t index; // choice index
    std::string number() const;
};

struct DictionaryFile {
    std::vector<unsigned char> image;        // the header and the sections, bytes [0, H11)
    std::string fault;                       // the first rule the file breaks, "" when sound
    KeypadKind keypad = KeypadKind::Classic; // the keypad the header is for
    bool cutShort = false;                   // the file ends before the sections do (read as the reader does)
};

// Reads a regular file as a dictionary: its header, and the sections only when
// the header keeps the rules, so nothing past what the header claims is read.
// `asTheReader`: the header's rules are the dictionary reader's (sections may
// start after the header and leave spare bytes between and after them, and a
// file cut short gives the records it holds); else the builder's, as check
// keeps them. Throws InOutError when the file cannot be read or is not a
// regular file.
DictionaryFile readDictionaryFile(const std::string &path, bool asTheReader = false);

// The first fault of a dictionary image (the whole file) of either keypad, or
// "" when it is sound.
std::string findDictionaryFault(const std::vector<unsigned char> &image);

// Calls `visit` for every record in file order; the image must be sound. The
// records' choice indexes are for the image's keypad (keypadOfHeader).
void forEachStoredWord(const std::vector<unsigned char> &image, const std::function<void(const StoredWord &)> &visit);

} // namespace keyspell
