#pragma once
// The phone number in a piece of text, as pasted: all of it when it is one,
// else the first number written in it ("Call us at 1-800-FLOWERS today",
// "Phone: +44 20 7946 0000", a tel: link).

#include "written_number.h"

#include <string>

namespace keyspell {

// A pasted text is read this far; a number is near its start or it is not
// what the user meant to paste. A longer text is refused, when its first part
// holds no number, with a message that says the rest was not read.
constexpr size_t MaxPastedBytes = 1 << 20;

// Answers false with the error in `error` when the text holds no number (the
// error of reading all of it), or the number found cannot be read.
bool findNumberInText(const std::string &text, const NumberReading &how, WrittenNumber &number, Error &error);

} // namespace keyspell
