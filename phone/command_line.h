#pragma once
// The phone's own command line: --help and --version, answered before Qt or a
// display is needed; the phone takes no other arguments.

namespace keyspell {

// Answers -1 when the phone should start; otherwise the help, the version or
// the error has been printed and the answer is the exit status.
int handleCommandLine(int argc, char **argv);

} // namespace keyspell
