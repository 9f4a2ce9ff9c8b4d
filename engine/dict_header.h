#pragma once
// The rules every dictionary the builder writes keeps. The reader checks them
// before it trusts a file's offsets, so that any other file is refused at once
// instead of answering wrong words.

#include "dictionary.h"

#include <array>
#include <cstdint>
#include <string>

namespace keyspell {

using DictHeader = std::array<int32_t, HeaderCount>;

// The keypad of a file from its first `size` bytes: Modern when they start with
// the modern magic, else Classic.
KeypadKind keypadOfHeader(const unsigned char *bytes, int64_t size);

// H1 ... H11 from the file's first bytes (44 of a classic file, 60 of a modern one).
DictHeader parseHeader(const unsigned char *bytes, KeypadKind keypad = KeypadKind::Classic);

// The first rule the header of a file of `fileSize` bytes breaks, or "" when it
// keeps them all: H1 right after the header (44, or 60 for the modern keypad),
// offsets that never decrease, H11 no further than the file's end, and sections
// of whole records.
std::string headerFault(const DictHeader &header, int64_t fileSize, KeypadKind keypad = KeypadKind::Classic);

// The first rule the reader holds a file of `fileSize` bytes to, or "": only
// what surely makes it no dictionary. The reader goes by the offsets alone:
// sections may start after the header and end with spare bytes, which are
// not read, and a file cut short answers what it holds. Refused are a first
// section inside the header (the modern magic read as a classic H1 is one),
// offsets that decrease, and a first section past the file's end.
std::string readerHeaderFault(const DictHeader &header, int64_t fileSize, KeypadKind keypad = KeypadKind::Classic);

// How many records the sections of a sound header hold.
uint32_t recordCountOf(const DictHeader &header, KeypadKind keypad = KeypadKind::Classic);

} // namespace keyspell
