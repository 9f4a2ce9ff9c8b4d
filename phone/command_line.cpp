#include "command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace keyspell {

namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitError = 2;

const char Help[] =
    "Usage: keyspell [OPTIONS]\n"
    "\n"
    "Opens Keyspell/32, a window drawn as a telephone handset that spells a phone\n"
    "number with the letters of its keys (2 = ABC, 3 = DEF, ... 9 = WXY; no Q, no\n"
    "Z): all real words, some real words or just letters. Up to ten digits are\n"
    "spelt; a country code, and with Keep area code an area code, stays digits\n"
    "(1-800 FLOWERS, 1-800-FLOWERS).\n"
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
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return ExitSuccess;
    std::fprintf(stderr, "keyspell: cannot write to standard output: %s\n", std::strerror(errno));
    return ExitError;
}

} // namespace

int handleCommandLine(int argc, char **argv)
{
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (isOneOf(argument, {"-h", "--help"})) {
            help = true;
        } else if (isOneOf(argument, {"--version"})) {
            version = true;
        } else if (isOneOf(argument, {"-session", "--session"}) && i + 1 < argc) {
            ++i; // the desktop restoring a session names it; Qt takes it from here
        } else {
            std::fprintf(stderr, "keyspell: unknown %s '%s'; try 'keyspell --help'\n",
                         argument[0] == '-' ? "option" : "argument", argument);
            return ExitError;
        }
    }
    if (help)
        return print(Help);
    if (version)
        return print(std::string("keyspell (Keyspell/32) ") + KEYSPELL_VERSION + "\n" + KEYSPELL_COPYRIGHT + "\n");
    return -1;
}

} // namespace keyspell
