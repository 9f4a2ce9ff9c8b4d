#pragma once
// What the command-line programs do with a file whose last write was cut short.

#include <string>

namespace keyspell {

// Undoes a write of `path` that a kill or a crash cut short, before the
// file is read or written (recoverInterruptedWrite), saying so on standard
// error; also when its earlier contents cannot be put back, and why.
void recoverCutShortWrite(const std::string &program, const std::string &path);

} // namespace keyspell
