/*
 * Turns the program's arguments into one answer: start the phone, or exit with a status.
 * handleCommandLine walks the arguments once, leaving at the first unknown option or second
 * number, and otherwise only notes what was asked. After the walk, the help or the version goes
 * out through print, whose result becomes the exit status. Errors go to stderr, requested texts to
 * stdout.
 */
#include "command_line.h"

#include "terminal_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace keyspell {

namespace {

// handleCommandLine answers -1 to start the phone, so these must stay non-negative; the help text
// below states their values too.
constexpr int ExitSuccess = 0;
constexpr int ExitError = 2;

const char Help[] =
    "Usage: keyspell [OPTIONS] [NUMBER]\n"
    "\n"
    "Opens Keyspell/32, a window drawn as a telephone handset that spells a phone\n"
    "number with the letters of its keys (2 = ABC, 3 = DEF, ... 9 = WXY; no Q, no\n"
    "Z): all real words, some real words or just letters. Up to ten digits are\n"
    "spelt; a number written with its country code (after +, after the\n"
    "international prefix of the locale's country, 011 in the US and 00 in\n"
    "Germany, or as 1 and ten digits) keeps it and its area code as digits\n"
    "(1-800-FLOWERS, +33 1 A FILM PUY).\n"
    "\n"
    "NUMBER, a phone number or a tel: link (tel:+18003569377), is entered as if\n"
    "pasted; one that cannot be read leaves the phone empty, and the hints box\n"
    "says why. The desktop opens tel: links with the phone.\n"
    "\n"
    "Options:\n"
    "  -h, --help  Print this help and exit\n"
    "  --version   Print the version and exit\n"
    "\n"
    "Files:\n"
    "  When KEYSPELL.DAT lies beside the program, the program is portable: the\n"
    "  dictionary KEYSPELL.DAT, the help KEYSPELL.HLP and the settings KEYSPELL.INI\n"
    "  are all in the program's folder.\n"
    "  Otherwise the dictionary and the help are looked for in your own\n"
    "  $XDG_DATA_HOME/keyspell (default ~/.local/share/keyspell), then in\n"
    "  PREFIX/share/keyspell (../share/keyspell from the program), then in each of\n"
    "  $XDG_DATA_DIRS with /keyspell added. The settings are in\n"
    "  $XDG_CONFIG_HOME/keyspell (default ~/.config/keyspell).\n"
    "\n"
    "Exit status:\n"
    "  0  the phone was closed, or the help or the version was printed\n"
    "  1  no display could be reached\n"
    "  2  an unknown argument, or the help or the version could not be written\n";

bool isOneOf(const char *argument, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (std::strcmp(argument, name) == 0)
            return true;
    return false;
}

int print(const std::string &text)
{
    // fwrite may only fill the buffer, so a full disk can first show at the flush; ferror also
    // catches a failure during fwrite that the flush would not report.
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return ExitSuccess;
    std::fprintf(stderr, "keyspell: cannot write to standard output: %s\n", std::strerror(errno));
    return ExitError;
}

} // namespace

int handleCommandLine(int argc, char **argv, std::string &number)
{
    bool help = false, version = false, optionsEnded = false, numberGiven = false;
    number.clear();
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        // After "--" an argument such as -5 is a number too. An empty argument also lands here: it
        // leaves the number empty but counts as the one number.
        if (optionsEnded || argument[0] != '-') {
            if (numberGiven) {
                std::fprintf(stderr, "keyspell: one number at most, not also '%s'; try 'keyspell --help'\n",
                             visibleOnTerminal(argument).c_str());
                return ExitError;
            }
            number = argument;
            numberGiven = true;
        } else if (std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
        } else if (isOneOf(argument, {"-h", "--help"})) {
            help = true;
        } else if (isOneOf(argument, {"--version"})) {
            version = true;
        } else if (isOneOf(argument, {"-session", "--session"}) && i + 1 < argc) {
            // Skipping the name keeps it from being read as the number. As the last argument the
            // option has no name to skip and is refused as unknown.
            ++i; // the desktop restoring a session names it; Qt takes it from here
        } else {
            std::fprintf(stderr, "keyspell: unknown option '%s'; try 'keyspell --help'\n",
                         visibleOnTerminal(argument).c_str());
            return ExitError;
        }
    }
    // Answered only after the whole walk, so --help beside an unknown option is still an error,
    // whichever comes first. With both options given, the help wins.
    if (help)
        return print(Help);
    if (version)
        return print(std::string("keyspell (Keyspell/32) ") + KEYSPELL_VERSION + "\n" + KEYSPELL_COPYRIGHT + "\n");
    return -1;
}

} // namespace keyspell
