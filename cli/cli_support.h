#pragma once
// What the command-line programs share: exit statuses, the version, and
// reading their arguments with CLI11 the same way.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The check of a --keypad value, classic or modern: "" or the error to print.
std::string checkKeypad(const std::string &name);

// A program's command line, read by CLI11 the same way in every program:
// the help layout, --help and --version. CLI11 is a large header library,
// seconds to compile in each file that reads it, so only cli_support.cpp does;
// the programs describe their options here.
class CommandLine {
public:
    // Answers "" for a good value, else the error to print.
    using Check = std::function<std::string(const std::string &)>;

    CommandLine(const std::string &description, const std::string &program);
    ~CommandLine();
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // The text after the options in the help.
    void footer(const std::string &text);
    // An option that takes a value, `type` after its names in the help;
    // `check`, when given, refuses a bad value.
    void option(const std::string &names, std::string &value, const std::string &help, const std::string &type,
                const Check &check = nullptr);
    // The same, to be given always.
    void requiredOption(const std::string &names, std::string &value, const std::string &help, const std::string &type);
    void flag(const std::string &names, bool &value, const std::string &help);
    // The one argument after the options, or the one or more of them.
    void argument(const std::string &name, std::string &value, const std::string &help);
    void arguments(const std::string &name, std::vector<std::string> &values, const std::string &help);

    // A command (keyspell-dict build), with options of its own; after
    // parse(), chosen() tells whether it was given.
    CommandLine &command(const std::string &name, const std::string &description);
    // The heading the program's help lists the command under.
    void group(const std::string &heading);
    bool chosen() const;

    // Parses the arguments. Answers -1 when the program should go on;
    // otherwise the help, the version or the error has been printed and the
    // answer is the exit status.
    int parse(int argc, char **argv);

private:
    explicit CommandLine(CLI::App *command);

    std::unique_ptr<CLI::App> program_; // null for a command, which its program holds
    CLI::App *app_;
    std::vector<std::unique_ptr<CommandLine>> commands_;
};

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
