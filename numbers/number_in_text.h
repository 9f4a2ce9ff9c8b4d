#pragma once
// The phone number in a piece of text, as pasted: all of it when it is one,
// else the first number written in it ("Call us at 1-800-FLOWERS today",
// "Phone: +44 20 7946 0000", a tel: link).

#include "written_number.h"

#include <string>

namespace keyspell {

// Answers false with the error in `error` when the text holds no number (the
// error of reading all of it), or the number found cannot be read.
bool findNumberInText(const std::string &text, const NumberReading &how, WrittenNumber &number, Error &error);

} // namespace keyspell
