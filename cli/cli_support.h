#pragma once
// What the command-line programs share: exit statuses, the version, and
// reading their arguments with CLI11 the same way.

#include <functional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace keyspell {

// Exit statuses: something made or found, nothing to show, an error.
constexpr int ExitSuccess = 0;
constexpr int ExitNothing = 1;
constexpr int ExitError = 2;

// The program's version, from the build.
const char *programVersion();

// `text` in double quotes, cut after its first 40 characters ("...").
std::string inQuotes(std::string_view text);

// Gives `app` the --help and --version flags and the help layout all the
// programs use.
void setUpCommandLine(CLI::App &app);

// Parses the arguments. Answers -1 when the program should go on; otherwise
// the help, the version or the error has been printed and the answer is the
// exit status.
int parseCommandLine(CLI::App &app, int argc, char **argv);

// Runs a program's work and answers its exit status. Running out of memory
// (a crafted dictionary can ask for astronomically many keyspells) is reported
// like any other error instead of aborting.
int runCatchingOutOfMemory(const std::string &program, const std::function<int()> &work);

// "Try 'PROGRAM --help' for more information." in the user's language.
std::string tryHelp(const std::string &program);

// Prints "program: message" on standard error and answers ExitError.
int fail(const std::string &program, const std::string &message);

// Flushes standard output; answers false, with the error printed, when
// anything written to it failed.
bool flushStandardOutput(const std::string &program);

} // namespace keyspell
