// keyspell-words: prints the keyspells of a phone number, one a line.

#include "dictionary.h"
#include "executable_dir.h"
#include "generators.h"
#include "heap_policy.h"
#include "inout_error.h"
#include "number_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

using namespace keyspell;

namespace {

const char Usage[] =
    "Usage: keyspell-words [--dict FILE] [--mode all|some|letters] NUMBER\n"
    "Prints the keyspells of NUMBER (up to ten digits; keypad letters, spaces,\n"
    "hyphens, dots, parentheses and a leading + are allowed), one a line.\n"
    "  --dict FILE   dictionary to use (default: KEYSPELL.DAT beside this program)\n"
    "  --mode MODE   all: real words only (default); some: words and digits, best\n"
    "                first; letters: every letter combination\n"
    "Exit status: 0 results printed, 1 no results, 2 error.\n";

// Returns the error status so that callers can report and leave in one statement, as in return
// Fail(...).
int Fail(const std::string &message)
{
    std::fprintf(stderr, "keyspell-words: %s\n", message.c_str());
    return 2;
}

// Matches names exactly, case included, and leaves mode untouched when it returns false.
bool ParseMode(const std::string &name, TMakeMode &mode)
{
    if (name == "all")
        mode = mmAllReal;
    else if (name == "some")
        mode = mmSomeReal;
    else if (name == "letters")
        mode = mmJustLetters;
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::string dictPath = ExecutableDir() + "/KEYSPELL.DAT";
    TMakeMode mode = mmAllReal;
    std::string numberText;
    bool haveNumber = false;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        // The value is taken whatever it looks like, even with leading dashes, and ++i keeps the
        // loop from reading it again as an argument. A repeated option replaces the earlier value.
        if (arg == "--dict" || arg == "--mode") {
            if (i + 1 >= argc)
                return Fail(arg + " needs a value\n" + Usage);
            const std::string value = argv[++i];
            if (arg == "--dict")
                dictPath = value;
            else if (!ParseMode(value, mode))
                return Fail("unknown mode '" + value + "' (use all, some or letters)");
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            // Only two leading dashes mark an unknown option. A single one falls through to the
            // number text, where hyphens are allowed.
            return Fail("unknown option " + arg + "\n" + Usage);
        } else {
            // Separate arguments are joined with spaces, so 555 1234 needs no quotes. The flag,
            // not the text, records that a number was given, so an empty argument reaches
            // ParsePhoneNumber.
            numberText += (haveNumber ? " " : "") + arg;
            haveNumber = true;
        }
    }
    if (!haveNumber)
        return Fail(std::string("no number given\n") + Usage);

    std::string number, error;
    if (!ParsePhoneNumber(numberText, number, error))
        return Fail("cannot use \"" + numberText + "\": " + error);

    KeepHeapBetweenRuns();
    StringList results;
    TWordDictionary dict;
    dict.DictPath = dictPath;
    try {
        // Letters mode leaves the dictionary unopened, so it does not depend on Open succeeding.
        if (mode != mmJustLetters)
            dict.Open();
        MakeKeyspells(mode, dict, number, results);
        dict.Close();
    } catch (const EInOutError &e) {
        return Fail(dictPath + ": " + e.what());
    }

    // The buffer is static because stdout still uses it after main returns, when exit closes the
    // streams. setvbuf has to come before the first output on the stream.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (const std::string &result : results) {
        std::fwrite(result.data(), 1, result.size(), stdout);
        std::fputc('\n', stdout);
    }
    // Output may sit in the buffer until this flush, so a full disk may show only here; ferror
    // also catches failures from earlier writes.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail(std::string("cannot write the results: ") + std::strerror(errno));
    return results.empty() ? 1 : 0;
}
