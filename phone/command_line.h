#pragma once
// The phone's own command line: --help and --version, answered before Qt or a
// display is needed, and one number to start with (a tel: link, as the
// desktop hands one over).

#include <string>

namespace keyspell {

// Answers -1 when the phone should start, with the number given in `number`
// (empty when none); otherwise the help, the version or the error has been
// printed and the answer is the exit status.
int handleCommandLine(int argc, char **argv, std::string &number);

} // namespace keyspell
